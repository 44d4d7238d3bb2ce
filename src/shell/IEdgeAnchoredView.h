#pragma once

// A view with controls anchored to the visible screen edges: after every fit
// of the design to the screen the application object asks it to re-place
// them from Main::mXOffset, mYOffset and mScale.
class IEdgeAnchoredView {
public:
    virtual ~IEdgeAnchoredView() = default;
    virtual void updateOffset() = 0;
};
