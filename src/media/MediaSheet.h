#pragma once
// The contact sheet of our art: every embedded image with its name and size
// on one PNG, so the whole set can be reviewed at a glance
// (`mathgame --media-sheet FILE.png`).

#include <string>

class MediaSheet {
public:
    MediaSheet() = delete;

    // Writes the sheet; false (with a message on stderr) when it could not.
    static bool render(const std::string& pngPath);
};
