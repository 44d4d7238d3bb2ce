#pragma once

#include "shell/IEdgeAnchoredView.h"

// The game view as the application object and the level screen use it:
// started on a level, re-placed after a fit, and left for the level screen
// when the sling game is interrupted.
class ILevelView : public IEdgeAnchoredView {
public:
    // Shows the game view and starts level gameLevel (0..13, 14 the star
    // level) on the task that the task generator has prepared.
    virtual void activate(unsigned gameLevel) = 0;
    // Abandons the running level and shows the level screen.
    virtual void goBackToMainMenu() = 0;
};
