#pragma once

#include "shell/IEdgeAnchoredView.h"

// The drag-and-drop screen as the level screen and the application object
// use it: opened on a level in the drag-and-drop play mode, and re-placed
// after every fit of the design to the screen. It returns to the level
// screen by itself.
class IDragAndDropScreen : public IEdgeAnchoredView {
public:
    // Shows the screen and starts level gameLevel (0..13, 14 the star level).
    virtual void activate(unsigned gameLevel) = 0;
};
