#pragma once

#include "tasks/ITwoOperandTask.h"
#include "tasks/TaskManagerSkeleton.h"

#include <limits>
#include <memory>
#include <vector>

class FirstGradeRelationRenderer;

// The task manager of the grade-1 relation family: two equations made of
// the same three numbers, one above the other, to show that addition and
// subtraction undo each other. The first is complete; the second has one
// place asked, whatever task type the child chose. Mode 23 (subtraction
// topic) shows t + m = c above c - t = m or c - m = t; mode 118 (addition
// topic) the subtraction above the addition.
class FirstGradeRelationManager final : public TaskManagerSkeleton, public ITwoOperandTask {
public:
    static constexpr int TASK1_OPERAND_1 = 0; // position of the first row's left operand in the RepeatKey
    static constexpr int TASK1_OPERAND_2 = 1; // position of the first row's right operand
    static constexpr int TASK1_RESULT = 2;    // position of the first row's result

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    FirstGradeRelationManager();
    ~FirstGradeRelationManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    // The second, asked row.
    double taskOperand1() const override { return mNumTask2Operand1; }
    double taskOperand2() const override { return mNumTask2Operand2; }
    double taskResult() const override { return mNumTask2Result; }
    int taskAskedPlace() const override { return mTaskType; }

    // The two rows' numbers, NaN until the first task.
    double mNumTask1Operand1 = std::numeric_limits<double>::quiet_NaN(); // left operand of the first row
    double mNumTask1Operand2 = std::numeric_limits<double>::quiet_NaN(); // right operand of the first row
    double mNumTask1Result = std::numeric_limits<double>::quiet_NaN();   // result of the first row
    double mNumTask2Operand1 = std::numeric_limits<double>::quiet_NaN(); // left operand of the second (asked) row
    double mNumTask2Operand2 = std::numeric_limits<double>::quiet_NaN(); // right operand of the second row
    double mNumTask2Result = std::numeric_limits<double>::quiet_NaN();   // result of the second row
    std::unique_ptr<FirstGradeRelationRenderer> mNativeTaskRenderer;     // the renderer this manager created

private:
    // Draws the two rows of the mode; false for a mode without formula.
    bool drawRows();

    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};
};
