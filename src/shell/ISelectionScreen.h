#pragma once

#include "shell/IEdgeAnchoredView.h"

class Timer;

// The selection screen as the application object uses it: re-placed after a
// fit, and its side bar's scroll timers stopped when the application is
// deactivated. The timers are null when the screen has no scrolling bar.
class ISelectionScreen : public IEdgeAnchoredView {
public:
    virtual Timer* scrollUpTimer() = 0;
    virtual Timer* scrollDownTimer() = 0;
};
