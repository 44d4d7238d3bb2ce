#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <string>

class Runtime;
class Sprite;
class TextField;

// What the window shows instead of the game when another copy of the game
// already owns the data folder: a title and a hint in the game's own font,
// in German for a German device and in English otherwise, centred on the
// stage in the product's colours and kept centred when the window is
// resized. It reads and writes no store; closing the window ends the
// program. The product's configuration must have set the colours.
class AlreadyOpenScreen {
public:
    static constexpr const char* TITLE_NAME = "alreadyOpenTitle";
    static constexpr const char* HINT_NAME = "alreadyOpenHint";

    explicit AlreadyOpenScreen(Runtime& runtime);
    ~AlreadyOpenScreen();
    AlreadyOpenScreen(const AlreadyOpenScreen&) = delete;
    AlreadyOpenScreen& operator=(const AlreadyOpenScreen&) = delete;

    struct Texts {
        std::string title;
        std::string hint;
    };
    // The texts for a device language code ("de", "en", ...).
    static Texts textsFor(const std::string& language);

private:
    // Scales the design-sized content to the stage and centres it.
    void fit();

    Runtime& mRuntime;
    std::shared_ptr<Sprite> mContent;
    ListenerId mResizeListener = 0;
};
