#pragma once

// The level screen as the progress store and the other screens use it:
// after a won level the store has it refresh its buttons, which unlocks the
// next level and, once its need is reached, the star level; the game view
// and the selection screen show it with activate.
class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;
    // Records the level screen as the current view, attaches its listeners
    // and shows it.
    virtual void activate() = 0;
    virtual void updateGameButtons() = 0;
};
