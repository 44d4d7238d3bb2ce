#pragma once

#include <functional>

// The one place that maps the game type and task mode in use
// (AppSettings::ACTIVE_GAME_TYPE, GAME_MODE) to a task generator and
// installs it, with its renderer, in the game view.
class GameManagerLoader {
public:
    GameManagerLoader() = delete;

    static void load();

    // Called at the start of every load (tests observe the order of calls).
    static void setLoadObserverForTesting(std::function<void()> observer);
};
