#pragma once

#include "shell/IEdgeAnchoredView.h"

// The info screen as the application object and the level screen use it:
// re-placed after a fit, and shown from the level screen's info button.
class IInfoScreen : public IEdgeAnchoredView {
public:
    // Records the info screen as the current view, attaches its listeners
    // and shows it.
    virtual void activate() = 0;
};
