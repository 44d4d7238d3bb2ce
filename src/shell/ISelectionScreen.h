#pragma once

#include "shell/IEdgeAnchoredView.h"

class Timer;

// The selection screen as the application object and the level screen use
// it: shown again from the level screen, re-placed after a fit, and its side
// bar's scroll timers stopped when the application is deactivated. The
// timers are null when the screen has no scrolling bar.
class ISelectionScreen : public IEdgeAnchoredView {
public:
    // Records the selection screen as the current view, refreshes its star
    // totals, enables its buttons and shows it.
    virtual void activate() = 0;
    virtual Timer* scrollUpTimer() = 0;
    virtual Timer* scrollDownTimer() = 0;
};
