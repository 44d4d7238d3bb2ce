#pragma once

#include "tasks/TaskManagerSkeleton.h"
#include "tasks/grades/BalanceEquationsFamily.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

class BalanceEquationsRenderer;

// The task manager of the balance-equation families: a op b = c op d, the
// same operator on both sides and both sides of equal value, one of the four
// numbers asked. The asked place is drawn for every task, whatever task type
// the child chose. One class serves both families (grades 2 and 3); the
// family it is made for decides its task modes and its renderer's height.
class BalanceEquationsManager final : public TaskManagerSkeleton {
public:
    static constexpr int LEFT_OPERAND_1 = 0;            // position of a in the RepeatKey
    static constexpr int LEFT_OPERAND_2 = 1;            // position of b
    static constexpr int RIGHT_OPERAND_1 = 2;           // position of c
    static constexpr int RIGHT_OPERAND_2 = 3;           // position of d
    static constexpr int TASK_TYPE_LEFT_OPERAND_1 = 0;  // a is asked (? op b = c op d)
    static constexpr int TASK_TYPE_LEFT_OPERAND_2 = 1;  // b is asked (a op ? = c op d)
    static constexpr int TASK_TYPE_RIGHT_OPERAND_1 = 2; // c is asked (a op b = ? op d)
    static constexpr int TASK_TYPE_RIGHT_OPERAND_2 = 3; // d is asked (a op b = c op ?)

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    explicit BalanceEquationsManager(const BalanceEquationsFamily& family);
    ~BalanceEquationsManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    const BalanceEquationsFamily& family() const { return mFamily; }

    double mNumLeftOperand1 = std::numeric_limits<double>::quiet_NaN();  // a; NaN until the first task
    double mNumLeftOperand2 = std::numeric_limits<double>::quiet_NaN();  // b
    double mNumRightOperand1 = std::numeric_limits<double>::quiet_NaN(); // c
    double mNumRightOperand2 = std::numeric_limits<double>::quiet_NaN(); // d
    std::unique_ptr<BalanceEquationsRenderer> mNativeTaskRenderer;       // the renderer this manager created

private:
    using Pairs = std::array<int, 4>; // the first pair, then the second pair

    // m1 - s1 = m2 - s2 with m1 != m2, all within 1..H.
    Pairs subtraction(int H);
    // a1 + a2 = b1 + b2, all within 1..H; the same pair may stand on both sides.
    Pairs addition(int H);

    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND_1, TASK_TYPE_LEFT_OPERAND_2, TASK_TYPE_RIGHT_OPERAND_1,
                               TASK_TYPE_RIGHT_OPERAND_2};
    const BalanceEquationsFamily& mFamily;
};
