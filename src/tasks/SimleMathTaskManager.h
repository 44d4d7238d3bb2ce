#pragma once

#include "tasks/ITwoOperandTask.h"
#include "tasks/TaskManagerSkeleton.h"

#include <memory>
#include <vector>

class TwoOperandRenderer;

// The task manager of the simple-maths family (game type 1): whole-number
// tasks a op b = c for the four operations (task modes 0..3) and three
// mixtures of them (4: plus and minus, 5: all four, 6: times and divide),
// with numbers up to a largest number chosen by the range (10, 20, 50, 100,
// 200 or 1000). A written answer is read from its digits alone: a minus and
// a separator are ignored, so "-5" counts as 5 and "1,5" as 15.
class SimleMathTaskManager final : public TaskManagerSkeleton, public ITwoOperandTask {
public:
    // Draws of one task's numbers, over all its retries, after which the
    // last draw is taken as it is.
    static constexpr int MAX_DRAWS_PER_TASK = 20000;
    // The RepeatKey's result place: a, b and the operation fix the result.
    static constexpr double RESULT_NOT_IN_KEY = 0;

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    SimleMathTaskManager();
    ~SimleMathTaskManager() override;

    // Sets the bounds of each operation from the range, empties the repeat
    // buffer and generates the first task.
    void step2Start(int taskMode, int taskType) override;
    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    double taskOperand1() const override { return mMathOperand1; }
    double taskOperand2() const override { return mMathOperand2; }
    double taskResult() const override { return mMathResult; }
    int taskAskedPlace() const override { return mTaskType; }

    // SimpleMathRangeTable: the largest number of a range index 0..5; a
    // range outside the table takes the nearest one, with a warning.
    static int largestNumber(int taskRange);

    int mMathOperand1 = 0;                                   // left operand (the dividend of a division)
    int mMathOperand2 = 0;                                   // right operand (the divisor)
    int mMathResult = 0;                                     // result (the quotient)
    std::unique_ptr<TwoOperandRenderer> mNativeTaskRenderer; // the renderer this manager created

private:
    // The bounds of one operation's numbers.
    struct Limits {
        int minLeftOperand = 1;
        int maxLeftOperand = 100;
        int minRightOperand = 1;
        int maxRightOperand = 100;
        int minResult = 1;
        int maxResult = 100;
    };

    void chooseOperation();
    void chooseAskedPlace();
    // One draw of the current operation's numbers; sets mTaskIsValid when
    // they lie within its bounds.
    void drawOnce(int& draws);
    void drawAddition();
    void drawSubtraction();
    void drawMultiplication();
    void drawDivision(int& draws);

    std::vector<int> mModesAll{0, 1, 2, 3};      // the operations of SPECIAL_MODE_ALL
    std::vector<int> mModesPlusMinus{0, 1};      // of SPECIAL_MODE_PLUS_MINUS
    std::vector<int> mModesMultiplyDivide{2, 3}; // of SPECIAL_MODE_MULTIPLY_DIVIDE
    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};
    Limits mMulConfig;       // multiplication
    Limits mMinConfig;       // subtraction
    Limits mDivConfig;       // division: maxRightOperand is the divisor's working bound, maxResult the largest quotient
    int mDivConfigMax = 100; // the largest dividend
    Limits mPluConfig;       // addition
};
