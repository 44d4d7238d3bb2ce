// mathgame-recognize [FILE]: reads written answers as JSON lines
// {"strokes": [[[x, y], ...], ...]} (board pixels, y down) from FILE or, without
// one (or with "-"), from standard input, and prints one JSON line per answer:
// {"reply": [nine integers], "text": "the digits read"}. Bad lines get an
// error line naming their number; the exit status is 1 when there was one.
#include "handwriting/RecognizeTool.h"
#include "recognizer/RecognizerLog.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const std::string arg = argc > 1 ? argv[1] : "-";
    if (argc > 2 || arg == "-h" || arg == "--help") {
        std::cerr << "usage: mathgame-recognize [FILE]\n"
                     "  reads JSON lines {\"strokes\": [[[x, y], ...], ...]} (board pixels, y down)\n"
                     "  and prints {\"reply\": [nine integers], \"text\": \"...\"} for each\n";
        return argc > 2 ? 2 : 0;
    }
    RecognizerLog::setSink([](const std::string&) {}); // the detectors' traces are for debugging the game
    RecognizeTool tool;
    std::cerr << "mathgame-recognize: grouping: " << RecognizeTool::describe(tool.grouping()) << '\n';
    std::size_t bad = 0;
    if (arg == "-") {
        bad = tool.run(std::cin, std::cout);
    } else {
        std::ifstream file(arg);
        if (!file) {
            std::cerr << "mathgame-recognize: cannot read " << arg << '\n';
            return 2;
        }
        bad = tool.run(file, std::cout);
    }
    return bad == 0 ? 0 : 1;
}
