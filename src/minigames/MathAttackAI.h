#pragma once

#include <memory>

class PhysxMathAttack;
class RandomSource;

// The opponent of the attack game: it sends waves of three falling targets
// at the child's base and, after every wave, adapts the falling speed to how
// close to the base the child let the targets come. A level's row of the
// table says how many waves must be cleared, the reference hit distance and
// the bounds of speed and spin.
//
// Life cycle: setAIParams (the level's row) and prepare at every start;
// attack launches a wave; updateCurrentDistance at every hit; updateParams
// between two waves; stopAI destroys what is in flight.
class MathAttackAI {
public:
    static constexpr double NO_HIT = 10000;           // mCurrentTargetDistance before the wave's first hit
    static constexpr double WAVE_START_ABOVE = 40;    // a wave starts this far above the bird limit
    static constexpr double TARGET_SPACING = 120;     // vertical gap between the targets of a wave
    static constexpr double START_X_FROM = -100;      // leftmost start of a wave
    static constexpr double START_X_RANGE = 1480;     // width of the start span
    static constexpr double MIN_ROTATION_SPEED = 0.3; // rad/s on every level
    static constexpr unsigned LEVELS = 15;            // 0..13 and the star level 14

    // `physx` holds the targets and their launch flags; `random` draws the
    // start places and spins.
    MathAttackAI(PhysxMathAttack& physx, std::shared_ptr<RandomSource> random);

    // The point every wave aims at and hits are measured from (pixels).
    void setBaseCoordinates(double x, double y);
    // Loads the row of `level`; an unknown level keeps the row loaded last
    // (level 0's before any), logged.
    void setAIParams(unsigned level);
    // Starts a level: no wave cleared, no hit, the slowest fall and spin.
    void prepare();
    // The closest hit of the wave so far, with a hit target's picture at (x, y).
    void updateCurrentDistance(double x, double y);
    // After a cleared wave: the next falls faster when this one was shot
    // farther from the base than the reference, slower when closer, within
    // the level's bounds; a new spin is drawn.
    void updateParams();
    // Places and launches a wave on a line through the base point.
    void attack();
    // Destroys every launched target and clears the three launch flags.
    void stopAI();

    int mNumberOfAttacksToComplete = 0; // waves to clear in this level
    int mCurrentAttackNumber = 0;       // waves cleared so far
    double mTargetDistance = 0;         // reference hit distance, pixels
    double mCurrentTargetDistance = NO_HIT;
    double mCurrentRotationSpeed = 0; // spin of the next wave, rad/s
    double mCurrentYSpeed = 0;        // downward speed of the next wave, m/s
    double mMinYSpeed = 0;
    double mMaxYSpeed = 0;
    double mMinRotationSpeed = MIN_ROTATION_SPEED;
    double mMaxRotationSpeed = 0;
    double mBaseX = 0; // the base point, design pixels
    double mBaseY = 0;

private:
    PhysxMathAttack& mPhysx;
    std::shared_ptr<RandomSource> mRandom;
};
