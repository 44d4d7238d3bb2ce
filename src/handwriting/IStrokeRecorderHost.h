#pragma once

#include "platform/Rectangle.h"

// What a stroke recorder asks of its surroundings at the end of a stroke:
// the board that owns it (ink), the game view (its reset button) and the
// current task renderer (the answer shown last). Keeping these behind one
// interface lets the recorder run without a board or a game view.
class IStrokeRecorderHost {
public:
    virtual ~IStrokeRecorderHost() = default;

    // Empties the board's ink and then the recorder (StrokeRecorder::reset).
    virtual void resetBoard() = 0;
    // Erases the ink inside resetArea (board pixels); the recorder is not touched.
    virtual void resetPartial(const Rectangle& resetArea) = 0;
    // Hides the reset button of the input in use.
    virtual void deactivateBoardResetButton() = 0;
    // Clears and hides the answer the current task renderer shows.
    virtual void step10HideIncorrectAnswer() = 0;
};
