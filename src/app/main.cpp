#include <cstdio>

int main(int argc, char** argv)
{
    std::puts("mathgame: the game is not built yet");
    return 0;
}
