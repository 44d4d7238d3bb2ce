#pragma once

#include <array>

// The seven storage suffixes under which one topic keeps its progress, one
// per play mode, indexed by the play mode's slot. The configuration gives
// the first four; the other three are derived from them, so that every
// topic and play mode has suffixes of its own.
using StorageSuffixRow = std::array<int, 7>;

// Slots of a StorageSuffixRow.
namespace StorageSlot {
inline constexpr int TRAINER = 0;
inline constexpr int FENDRIX = 1;
inline constexpr int GRAVITY = 2;
inline constexpr int TRICK_SHOT = 3;
inline constexpr int AIR_SHOT = 4;    // Gravity + 100
inline constexpr int MATH_ATTACK = 5; // TrickShot + 100
inline constexpr int DRAG_N_DROP = 6; // TrickShot + 200
} // namespace StorageSlot

inline StorageSuffixRow makeStorageSuffixRow(int trainerSuffix, int fendrixSuffix, int gravitySuffix,
                                             int trickShotSuffix)
{
    return {trainerSuffix,       fendrixSuffix,         gravitySuffix,        trickShotSuffix,
            gravitySuffix + 100, trickShotSuffix + 100, trickShotSuffix + 200};
}
