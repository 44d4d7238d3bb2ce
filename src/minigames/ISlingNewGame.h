#pragma once

class b2Body;

// What the sling of the games without gravity (SlingNew) leaves to its game:
// the attack game shows the next task when the child takes the bird, the
// air-shot game tells its opponent of every launch, and each game judges
// the contacts of its own bodies.
class ISlingNewGame {
public:
    virtual ~ISlingNewGame() = default;

    // The child took the bird in the sling.
    virtual void onBirdGrabbed() {}
    // A bird left the sling (after the split wheel was offered).
    virtual void onBirdLaunched() {}
    // Two bodies of the world began to touch, `first` and `second` in one
    // order (the sling asks for both orders). Runs inside the world's step:
    // only queue, flag and start effects.
    virtual void judgeContact(b2Body* first, b2Body* second) = 0;
};
