/*
 * Draws one grade-2 task per call. generate switches on the mode to the shared shapes of
 * GradeFormulaDraws, or to two local formulas for tens and hundreds. taskRange only raises the
 * upper bounds, through byRange. serves accepts the numeric span from ADDITION_UP_TO_20 to
 * DIVISORS_QUOTIENTS_UP_TO_10, leaving out the two three-number addition modes, which generate
 * would answer with an empty task.
 */
#include "tasks/grades/SecondGradeFormulas.h"

#include "shell/GameEngine.h"
#include "tasks/Operand.h"

SecondGradeFormulas::SecondGradeFormulas(RandomSource& random) : GradeFormulaDraws(random)
{
}

bool SecondGradeFormulas::serves(int taskMode)
{
    return (taskMode >= GameEngine::MODE_020_ADDITION_UP_TO_20 &&
            taskMode <= GameEngine::MODE_022_DIVISORS_QUOTIENTS_UP_TO_10 &&
            taskMode != GameEngine::MODE_020_ADD_3_1DIGIT_NUMBERS &&
            taskMode != GameEngine::MODE_020_ADD_3_NUMBERS_UP_TO_2DIGITS_EACH);
}

std::optional<ThreeNumbersTask> SecondGradeFormulas::generate(int taskMode, int taskRange)
{
    switch (taskMode) {
        case GameEngine::MODE_020_ADDITION_UP_TO_20:
            return splitSum(2, 20);
        case GameEngine::MODE_020_ADDITION_UP_TO_100:
            return splitSum(2, 100);
        case GameEngine::MODE_020_ADD_2DIGIT_AND_1DIGIT_NUMBER: {
            // The digit and the two-digit number are drawn before the coin. inOrder puts the digit
            // first when the coin is above 0.5, as in 7 + 45, and otherwise gives 45 + 7.
            const int x = R(1, 9);
            const int y = R(10, 99);
            return inOrder(x, y, r(), Operand::PLUS);
        }
        case GameEngine::MODE_020_ADD_2_MULTIPLES_OF_10: {
            // t and u in 1..10 give multiples 10..100, so a sum reaches at most 200.
            const int t = R(1, 10);
            const int u = R(1, 10);
            return inOrder(10 * t, 10 * u, r(), Operand::PLUS);
        }
        case GameEngine::MODE_020_ADD_MULTIPLES_OF_10_OR_100:
            return multiplesOfTenOrHundredSum();
        case GameEngine::MODE_020_ADD_2_2DIGIT_NUMBERS: {
            // Both numbers are capped at 60 in range 0, 80 in range 1 and 99 from range 2 on. The
            // order is fixed, with no coin.
            const int highest = byRange(taskRange, {60, 80, 99});
            const int p = R(10, highest);
            const int q = R(10, highest);
            return sum(p, q);
        }
        case GameEngine::MODE_020_ADDITION_WITH_3DIGIT_NUMBERS:
            // The first number runs from 100 up to the bound and the second from 1. Range 1, for
            // example, gives 100..300 plus 1..300.
            return sumInEitherOrder(100, 1, byRange(taskRange, {200, 300, 500, 999}));
        case GameEngine::MODE_021_SUBTRACTION_UP_TO_20:
            return differenceFrom(2, 20);
        case GameEngine::MODE_021_SUBTRACT_1DIGIT_FROM_2DIGIT: {
            // Even the smallest m, 10, less the largest digit, 9, leaves 1, so the result stays
            // positive.
            const int m = R(10, byRange(taskRange, {30, 50, 70, 99}));
            return difference(m, R(1, 9));
        }
        case GameEngine::MODE_021_SUBTRACT_2_2DIGITS_NUMBERS:
            // Both numbers have two digits: m runs from 12 to the bound, and y from 10 to m - 1.
            return differenceFrom(12, byRange(taskRange, {30, 50, 70, 99}), 10);
        case GameEngine::MODE_021_SUBTRACT_MULTIPLES_OF_10: {
            // Starting t at 2 leaves at least one smaller multiple. For example, t = 5 and u = 2
            // give 50 - 20.
            const int t = R(2, 10);
            const int u = R(1, t - 1);
            return difference(10 * t, 10 * u);
        }
        case GameEngine::MODE_021_SUBTRACT_MULTIPLES_OF_100: {
            // Same as the tens case, but with t up to 20, so the largest task is 2000 - 1900.
            const int t = R(2, 20);
            const int u = R(1, t - 1);
            return difference(100 * t, 100 * u);
        }
        case GameEngine::MODE_021_SUBTRACT_MULTIPLES_OF_10_OR_100:
            return multiplesOfTenOrHundredDifference();
        case GameEngine::MODE_021_SUBTRACT_3DIGIT_NUMBERS:
            return differenceFrom(100, byRange(taskRange, {200, 300, 500, 999}));
        case GameEngine::MODE_022_MULTIPLICATION_2_3_4:
            return tableProduct(factorFromListC());
        case GameEngine::MODE_022_MULTIPLICATION_UP_TO_5:
            return productUpTo(5);
        case GameEngine::MODE_022_MULTIPLICATION_2_3_4_5_10:
            return tableProduct(factorFromListA());
        case GameEngine::MODE_022_MULTIPLICATION_6_7_8_9:
            return tableProduct(factorFromListB());
        case GameEngine::MODE_022_MULTIPLICATION_UP_TO_10:
            return productUpTo(10);
        case GameEngine::MODE_022_DIVISORS_QUOTIENTS_UP_TO_5:
            // Divisor and quotient each run from 1 to 5, so the dividend is at most 25.
            return quotientUpTo(5);
        case GameEngine::MODE_022_DIVISORS_QUOTIENTS_UP_TO_10:
            return quotientUpTo(10);
        default:
            return std::nullopt;
    }
}

