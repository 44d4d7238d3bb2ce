/*
 * Draws the numbers of one grade-1 task for a mode, using the draw helpers of GradeFormulaDraws.
 * serves tells whether a mode is handled here, and generate picks the formula: a switch for the
 * named modes, then two runs of consecutive modes whose offset gives N for subtract N and add N.
 * taskRange changes the bounds only in some modes.
 */
#include "tasks/grades/FirstGradeFormulas.h"

#include "shell/GameEngine.h"
#include "tasks/Operand.h"

FirstGradeFormulas::FirstGradeFormulas(RandomSource& random) : GradeFormulaDraws(random)
{
}

bool FirstGradeFormulas::serves(int taskMode)
{
    // The relate-addition-and-subtraction mode inside the subtraction run is left out;
    // FirstGradeRelationManager draws it.
    return (taskMode >= GameEngine::MODE_018_ADDITION_UP_TO_10 && taskMode <= GameEngine::MODE_018_ADD_DOUBLES) ||
           (taskMode >= GameEngine::MODE_019_SUBTRACT_UP_TO_10 &&
            taskMode <= GameEngine::MODE_019_SUBTRACT_2_2DIGIT_NUMBERS &&
            taskMode != GameEngine::MODE_019_RELATE_ADDITION_AND_SUBTRACTION) ||
           (taskMode >= GameEngine::MODE_029_SUBTRACTING_1 && taskMode <= GameEngine::MODE_030_ADDING_10);
}

std::optional<ThreeNumbersTask> FirstGradeFormulas::generate(int taskMode, int taskRange)
{
    const bool range0 = taskRange == 0;
    switch (taskMode) {
        case GameEngine::MODE_018_ADDITION_UP_TO_10:
            return splitSum(2, 10);
        case GameEngine::MODE_018_ADDITION_UP_TO_18:
            return splitSum(2, 18);
        case GameEngine::MODE_018_ADDITION_UP_TO_20:
            return splitSum(2, 20);
        case GameEngine::MODE_018_ADD_MULTIPLE_OF_10: {
            const int t = R(1, 10);
            const int u = range0 ? R(1, 10) : R(1, 20);
            return inOrder(10 * t, u, r(), Operand::PLUS);
        }
        case GameEngine::MODE_018_ADD_2_MULTIPLES_OF_10: {
            const int t = R(1, 10);
            const int w = R(1, 10);
            return sum(10 * t, 10 * w);
        }
        case GameEngine::MODE_018_ADD_DOUBLES: {
            const int x = range0 ? R(1, 10) : R(1, 20);
            return sum(x, x);
        }
        case GameEngine::MODE_019_SUBTRACT_UP_TO_10:
            return differenceFrom(2, 10);
        case GameEngine::MODE_019_SUBTRACT_UP_TO_18:
            return differenceFrom(2, 18);
        case GameEngine::MODE_019_SUBTRACT_UP_TO_20:
            return differenceFrom(2, 20);
        case GameEngine::MODE_019_SUBTRACT_MULTIPLES_OF_10: {
            // y's upper bound m - 1 keeps the subtrahend's tens below the minuend's: m = 4 allows
            // 40 - 10 up to 40 - 30.
            const int m = R(2, 10);
            const int y = R(1, m - 1);
            return difference(10 * m, 10 * y);
        }
        case GameEngine::MODE_019_SUBTRACT_A_MULTIPLE_OF_10: {
            // The bounds pair up: t's lower bound 1 goes with u's upper bound 10, and 2 goes with
            // 20, so 10 * t's lowest bound equals u's highest.
            const int t = range0 ? R(1, 10) : R(2, 10);
            const int u = range0 ? R(1, 10) : R(1, 20);
            return difference(10 * t, u);
        }
        case GameEngine::MODE_019_SUBTRACT_1DIGIT_FROM_2DIGIT: {
            const int m = R(10, 99);
            return difference(m, R(1, 9));
        }
        case GameEngine::MODE_019_SUBTRACT_2_2DIGIT_NUMBERS:
            return differenceFrom(11, byRange(taskRange, {30, 50, 99}), 10);
        default:
            break;
    }
    // N is the offset from the run's first mode plus one: the first mode gives N = 1, the third N
    // = 3.
    if (taskMode >= GameEngine::MODE_029_SUBTRACTING_1 && taskMode <= GameEngine::MODE_029_SUBTRACTING_10) {
        return subtractN(taskMode - GameEngine::MODE_029_SUBTRACTING_1 + 1, taskRange);
    }
    if (taskMode >= GameEngine::MODE_030_ADDING_1 && taskMode <= GameEngine::MODE_030_ADDING_10) {
        return addN(taskMode - GameEngine::MODE_030_ADDING_1 + 1, taskRange);
    }
    // Any other mode returns empty before any draw.
    return std::nullopt;
}

// m - N with m from N + 1 up to N + 10 in range 0 (up to 20 for N = 9 and
// 10), up to 20 in the other ranges (up to 30 for N = 9 and 10).
ThreeNumbersTask FirstGradeFormulas::subtractN(int n, int taskRange)
{
    const bool small = n <= 8;
    const int highest = taskRange == 0 ? (small ? n + 10 : 20) : (small ? 20 : 30);
    return difference(R(n + 1, highest), n);
}

// x + N or N + x with x up to 10 in range 0, else up to 20.
ThreeNumbersTask FirstGradeFormulas::addN(int n, int taskRange)
{
    const int x = taskRange == 0 ? R(1, 10) : R(1, 20);
    return inOrder(n, x, r(), Operand::PLUS);
}
