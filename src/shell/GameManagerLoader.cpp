#include "shell/GameManagerLoader.h"

#include "platform/Logger.h"
#include "shell/AppSettings.h"

#include <string>

namespace {

std::function<void()>& loadObserver()
{
    static std::function<void()> observer;
    return observer;
}

} // namespace

void GameManagerLoader::setLoadObserverForTesting(std::function<void()> observer)
{
    loadObserver() = std::move(observer);
}

// The task generators come with their own families; until this choice knows
// them, every game type is one without a generator of its own: the game view
// keeps the generator it has.
void GameManagerLoader::load()
{
    if (loadObserver())
        loadObserver()();
    Logger::info("no task generator is known for game type " + std::to_string(AppSettings::ACTIVE_GAME_TYPE) +
                 ", task mode " + std::to_string(AppSettings::GAME_MODE) + "; the game view keeps its own");
}
