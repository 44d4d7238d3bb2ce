#include <cstdio>
#include <memory>

#include "app/DemoSession.h"
#include "app/StartUp.h"
#include "handwriting/RecognizerWorker.h"
#include "media/AssetFactory.h"
#include "media/MediaSheet.h"
#include "minigames/PhysicsPlayModes.h"
#include "platform/CommandLine.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"

int main(int argc, char** argv)
{
    CommandLine options = CommandLine::parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "mathgame: %s\n%s", options.error.c_str(), CommandLine::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    options.apply();
    RecognizerWorker::registerProgram();
    // The game draws with its own embedded font, not whatever is installed.
    AssetFactory::registerFonts();

    // Review aid: draws every image of the game with its name.
    if (options.mediaSheet)
        return MediaSheet::render(*options.mediaSheet) ? 0 : 1;

    if (options.demoDir)
        return DemoSession::run(*options.demoDir, options.dataDir.has_value());

    int exitCode = 1;
    {
        Runtime runtime(std::make_unique<RealClock>());
        SdlWindow window(runtime, "mathgame");
        // The window (and the sound device) first: the screens are then
        // built for the real stage size and their sounds decoded once.
        if (!window.open())
            return 1;
        StartUp startUp(runtime, &makePhysicsPlayMode);
        exitCode = window.run();
        // ~StartUp ends the worker threads before the runtime they post to.
    }
    return exitCode;
}
