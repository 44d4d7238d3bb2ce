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
    }
    std::puts("mathgame: the game is not built yet; only --demo DIR is available (renders a demo scene to PNG files)");
    return 0;
}
