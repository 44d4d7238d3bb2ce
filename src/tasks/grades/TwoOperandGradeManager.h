#pragma once

#include "tasks/ITwoOperandTask.h"
#include "tasks/TaskManagerSkeleton.h"
#include "tasks/grades/TwoOperandGradeFamily.h"

#include <limits>
#include <memory>
#include <vector>

class TwoOperandRenderer;

// The task manager of the plain two-operand grade families (kindergarten,
// grade 1 with the skill builders, grade 2, grade 3): one equation
// a op b = c of whole numbers (decimals in two grade-3 modes) with one
// place asked. The family gives the formulas and the equation's position.
//
// Unlike the three-number manager, the asked place of TASK_TYPE_ALL is drawn
// after the numbers on every attempt of the repeat search, and a written
// answer is never redrawn in brackets.
class TwoOperandGradeManager final : public TaskManagerSkeleton, public ITwoOperandTask {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    explicit TwoOperandGradeManager(const TwoOperandGradeFamily& family);
    ~TwoOperandGradeManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    double taskOperand1() const override { return mNumOperand1; }
    double taskOperand2() const override { return mNumOperand2; }
    double taskResult() const override { return mNumResult; }
    int taskAskedPlace() const override { return mTaskType; }

    const TwoOperandGradeFamily& family() const { return mFamily; }

    double mNumOperand1 = std::numeric_limits<double>::quiet_NaN(); // left operand a; NaN until the first task
    double mNumOperand2 = std::numeric_limits<double>::quiet_NaN(); // right operand b
    double mNumResult = std::numeric_limits<double>::quiet_NaN();   // result c
    std::unique_ptr<TwoOperandRenderer> mNativeTaskRenderer;        // the renderer this manager created

private:
    TwoOperandGradeFamily mFamily;
    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};
};
