#include "media/MediaSheet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // Review aid: `mathgame --media-sheet FILE.png` draws every image of the game.
    if (argc == 3 && std::string(argv[1]) == "--media-sheet")
        return MediaSheet::render(argv[2]) ? 0 : 1;
    std::puts("mathgame: the game is not built yet");
    return 0;
}
