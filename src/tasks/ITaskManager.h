#pragma once

#include "recognizer/RecognitionReply.h"

#include <optional>

// The task generator of a task family, as the game view and the level screen
// see it. The game view drives the current family only through this and
// ITaskRenderer.
//
// Order of a level: step2Start (which leaves the first task generated and
// prepared, through GameView::setNextTask), then per task step3GenerateTask
// (from GameView::setNextTask) and step4ProcessAnswer for each readable
// reply; resetDontRepeatArray when the level restarts.
class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    // Starts a level in this task mode with this task type (the asked place,
    // 0..3); empties the repeat buffer and generates the first task.
    virtual void step2Start(int taskMode, int taskType) = 0;

    // Draws the next task into the manager's fields and sets the operator
    // sign through its renderer.
    virtual void step3GenerateTask() = 0;

    // Judges a readable reply, or the parts stored earlier when given no
    // reply (the fraction families), and has the renderer draw the answer
    // in green (right) or red (wrong). True when the answer is right.
    virtual bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) = 0;

    // Empties the repeat buffer.
    virtual void resetDontRepeatArray() = 0;
};
