/*
 * Draws one grade-3 task per call. generate switches on the mode to the shared shapes, or to the
 * local formulas for numbers ending in zeros and for decimals. Every other mode goes to
 * fixedFactorOrDivisor, which returns empty for a mode it has no formula for. serves names single
 * modes as cases and checks the rest as four mode spans. Only the two sentence modes set taskType
 * on the returned task.
 */
#include "tasks/grades/ThirdGradeFormulas.h"

#include "shell/GameEngine.h"
#include "tasks/DecimalRounding.h"
#include "tasks/Operand.h"
#include "tasks/TaskManagerSkeleton.h"

namespace {

// Both ends are included.
bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

ThirdGradeFormulas::ThirdGradeFormulas(RandomSource& random) : GradeFormulaDraws(random)
{
}

bool ThirdGradeFormulas::serves(int taskMode)
{
    switch (taskMode) {
        case GameEngine::MODE_023_ADDITION_UP_TO_100:
        case GameEngine::MODE_023_ADD_2_NUMBERS_UP_TO_3DIGITS:
        case GameEngine::MODE_023_ADD_2_NUMBERS_WITH_4DIGITS:
        case GameEngine::MODE_023_COMPLETE_SENTENCE_UP_TO_3DIGITS:
        case GameEngine::MODE_024_COMPLETE_SENTENCE_UP_TO_3DIGITS:
        case GameEngine::MODE_025_MULTIPLY_BY_A_MULTIPLE_OF_10:
        case GameEngine::MODE_027_ADD_DECIMALS:
        case GameEngine::MODE_027_SUBRACT_DECIMALS:
            return true;
        default:
            return between(taskMode, GameEngine::MODE_024_SUBTRACTION_UP_TO_100,
                           GameEngine::MODE_024_SUBTRACT_NUMBERS_WITH_4OR5DIGITS) ||
                   between(taskMode, GameEngine::MODE_025_MULTIPLY_2_3_4_5_10,
                           GameEngine::MODE_025_MULTIPLY_1DIGIT_BY_3DIGIT) ||
                   between(taskMode, GameEngine::MODE_026_DIVISION_2_3_4_5_10, GameEngine::MODE_026_DIVIDE_BY_10) ||
                   between(taskMode, GameEngine::MODE_026_MULTIPLY_BY_2, GameEngine::MODE_026_MULTIPLY_BY_10);
    }
}

std::optional<ThreeNumbersTask> ThirdGradeFormulas::generate(int taskMode, int taskRange)
{
    switch (taskMode) {
        case GameEngine::MODE_023_ADDITION_UP_TO_100:
            return splitSum(2, 100);
        case GameEngine::MODE_023_ADD_2_NUMBERS_UP_TO_3DIGITS:
            return sumInEitherOrder(100, 1, byRange(taskRange, {200, 300, 500, 999}));
        case GameEngine::MODE_023_ADD_2_NUMBERS_WITH_4DIGITS:
            // Both numbers have four digits. From range 3 on, both reach 9999, so the sum can
            // reach 19998.
            return sumInEitherOrder(1000, 1000, byRange(taskRange, {2000, 3000, 5000, 9999}));
        case GameEngine::MODE_023_COMPLETE_SENTENCE_UP_TO_3DIGITS:
            // The split is drawn first, then askingAnOperand takes one more draw to pick the asked
            // side.
            return askingAnOperand(splitSum(2, byRange(taskRange, {200, 300, 500, 999})));
        case GameEngine::MODE_024_SUBTRACTION_UP_TO_100:
            return differenceFrom(2, 100);
        case GameEngine::MODE_024_SUBTRACT_2_2DIGITS_NUMBERS:
            return differenceFrom(12, byRange(taskRange, {30, 50, 70, 99}), 10);
        case GameEngine::MODE_024_SUBTRACT_2_3DIGITS_NUMBERS:
            // Both numbers have three digits: m runs from 102, and y from 100 to m - 1.
            return differenceFrom(102, byRange(taskRange, {200, 300, 500, 999}), 100);
        case GameEngine::MODE_024_COMPLETE_SENTENCE_UP_TO_3DIGITS:
            return askingAnOperand(differenceFrom(102, byRange(taskRange, {200, 300, 500, 999})));
        case GameEngine::MODE_024_SUBTRACT_NUMBERS_WITH_4OR5DIGITS: {
            // Ranges 0 and 1 start at 1002, four digits, and ranges 2 and up start at 10002, five
            // digits. Range 2, for example, draws m in 10002..50000 and y in 1..m - 1.
            const int lowest = taskRange >= 2 ? 10002 : 1002;
            return differenceFrom(lowest, byRange(taskRange, {5000, 9999, 50000, 99999}));
        }
        case GameEngine::MODE_025_MULTIPLY_2_3_4_5_10:
            return tableProduct(factorFromListA());
        case GameEngine::MODE_025_MULTIPLY_6_7_8_9:
            return tableProduct(factorFromListB());
        case GameEngine::MODE_025_TABLES_TO_10:
            return productUpTo(10);
        case GameEngine::MODE_025_TABLES_TO_12:
            return productUpTo(12);
        case GameEngine::MODE_025_MULTIPLY_NUMBERS_ENDING_IN_0:
            return endingInZerosProduct();
        case GameEngine::MODE_025_MULTIPLY_1DIGIT_BY_2DIGIT:
        case GameEngine::MODE_025_MULTIPLY_1DIGIT_BY_3DIGIT: {
            const bool twoDigits = taskMode == GameEngine::MODE_025_MULTIPLY_1DIGIT_BY_2DIGIT;
            const int x = R(1, 9);
            // The digit x is drawn first, then y, then the order coin. Range 0 caps y at 30 or
            // 300.
            const int y = twoDigits ? R(10, byRange(taskRange, {30, 50, 70, 99}))
                                    : R(100, byRange(taskRange, {300, 500, 700, 999}));
            return inOrder(x, y, r(), Operand::MULTIPLY);
        }
        case GameEngine::MODE_025_MULTIPLY_BY_A_MULTIPLE_OF_10: {
            const int t = R(1, 9);
            const int y = R(1, 9);
            // A tens number from 10 to 90 times a digit, for example 40 x 7 = 280.
            return inOrder(10 * t, y, r(), Operand::MULTIPLY);
        }
        case GameEngine::MODE_026_DIVISION_2_3_4_5_10:
            return tableQuotient(factorFromListA());
        case GameEngine::MODE_026_DVISION_6_7_8_9:
            return tableQuotient(factorFromListB());
        case GameEngine::MODE_026_DIVISION_UP_TO_10:
            return quotientUpTo(10);
        case GameEngine::MODE_026_DIVISION_UP_TO_12:
            return quotientUpTo(12);
        case GameEngine::MODE_026_DIVIDE_NUMBERS_ENDING_IN_0:
            return endingInZerosQuotient();
        case GameEngine::MODE_027_ADD_DECIMALS:
            return decimals(true, taskRange);
        case GameEngine::MODE_027_SUBRACT_DECIMALS:
            return decimals(false, taskRange);
        default:
            // Every other mode, including modes this family does not serve, lands here and gets
            // either a formula or an empty result.
            return fixedFactorOrDivisor(taskMode);
    }
}

// Dividing by 1..10 (212, 74..82): n q : n = q with q up to 12. Multiplying
// by 1..10 (213, 204..211, 214): the order is drawn before the number.
std::optional<ThreeNumbersTask> ThirdGradeFormulas::fixedFactorOrDivisor(int taskMode)
{
    if (taskMode == GameEngine::MODE_026_DIVIDE_BY_1) {
        // The dividend equals the quotient, for example 7 : 1 = 7.
        return quotient(1, R(1, 12));
    }
    if (between(taskMode, GameEngine::MODE_026_DIVIDE_BY_2, GameEngine::MODE_026_DIVIDE_BY_10)) {
        // Subtracting 72 maps modes 74..82 onto divisors 2..10, so mode 76 divides by 4. This only
        // holds while those modes stay numbered one after another.
        return quotient(taskMode - 72, R(1, 12));
    }
    int n = 0;
    if (taskMode == GameEngine::MODE_026_MULTIPLY_BY_1) {
        n = 1;
    } else if (between(taskMode, GameEngine::MODE_026_MULTIPLY_BY_2, GameEngine::MODE_026_MULTIPLY_BY_9)) {
        // Subtracting 202 maps 204 to 2 and 211 to 9.
        n = taskMode - 202;
    } else if (taskMode == GameEngine::MODE_026_MULTIPLY_BY_10) {
        n = 10;
    } else {
        return std::nullopt;
    }
    // Holding the coin in a variable fixes it as the first draw. Inside the call's argument list,
    // C++ leaves the order of evaluation unspecified.
    const double coin = r();
    return inOrder(n, R(1, 10), coin, Operand::MULTIPLY);
}

// X tens, hundreds or thousands times a digit, in either order.
ThreeNumbersTask ThirdGradeFormulas::endingInZerosProduct()
{
    const int x = R(1, 9);
    const int y = R(1, 9);
    const double r1 = r();
    // r1 below 0.33 gives tens, below 0.66 hundreds, and otherwise thousands. For example, x = 6
    // with r1 = 0.7 gives 6000.
    const int X = r1 < 0.33 ? 10 * x : r1 < 0.66 ? 100 * x : 1000 * x;
    return inOrder(X, y, r(), Operand::MULTIPLY);
}

// d Q : d = Q with Q some tens or hundreds.
ThreeNumbersTask ThirdGradeFormulas::endingInZerosQuotient()
{
    const int d = R(1, 12);
    const int t = R(1, 12);
    // For example, d = 12, t = 12 and a hundreds draw give 14400 : 12 = 1200.
    const int Q = r() < 0.5 ? 10 * t : 100 * t;
    return quotient(d, Q);
}

// Tenths in range 0, hundredths in range 1, thousandths beyond. A difference
// takes a smaller whole part and a strictly smaller fraction, so it is
// positive. All three numbers are kept rounded to six decimals, so that a
// written answer compares exactly.
ThreeNumbersTask ThirdGradeFormulas::decimals(bool add, int taskRange)
{
    // P is 10 in range 0, 100 in range 1 and 1000 from range 2 on.
    const int P = byRange(taskRange, {10, 100, 1000});
    ThreeNumbersTask task;
    if (add) {
        const int aWhole = R(0, 9);
        // A fraction part of at least 1 keeps each operand from being whole, for example 3.7 + 5.2
        // when P = 10.
        const int aFraction = R(1, P - 1);
        const int bWhole = R(0, 9);
        const int bFraction = R(1, P - 1);
        task = sum(aWhole + static_cast<double>(aFraction) / P, bWhole + static_cast<double>(bFraction) / P);
    } else {
        const int w = R(0, 9);
        const int f = R(2, P - 1);
        const int v = R(0, w);
        // For example, with P = 100: w = 5, f = 47, v = 5 and g = 12 give 5.47 - 5.12 = 0.35.
        const int g = R(1, f - 1);
        task = difference(w + static_cast<double>(f) / P, v + static_cast<double>(g) / P);
    }
    task.a = DecimalRounding::toSixDecimals(task.a);
    task.b = DecimalRounding::toSixDecimals(task.b);
    task.c = DecimalRounding::toSixDecimals(task.c);
    return task;
}

ThreeNumbersTask ThirdGradeFormulas::askingAnOperand(ThreeNumbersTask task)
{
    // A draw of exactly 0.5 asks the right operand. This draw comes after all the task's own
    // draws, because the task is built before the call.
    task.taskType =
        r() <= 0.5 ? TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND : TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND;
    return task;
}
