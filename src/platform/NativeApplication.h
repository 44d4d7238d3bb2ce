#pragma once

#include "platform/EventDispatcher.h"

// The application-wide event source: "keyDown" (every key press, after the
// stage's own dispatch), "deactivate" / "activate" (the window lost / got
// the focus or the app went to the background), "exiting". Owned by the
// runtime: NativeApplication::nativeApplication() is the current runtime's.
class NativeApplication : public EventDispatcher {
public:
    static NativeApplication& nativeApplication();
};