// X is 10x or 100x; Y is a multiple of 10 a third of the time, else a
// multiple of 100 or any number up to 999; then a coin for the order.
ThreeNumbersTask SecondGradeFormulas::multiplesOfTenOrHundredSum()
{
    const int x = R(1, 9);
    // r1 and r2 are both drawn before any value of Y is known. r3 is drawn only when r2 is 0.33 or
    // more, and the last r() is the order coin.
    const double r1 = r();
    const double r2 = r();
    // For example, x = 4 gives 40 when r1 is above 0.5 and 400 otherwise.
    const int X = r1 > 0.5 ? 10 * x : 100 * x;
    int Y = 0;
    if (r2 < 0.33) {
        Y = 10 * R(1, 9);
    } else {
        const double r3 = r();
        // Within the remaining two thirds, r3 below 0.66 gives hundreds 100..900, and otherwise
        // any number 1..999.
        Y = r3 < 0.66 ? 100 * R(1, 9) : R(1, 999);
    }
    return inOrder(X, Y, r(), Operand::PLUS);
}

// Tens (a multiple of 10 less a smaller multiple or any smaller number) or
// hundreds (less a smaller hundred, some tens or any smaller number); one
// draw r2 decides both tests of the hundreds.
ThreeNumbersTask SecondGradeFormulas::multiplesOfTenOrHundredDifference()
{
    const double r1 = r();
    // Since t is at least 2, A is at least 20, so both R(1, t - 1) and R(1, A - 1) have values.
    // For example, t = 3 gives A = 30, and B is 10, 20 or any of 1..29.
    if (r1 > 0.5) {
        const int t = R(2, 10);
        const int A = 10 * t;
        const double r2 = r();
        const int B = r2 > 0.5 ? 10 * R(1, t - 1) : R(1, A - 1);
        return difference(A, B);
    }
    const double r2 = r();
    if (r2 < 0.33) {
        // t is at most 9 here, so the first number is at most 900 and the second at most 800.
        const int t = R(2, 9);
        const int B = 100 * R(1, t - 1);
        return difference(100 * t, B);
    }
    const int A = 100 * R(1, 9);
    // From 0.33 to 0.66, r2 subtracts tens 10..90. A is at least 100, so even 100 - 90 leaves 10.
    // Above 0.66 it subtracts any number below A.
    const int B = r2 < 0.66 ? 10 * R(1, 9) : R(1, A - 1);
    return difference(A, B);
}
