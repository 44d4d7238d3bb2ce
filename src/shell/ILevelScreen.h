#pragma once

// The level screen as the progress store and the other screens use it:
// after a won level the store has it refresh its buttons, which unlocks the
// next level and, once its need is reached, the star level; the game view
// and the selection screen show it with activate; the selection screen and
// the info screen have it redraw its option bar after a topic is chosen or
// the notation changes.
class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;
    // Records the level screen as the current view, attaches its listeners
    // and shows it.
    virtual void activate() = 0;
    virtual void updateGameButtons() = 0;
    // Renders and lays out the range and task-type buttons of the current
    // option-bar definition again (their captions follow the notation).
    virtual void updateOptionBar() = 0;
    // Marks the current range and task type active and the others enabled,
    // and refreshes the level buttons; with playClickSound a click first.
    virtual void updateOptionButtons(bool playClickSound) = 0;
};
