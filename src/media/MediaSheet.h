#pragma once
// The contact sheet of our art: every embedded image with its name and size
// on one PNG, so the whole set can be reviewed at a glance
// (`mathgame --media-sheet FILE.png`), followed by a page of the images the
// game tints, each as the game shows it.

#include <string>
#include <vector>

class TintedImage;

class MediaSheet {
public:
    MediaSheet() = delete;

    // Writes the sheet; false (with a message on stderr) when it could not.
    static bool render(const std::string& pngPath);

    // The tinted page: every tint declared in the linked program, by file
    // name, each image in one colour once.
    static std::vector<const TintedImage*> tintedImages();
};
