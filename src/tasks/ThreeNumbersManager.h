#pragma once

#include "tasks/ITwoOperandTask.h"
#include "tasks/TaskManagerSkeleton.h"

#include <limits>
#include <memory>
#include <vector>

class TwoOperandRenderer;

// The task manager of the three-number family: tasks a op b = c, one of the
// three numbers asked. It serves the whole-number modes 215..282 (this
// product's addition and subtraction topics among them), and the division,
// decimal and negative-number modes 125..199.
class ThreeNumbersManager final : public TaskManagerSkeleton, public ITwoOperandTask {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    ThreeNumbersManager();
    ~ThreeNumbersManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    double taskOperand1() const override { return mNumOperand1; }
    double taskOperand2() const override { return mNumOperand2; }
    double taskResult() const override { return mNumResult; }
    int taskAskedPlace() const override { return mTaskType; }

    double mNumOperand1 = std::numeric_limits<double>::quiet_NaN(); // left operand a; NaN until the first task
    double mNumOperand2 = std::numeric_limits<double>::quiet_NaN(); // right operand b
    double mNumResult = std::numeric_limits<double>::quiet_NaN();   // result c
    std::unique_ptr<TwoOperandRenderer> mNativeTaskRenderer;        // the renderer this manager created

private:
    // The bound V of the modes 215..232: the number on the chosen range button.
    int rangeValue() const;

    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};
};
