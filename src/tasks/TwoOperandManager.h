#pragma once

#include "tasks/ITwoOperandTask.h"
#include "tasks/TaskManagerSkeleton.h"
#include "tasks/ThreeNumbersTask.h"
#include "tasks/TwoOperandRenderer.h"

#include <limits>
#include <memory>
#include <vector>

// What the managers of the one-equation families (three numbers, and the
// plain grade families) share beyond the skeleton: the task a op b = c in
// three numbers, the renderer that draws it, and taking a drawn task into
// them.
class TwoOperandManager : public TaskManagerSkeleton, public ITwoOperandTask {
public:
    ~TwoOperandManager() override;

    double taskOperand1() const override { return mNumOperand1; }
    double taskOperand2() const override { return mNumOperand2; }
    double taskResult() const override { return mNumResult; }
    int taskAskedPlace() const override { return mTaskType; }

    double mNumOperand1 = std::numeric_limits<double>::quiet_NaN(); // left operand a; NaN until the first task
    double mNumOperand2 = std::numeric_limits<double>::quiet_NaN(); // right operand b
    double mNumResult = std::numeric_limits<double>::quiet_NaN();   // result c
    std::unique_ptr<TwoOperandRenderer> mNativeTaskRenderer;        // the renderer this manager created

protected:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    explicit TwoOperandManager(TwoOperandLayout layout);

    // Makes a drawn task the current one: its operator sign, its numbers and
    // the asked place where the task mode fixes it. Gives its RepeatKey
    // [a, b, c, task mode].
    RepeatKey takeTask(const ThreeNumbersTask& task);

    // The asked places drawn from for TASK_TYPE_ALL.
    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};
};
