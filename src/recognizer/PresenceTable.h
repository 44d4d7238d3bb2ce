#pragma once
// Presence sets and tables of them.
//
// A presence set records which of the eight bay lists are non-empty (the
// number of records does not matter). It is a bit mask in the bay list order
// L, R, T, B, LT, RB, RT, LB: bit i is set when Feature i has records.
// Write one with bays():
//
//   bays(Feature::R, Feature::RB, Feature::RT)   // P = {R, RB, RT}
//   bays()                                       // P = {}
//
// A PresenceTable is a set of presence sets (one bit per each of the 256
// masks), built at compile time so that a digit test can copy its table of
// allowed or refused sets row by row:
//
//   constexpr PresenceTable kAllowed =
//       PresenceTable::upToSize(2)                         // every set of <= 2
//           .with({bays(L, R, T), bays(L, R, B)})          // listed extras
//           .without({bays(L, T)});                        // listed refusals
//
// with() and without() return a new table, so a whole table is one constexpr
// expression; a set listed twice makes no difference.
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "recognizer/Feature.h"

using PresenceSet = std::uint8_t;

// The presence set holding exactly the given bay lists.
template <class... F>
constexpr PresenceSet bays(F... lists)
{
    return static_cast<PresenceSet>((0u | ... | (1u << static_cast<unsigned>(lists))));
}

// The presence set written as a pattern of eight digits for L R T B LT RB RT
// LB in this order, 1 where the list has records:
// presencePattern("11011011") is {L, R, B, LT, RT, LB}.
constexpr PresenceSet presencePattern(const char (&digits)[kBayListCount + 1])
{
    unsigned p = 0;
    for (int i = 0; i < kBayListCount; ++i) {
        if (digits[i] == '1')
            p |= 1u << i;
    }
    return static_cast<PresenceSet>(p);
}

// The number of bay lists in a presence set.
constexpr int presenceSize(PresenceSet p)
{
    return std::popcount(static_cast<unsigned>(p));
}

class PresenceTable {
public:
    constexpr PresenceTable() = default;

    // Every one of the 256 sets.
    static constexpr PresenceTable all() { return upToSize(kBayListCount); }
    // Every set with at most maxSize members (the empty set included).
    static constexpr PresenceTable upToSize(int maxSize)
    {
        PresenceTable t;
        for (unsigned p = 0; p < 256; ++p) {
            if (presenceSize(static_cast<PresenceSet>(p)) <= maxSize)
                t.set(static_cast<PresenceSet>(p), true);
        }
        return t;
    }
    // Exactly the listed sets.
    static constexpr PresenceTable of(std::initializer_list<PresenceSet> sets) { return PresenceTable().with(sets); }

    // The sets marked 'A' in a 16 x 16 grid: row r holds the sets whose
    // digits for L R T B are r in binary (L the highest bit), column c those
    // whose digits for LT RB RT LB are c; any other mark leaves the set out.
    static constexpr PresenceTable fromGrid(const char* const (&rows)[16])
    {
        PresenceTable t;
        for (unsigned r = 0; r < 16; ++r) {
            for (unsigned c = 0; c < 16; ++c) {
                if (rows[r][c] != 'A')
                    continue;
                unsigned p = 0;
                for (unsigned i = 0; i < 4; ++i) {
                    if ((r >> (3 - i)) & 1u)
                        p |= 1u << i; // L, R, T, B
                    if ((c >> (3 - i)) & 1u)
                        p |= 1u << (4 + i); // LT, RB, RT, LB
                }
                t.set(static_cast<PresenceSet>(p), true);
            }
        }
        return t;
    }

    // This table plus the listed sets.
    constexpr PresenceTable with(std::initializer_list<PresenceSet> sets) const
    {
        PresenceTable t = *this;
        for (PresenceSet p : sets)
            t.set(p, true);
        return t;
    }
    // This table minus the listed sets.
    constexpr PresenceTable without(std::initializer_list<PresenceSet> sets) const
    {
        PresenceTable t = *this;
        for (PresenceSet p : sets)
            t.set(p, false);
        return t;
    }
    // This table minus every set that holds all lists of `part`.
    constexpr PresenceTable withoutSupersetsOf(PresenceSet part) const
    {
        PresenceTable t = *this;
        for (unsigned p = 0; p < 256; ++p) {
            if ((p & part) == part)
                t.set(static_cast<PresenceSet>(p), false);
        }
        return t;
    }

    constexpr bool contains(PresenceSet p) const { return (mBits[p >> 6] >> (p & 63)) & 1u; }
    // How many sets the table holds, in all or of one size.
    constexpr int count() const
    {
        int n = 0;
        for (std::uint64_t w : mBits)
            n += std::popcount(w);
        return n;
    }
    constexpr int countOfSize(int size) const
    {
        int n = 0;
        for (unsigned p = 0; p < 256; ++p) {
            if (presenceSize(static_cast<PresenceSet>(p)) == size && contains(static_cast<PresenceSet>(p)))
                ++n;
        }
        return n;
    }

private:
    constexpr void set(PresenceSet p, bool on)
    {
        const std::uint64_t bit = std::uint64_t{1} << (p & 63);
        if (on) {
            mBits[p >> 6] |= bit;
        } else {
            mBits[p >> 6] &= ~bit;
        }
    }

    std::array<std::uint64_t, 4> mBits{}; // bit p of the 256: set p is in the table
};
