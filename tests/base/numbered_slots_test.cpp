/*
 * Checks a table that hands out ascending numbers from 1 and finds things by them, first with
 * plain pointers to things living elsewhere, then with things it owns.
 */
#include "base/numbered_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(NumberedSlots, NumbersAreNeverReusedAndAGoneThingIsFoundNoMore) {
    int first = 1, second = 2, third = 3;
    TNumberedSlots<int> slots;
    EXPECT_EQ(slots.Add(&first), 1u);
    EXPECT_EQ(slots.Add(&second), 2u);
    EXPECT_TRUE(slots.Remove(1));
    EXPECT_FALSE(slots.Remove(1)) << "gone already";
    EXPECT_EQ(slots.Add(&third), 3u) << "the freed number stays free";
    // 0 is not a number the table gives out, 1 has been removed and 4 is not yet given.
    for (size_t number : {0u, 1u, 4u}) EXPECT_EQ(slots.Find(number), nullptr) << number;
    EXPECT_EQ(slots.Find(2), &second);
    EXPECT_EQ(slots.Find(3), &third);
    EXPECT_EQ(slots.Numbers(), (std::vector<size_t>{2, 3}));
}

// A thing that looks itself up as it is destroyed.
struct TSelfFinder {
    TNumberedSlots<TSelfFinder, std::unique_ptr<TSelfFinder>>* Slots = nullptr;
    size_t Number = 0;
    bool* FoundWhileGoing = nullptr;
    ~TSelfFinder() { *FoundWhileGoing = Slots->Find(Number) != nullptr; }
};

TEST(NumberedSlots, AnOwnedThingIsDestroyedOnceItsSlotIsEmpty) {
    TNumberedSlots<TSelfFinder, std::unique_ptr<TSelfFinder>> slots;
    bool foundWhileGoing = true;
    const size_t number = slots.Add();
    EXPECT_EQ(slots.Find(number), nullptr) << "reserved, not yet filled";
    // The temporary passed to make_unique is destroyed after Put returns and finds the filled
    // slot, leaving the flag true. Only the owned copy's destruction in Remove can then turn it
    // false.
    slots.Put(number, std::make_unique<TSelfFinder>(TSelfFinder{&slots, number, &foundWhileGoing}));
    ASSERT_NE(slots.Find(number), nullptr);
    EXPECT_TRUE(slots.Remove(number));
    EXPECT_FALSE(foundWhileGoing);
}

}  // namespace
