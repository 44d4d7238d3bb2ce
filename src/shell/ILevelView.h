#pragma once

#include "shell/IEdgeAnchoredView.h"

// The game view as the application object uses it: re-placed after a fit,
// and left for the level screen when the sling game is interrupted.
class ILevelView : public IEdgeAnchoredView {
public:
    // Abandons the running level and shows the level screen.
    virtual void goBackToMainMenu() = 0;
};
