#pragma once

#include "recognizer/RecognitionReply.h"

// The task renderer of a task family: draws the current task on the game
// view with its open place, shows the written answer and moves it into its
// final place. The operation names carry their calling order.
class ITaskRenderer {
public:
    virtual ~ITaskRenderer() = default;

    // Creates the task's display objects and adds them to the game view
    // (once, from the renderer's constructor).
    virtual void step1Initialize() = 0;
    // Makes every display object of the task invisible.
    virtual void step2HideTask() = 0;
    // The operator sign to show (an Operand sign code).
    virtual void step3SetOperatorSign(int signCode) = 0;
    // Writes the new numbers, empties and hides the open place and lays the
    // task out; nothing is made visible.
    virtual void step4PrepareConfiguredTaskForDisplay() = 0;
    // Makes the task visible (the open place is empty).
    virtual void step5ShowTask() = 0;
    // The pen moved further right than before in the current stroke, to x.
    virtual void step6OnBoardPaint(double x) = 0;
    // Places the parts right of the open place (the renderer's own use).
    virtual void step7PositionShiftableObjects() = 0;
    // Draws the written answer into the open place.
    virtual void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false,
                                     bool showInGreen = false) = 0;
    // Moves the written answer to its final place and shows it.
    virtual void step9SetFinalPositionAndShowAnswer() = 0;
    // Clears and hides the shown answer.
    virtual void step10HideIncorrectAnswer() = 0;
};
