#pragma once

// The physics play modes that the game view hosts. Trainer is not among them:
// it is the game view's own branch and needs no play-mode object.
enum class PlayModeKind {
    Fendrix,    // the cart-defence sling game
    Gravity,    // planets and atmospheres
    TrickShot,  // turning bars and a target cup
    AirShot,    // one target crossing the sky
    MathAttack, // waves of falling targets
};
