#pragma once

#include <memory>
#include <string>

class DisplayObjectContainer;
class Sprite;

// A small scene that shows what the display layer draws (vector shapes,
// bitmaps, text, a button, colour transforms) and moves a little every frame.
class DemoScene {
public:
    // Builds the scene (designed for 1280 x 800) and returns its root sprite.
    static std::shared_ptr<Sprite> build();
    // Renders `frames` frames headless (one PNG every `every` frames) into dir
    // as demo-NNN.png. Returns the process exit code (0 on success).
    static int renderHeadless(const std::string& dir, int frames = 120, int every = 30);
};
