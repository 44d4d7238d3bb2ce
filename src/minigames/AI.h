#pragma once

#include <memory>

class Physx;
class RandomSource;

// STAND-IN for the adaptive opponent of the sling-defence game, which comes
// with the carts and the flying target. It holds the hit flags that the
// sling's contact listener sets and answers the calls of the view's life
// cycle, but sends nothing and decides nothing: a level neither is won nor
// lost by itself yet. Replace this class whole.
class AI {
public:
    AI(Physx& physx, double cartY, std::shared_ptr<RandomSource> random);

    // Where carts start: just beyond the visible right edge, at most 365
    // design units beyond the design's edge.
    void updateStartPositions(double visibleRight);
    void setAIParams() {}
    void prepare();
    void startAttack() {}
    // Once per frame after the step: the flags of the step are consumed.
    void runChecks();
    void stopAI();

    bool mTarget1Hit = false;             // a bird hit the target box of cart 1 in the last step
    bool mTarget2Hit = false;             // ... of cart 2
    bool mTarget3Hit = false;             // ... of cart 3
    bool mFlyingTargetHit = false;        // a bird hit the flying target, or it touched the floor
    bool mFlyingTargetHitTheBase = false; // the flying target touched the base
    double mCartStartPosition = 0;        // x where carts start
    double mCartY;                        // y at which carts are reset

private:
    void clearFlags();

    Physx& mPhysx;
    std::shared_ptr<RandomSource> mRandom; // the opponent's draws
};
