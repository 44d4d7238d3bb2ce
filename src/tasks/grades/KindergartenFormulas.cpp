/*
 * Maps the four kindergarten modes onto the shared draws. Addition splits a sum of 2..5 or 2..10,
 * and subtraction takes a first number in that span less a smaller one. taskRange is ignored.
 */
#include "tasks/grades/KindergartenFormulas.h"

#include "shell/GameEngine.h"

KindergartenFormulas::KindergartenFormulas(RandomSource& random) : GradeFormulaDraws(random)
{
}

bool KindergartenFormulas::serves(int taskMode)
{
    // The test assumes the four modes are numbered in one unbroken span.
    return taskMode >= GameEngine::MODE_017_ADDITION_UP_TO_5 && taskMode <= GameEngine::MODE_017_SUBTRACTION_UP_TO_10;
}

std::optional<ThreeNumbersTask> KindergartenFormulas::generate(int taskMode, int /*taskRange*/)
{
    switch (taskMode) {
        case GameEngine::MODE_017_ADDITION_UP_TO_5:
            return splitSum(2, 5);
        case GameEngine::MODE_017_ADDITION_UP_TO_10:
            return splitSum(2, 10);
        case GameEngine::MODE_017_SUBTRACTION_UP_TO_5:
            return differenceFrom(2, 5);
        case GameEngine::MODE_017_SUBTRACTION_UP_TO_10:
            return differenceFrom(2, 10);
        default:
            return std::nullopt;
    }
}
