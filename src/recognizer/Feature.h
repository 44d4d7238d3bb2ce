#pragma once
// The feature lists a digit test reads, named as the rules name them.
//
// The first eight are the bay lists in their fixed list order; that order is
// also the bit order of a presence set (see PresenceTable). The rest are the
// loop lists.
#include <cstdint>

enum class Feature : std::uint8_t {
    L,   // bays open to the left
    R,   // bays open to the right
    T,   // bays open to the top
    B,   // bays open to the bottom
    LT,  // bays open towards the left-top
    RB,  // bays open towards the right-bottom
    RT,  // bays open towards the right-top
    LB,  // bays open towards the left-bottom
    O,   // large loops: holes of the 1x-dilated grid with more than 40 cells
    o,   // small loops: holes of the 1x-dilated grid with at most 40 cells
    O3,  // holes of the 3x-dilated grid not nested in a large loop
    O4,  // holes of the 4x-dilated grid not nested in a large loop
    O4x, // the O4 holes not nested in an O3 loop either
};

// Number of bay lists; the bay features are Feature 0 .. kBayListCount - 1.
inline constexpr int kBayListCount = 8;
