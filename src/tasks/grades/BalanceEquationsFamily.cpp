/*
 * Finds a family's entry for a task mode by a linear search and holds the two balance-equation
 * families as function-local statics, each built on first use.
 */
#include "tasks/grades/BalanceEquationsFamily.h"

#include "tasks/Operand.h"

const BalanceEquationsFamily::Mode* BalanceEquationsFamily::mode(int taskMode) const
{
    // The first entry with the mode wins; an unknown mode gives null, and the manager then makes
    // no task.
    for (const Mode& m : modes) {
        if (m.taskMode == taskMode) {
            return &m;
        }
    }
    return nullptr;
}

const BalanceEquationsFamily& BalanceEquationsFamily::secondGrade()
{
    // Mode 120 subtracts; range 2 picks the bound 30, and ranges past 3 use 99.
    static const BalanceEquationsFamily family{
        "SecondGradeBalanceEquationsManager", {{120, Operand::MINUS, {10, 20, 30, 50, 99}}}, 220};
    return family;
}

const BalanceEquationsFamily& BalanceEquationsFamily::thirdGrade()
{
    static const BalanceEquationsFamily family{"ThirdGradeBalanceEquationsManager",
                                               {{59, Operand::MINUS, {100, 200, 500, 999, 999}},
                                                {123, Operand::MINUS, {30, 50, 70, 99, 99}},
                                                {119, Operand::PLUS, {200, 300, 500, 999, 999}},
                                                {121, Operand::PLUS, {30, 50, 70, 99, 99}}},
                                               240};
    return family;
}
