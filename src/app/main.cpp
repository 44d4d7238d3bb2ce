#include <cstdio>
#include <memory>
#include <string>

#include "app/DemoSession.h"
#include "app/NoticeScreen.h"
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "media/AssetFactory.h"
#include "media/MediaSheet.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/CommandLine.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Logger.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"
#include "shell/AppConfig.h"

namespace {

constexpr int EXIT_USAGE = 2;         // bad options, or no data folder to be found
constexpr int EXIT_FOLDER_IN_USE = 3; // another copy of the game owns the data folder

int playInWindow()
{
    Runtime runtime(std::make_unique<RealClock>());
    SdlWindow window(runtime, "mathgame");
    // The window first: the screens are then built for the real stage
    // size. The sound device opens meanwhile on a thread of its own; the
    // sounds are decoded once it is ready, after the first picture.
    if (!window.open())
        return 1;
    StartUp startUp(runtime, &makePhysicsPlayMode);
    // On the way out ~StartUp ends the worker threads before the runtime
    // they post to goes.
    return window.run();
}

// A second copy in the window: the child or parent sees why no game starts,
// and no store is read or written.
int showAlreadyOpen()
{
    Runtime runtime(std::make_unique<RealClock>());
    SdlWindow window(runtime, "mathgame");
    if (!window.open())
        return EXIT_FOLDER_IN_USE;
    const AppConfig product; // the product's colours
    NoticeScreen screen(runtime, NoticeScreen::ALREADY_OPEN);
    Logger::info("the window says that the game is already open");
    window.run();
    return EXIT_FOLDER_IN_USE;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine options = CommandLine::parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "mathgame: %s\n%s", options.error.c_str(), CommandLine::usage());
        return EXIT_USAGE;
    }
    if (options.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (const std::string problem = options.apply(); !problem.empty()) {
        std::fprintf(stderr, "mathgame: %s\n", problem.c_str());
        return EXIT_USAGE;
    }
    RecognizerWorker::registerProgram();
    // The game draws with its own embedded font, not whatever is installed.
    AssetFactory::registerFonts();

    // Review aid: draws every image of the game with its name.
    if (options.mediaSheet)
        return MediaSheet::render(*options.mediaSheet) ? 0 : 1;

    // Every store is read once and written whole, so one copy of the game
    // owns the data folder for its whole run. The demonstration on a
    // temporary folder of its own needs none.
    std::unique_ptr<DataDirectoryLock> lock;
    if (!options.demoDir || options.dataDir) {
        std::string why;
        const auto folder = DataDirectory::path(&why);
        if (folder.empty()) {
            std::fprintf(stderr, "mathgame: no data folder: %s; name one with --data-dir\n", why.c_str());
            return EXIT_USAGE;
        }
        // The run keeps the folder it locked, whatever the environment says later.
        DataDirectory::setOverride(folder);
        lock = std::make_unique<DataDirectoryLock>(folder);
        if (lock->state() == DataDirectoryLock::State::HeldElsewhere) {
            std::fprintf(stderr,
                         "mathgame: the game is already open on the data folder %s; this copy writes nothing and "
                         "stops\n",
                         folder.c_str());
            return options.demoDir ? EXIT_FOLDER_IN_USE : showAlreadyOpen();
        }
        // Every store goes through the folder as it was locked, whatever
        // its name names later; one that cannot be locked is only read, so
        // that two copies never both write there.
        DataDirectory::useFolder(lock->folder(), lock->problem());
        if (lock->state() == DataDirectoryLock::State::Unavailable)
            Logger::warning("the data folder " + folder.string() + " cannot be locked: " + lock->problem() +
                            "; playing on, but nothing is saved there in this run, so that a second copy of the "
                            "game cannot write over it");
    }

    if (options.demoDir)
        return DemoSession::run(*options.demoDir, options.dataDir.has_value());
    return playInWindow();
}
