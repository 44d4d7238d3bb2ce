#pragma once

#include "platform/Event.h"

// Key codes the program uses.
struct Keyboard {
    static constexpr unsigned BACK = 16777238; // the device's back key
    static constexpr unsigned MENU = 16777234; // the device's menu key
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned S = 83;
};

// A key press. The runtime sends KEY_DOWN to the stage's focus object (or the
// stage), bubbling, and then to NativeApplication (the application-wide
// source); a handler on either may preventDefault() to suppress the
// backend's default action (e.g. the back key closing the window).
class KeyboardEvent : public Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = true, unsigned charCode = 0,
                  unsigned keyCode = 0);

    unsigned keyCode() const { return mKeyCode; }
    unsigned charCode() const { return mCharCode; }
    bool ctrlKey() const { return mCtrl; }
    bool shiftKey() const { return mShift; }
    bool altKey() const { return mAlt; }
    void setModifiers(bool ctrl, bool shift, bool alt)
    {
        mCtrl = ctrl;
        mShift = shift;
        mAlt = alt;
    }

    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

private:
    unsigned mCharCode;
    unsigned mKeyCode;
    bool mCtrl = false;
    bool mShift = false;
    bool mAlt = false;
};
