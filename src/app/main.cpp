#include <cstdio>
#include <memory>

#include "handwriting/RecognizerWorker.h"
#include "media/AssetFactory.h"
#include "media/MediaSheet.h"
#include "platform/CommandLine.h"
#include "platform/DemoScene.h"
#include "platform/Runtime.h"
#include "platform/SdlWindow.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/WorkerDomain.h"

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

    // Until the game's screens exist, both modes show the demonstration scene.
    if (options.demoDir)
        return DemoScene::renderHeadless(*options.demoDir);

    int exitCode = 1;
    {
        Runtime runtime(std::make_unique<RealClock>());
        SdlWindow window(runtime, "mathgame");
        // The window (and the sound device) first: the scene is then built
        // for the real stage size and its sounds are decoded once.
        if (!window.open())
            return 1;
        runtime.stage().setColor(0xF4F1E8);
        runtime.stage().addChild(DemoScene::build());
        exitCode = window.run();
        // Worker threads end before the runtime they post to.
        WorkerDomain::current().shutdown();
    }
    return exitCode;
}
