#pragma once

// The level screen as the progress store uses it: after a won level the
// store has it refresh its buttons, which unlocks the next level and, once
// its need is reached, the star level.
class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;
    virtual void updateGameButtons() = 0;
};
