#pragma once

#include "recognizer/RecognitionReply.h"
#include "tasks/TaskManagerSkeleton.h"

#include <optional>

// What a two-operand renderer reads of its task manager: the numbers of the
// current task a op b = c and the asked place.
class ITaskRenderer;

class ITwoOperandTask {
public:
    virtual ~ITwoOperandTask() = default;

    virtual double taskOperand1() const = 0; // left operand a
    virtual double taskOperand2() const = 0; // right operand b
    virtual double taskResult() const = 0;   // result c
    // The asked place: TASK_TYPE_RESULT, TASK_TYPE_RIGHT_OPERAND or
    // TASK_TYPE_LEFT_OPERAND (any other value leaves the task unplaced).
    virtual int taskAskedPlace() const = 0;

    // The number the child must write; empty for an unknown asked place,
    // where every answer is wrong.
    std::optional<double> askedNumber() const
    {
        switch (taskAskedPlace()) {
            case TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND:
                return taskOperand1();
            case TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND:
                return taskOperand2();
            case TaskManagerSkeleton::TASK_TYPE_RESULT:
                return taskResult();
            default:
                return std::nullopt;
        }
    }

    // The plain judging of the two-operand families: the written number
    // (rounded to six decimals) is right when it equals the asked number
    // exactly; the renderer draws it into the open place in green or red.
    // Without a reply the answer is wrong and nothing is drawn.
    bool judgePlainly(const std::optional<RecognitionReply>& result, ITaskRenderer& renderer) const;
};
