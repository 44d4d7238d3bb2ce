/*
 * Holds one fixed description for each three-operand family. Each is built on its first call and
 * kept for the program's life, so managers may keep references to it.
 */
#include "tasks/grades/ThreeOperandsFamily.h"

#include <algorithm>

bool ThreeOperandsFamily::serves(int taskMode) const
{
    // A linear search over the family's few modes; an unlisted mode is not served.
    return std::find(taskModes.begin(), taskModes.end(), taskMode) != taskModes.end();
}

const ThreeOperandsFamily& ThreeOperandsFamily::firstGrade()
{
    static const ThreeOperandsFamily family{"FirstGradeThreeOperandsManager", {17}, 250, 310, false};
    return family;
}

const ThreeOperandsFamily& ThreeOperandsFamily::secondGrade()
{
    static const ThreeOperandsFamily family{"SecondGradeThreeOperandsManager", {28, 33}, 250, 310, false};
    return family;
}

const ThreeOperandsFamily& ThreeOperandsFamily::thirdGrade()
{
    static const ThreeOperandsFamily family{"ThirdGradeThreeOperandsManager", {51, 52, 67, 88, 144}, 240, 240, false};
    return family;
}

const ThreeOperandsFamily& ThreeOperandsFamily::fourthGrade()
{
    // Only grade 4 brackets negative numbers.
    static const ThreeOperandsFamily family{"FourthGradeThreeOperandsManager", {97, 200, 201, 202}, 230, 230, true};
    return family;
}
