#pragma once

// Things numbered 1, 2, 3... in the order they come, and never renumbered:
// number - 1 is a thing's slot, empty once it is gone, so finding one takes no
// search. Holder is what a slot keeps: a plain pointer, or a std::unique_ptr
// when the slots own their things.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T, class Holder = T*>
class TNumberedSlots {
public:
    // The next number; its slot keeps item, or stays empty until Put.
    size_t Add(Holder item = nullptr) {
        FSlots.push_back(std::move(item));
        return FSlots.size();
    }

    // Fills the slot of a number Add gave.
    void Put(size_t number, Holder item) { FSlots[number - 1] = std::move(item); }

    // Null for a number that names nothing, or nothing any more.
    T* Find(size_t number) const {
        if (number < 1 || number > FSlots.size()) return nullptr;
        return Raw(FSlots[number - 1]);
    }

    // Empties the slot; false when it was empty. An owned thing is destroyed
    // after its slot is empty, so that while it goes nothing finds it.
    bool Remove(size_t number) {
        if (Find(number) == nullptr) return false;
        [[maybe_unused]] const Holder gone = std::exchange(FSlots[number - 1], nullptr);
        return true;
    }

    // The numbers of the things there are, oldest first.
    std::vector<size_t> Numbers() const {
        std::vector<size_t> numbers;
        for (size_t slot = 0; slot < FSlots.size(); ++slot)
            if (FSlots[slot] != nullptr) numbers.push_back(slot + 1);
        return numbers;
    }

private:
    static T* Raw(T* item) { return item; }
    static T* Raw(const std::unique_ptr<T>& item) { return item.get(); }

    std::vector<Holder> FSlots;
};
