#include "media/MediaSheet.h"

#include <cstdio>
#include <cstring>

#include "platform/DemoScene.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0) {
            if (i + 1 >= argc) {
                std::fputs("usage: mathgame --demo DIR\n", stderr);
                return 2;
            }
            return DemoScene::renderHeadless(argv[i + 1]);
        }
        // Review aid: draws every image of the game with its name.
        if (std::strcmp(argv[i], "--media-sheet") == 0) {
            if (i + 1 >= argc) {
                std::fputs("usage: mathgame --media-sheet FILE.png\n", stderr);
                return 2;
            }
            return MediaSheet::render(argv[i + 1]) ? 0 : 1;
        }
    }
    std::puts("mathgame: the game is not built yet; only --demo DIR and --media-sheet FILE.png are available");
    return 0;
}
