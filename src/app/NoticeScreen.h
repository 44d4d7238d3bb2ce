#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <string>

class Event;
class Runtime;
class Sprite;

// A notice over the whole stage: a title and a hint in the game's own font,
// in German for a German device and in English otherwise, centred on a
// backdrop of the product's background colour that hides whatever the stage
// shows beneath, and kept so when the window is resized. It reads and writes
// no store. The product's configuration must have set the colours.
class NoticeScreen {
public:
    struct Texts {
        const char* title;
        const char* hint;
    };
    // What one notice says and whether a tap closes it.
    struct Content {
        const char* name; // of the notice on the stage
        const char* titleName;
        const char* hintName;
        Texts german;
        Texts english;
        bool closesOnTap;
    };
    // Instead of the game, when another copy of the game owns the data
    // folder; closing the window ends the program.
    static const Content ALREADY_OPEN;
    // Over the game, when the child's stars cannot be saved (never over a
    // running level: the start-up waits for its end); a tap closes it and
    // play goes on.
    static const Content NOT_SAVED;

    NoticeScreen(Runtime& runtime, const Content& content);
    ~NoticeScreen();
    NoticeScreen(const NoticeScreen&) = delete;
    NoticeScreen& operator=(const NoticeScreen&) = delete;

    // The texts for a device language code ("de", "en", ...).
    static Texts textsFor(const Content& content, const std::string& language);

    // False once tapped away.
    bool shown() const;

private:
    // Covers the stage with the backdrop, scales the design-sized text to
    // the stage and centres it.
    void fit();
    void close(Event& event);

    Runtime& mRuntime;
    std::shared_ptr<Sprite> mRoot;
    std::shared_ptr<Sprite> mBackdrop;
    std::shared_ptr<Sprite> mText;
    ListenerId mResizeListener = 0;
    ListenerId mTapListener = 0;
};
