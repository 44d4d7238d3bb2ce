#pragma once

#include "shell/IEdgeAnchoredView.h"

// The info screen as the level screen uses it: shown from the level
// screen's info button, and re-placed after every fit.
class IInfoScreen : public IEdgeAnchoredView {
public:
    virtual void activate() = 0;
};
