#pragma once

#include "tasks/RandomSource.h"
#include "tasks/ThreeNumbersTask.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/FirstGradeFormulas.h"
#include "tasks/grades/KindergartenFormulas.h"
#include "tasks/grades/SecondGradeFormulas.h"
#include "tasks/grades/ThirdGradeFormulas.h"

#include <optional>

// What tells the plain two-operand grade families apart: their task
// formulas and where their equation stands. Everything else (the repeat
// buffer, the asked place, the judging, the drawing) they share.
struct TwoOperandGradeFamily {
    const char* managerName; // the family's manager, as the task-generator choice names it
    bool (*serves)(int taskMode);
    std::optional<ThreeNumbersTask> (*generate)(RandomSource& random, int taskMode, int taskRange);
    TwoOperandLayout layout;
};

// One task of the mode from a fresh formulas object on the random source.
template <class Formulas>
std::optional<ThreeNumbersTask> generateWith(RandomSource& random, int taskMode, int taskRange)
{
    return Formulas(random).generate(taskMode, taskRange);
}

// Kindergarten (game type 17): the equation at 250 in the sling game, else 310.
inline constexpr TwoOperandGradeFamily KINDERGARTEN_FAMILY{
    "KindergartenManager", &KindergartenFormulas::serves, &generateWith<KindergartenFormulas>, {250, 310, false}};

// Grade 1 and the skill builders (18, 19, 29, 30): at 250 or 310 like kindergarten.
inline constexpr TwoOperandGradeFamily FIRST_GRADE_FAMILY{
    "FirstGradeManager", &FirstGradeFormulas::serves, &generateWith<FirstGradeFormulas>, {250, 310, false}};

// Grade 2 (20, 21, 22): at 220 in every play mode.
inline constexpr TwoOperandGradeFamily SECOND_GRADE_FAMILY{
    "SecondGradeManager", &SecondGradeFormulas::serves, &generateWith<SecondGradeFormulas>, {220, 220, false}};

// Grade 3 (23 to 27): at 220 in every play mode.
inline constexpr TwoOperandGradeFamily THIRD_GRADE_FAMILY{
    "ThirdGradeManager", &ThirdGradeFormulas::serves, &generateWith<ThirdGradeFormulas>, {220, 220, false}};
