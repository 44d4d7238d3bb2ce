#pragma once

#include "recognizer/RecognitionRequest.h"

// What the writing boards and their recorders ask of the game view: its
// reset button, the current task renderer (pen position, hiding the answer
// shown last) and the "mainToWorker" channel to the recognizer. The game view
// implements it; tests put a recording double in its place.
class IBoardHost {
public:
    virtual ~IBoardHost() = default;

    // Hides the reset button of the input in use.
    virtual void deactivateBoardResetButton() = 0;
    // The current renderer's step6OnBoardPaint: the pen came further right, to x.
    virtual void step6OnBoardPaint(double x) = 0;
    // The current renderer's step10HideIncorrectAnswer.
    virtual void step10HideIncorrectAnswer() = 0;
    // Sends the whole area list to the recognizer on "mainToWorker"
    // (unbounded queue: never blocks, never drops).
    virtual void sendRecognitionRequest(const RecognitionRequest& request) = 0;
};
