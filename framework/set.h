/*
 * Keeps set membership in one 32-bit word, where each operation masks the bit that Bit gives for
 * an item, so including an item twice changes nothing.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

// A set of up to 32 enumeration values, held as bits.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E item : items) Include(item);
    }
    static constexpr TSet FromBits(uint32_t bits) {
        TSet set;
        set.FBits = bits;
        return set;
    }

    constexpr bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
    constexpr void Include(E item) { FBits |= Bit(item); }
    constexpr void Exclude(E item) { FBits &= ~Bit(item); }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr uint32_t Bits() const { return FBits; }
    constexpr bool operator==(const TSet&) const = default;

private:
    // The enumerator's numeric value is the shift count and must stay below 32: value 3 gives mask
    // 8.
    static constexpr uint32_t Bit(E item) { return 1u << static_cast<unsigned>(item); }
    uint32_t FBits = 0;
};
