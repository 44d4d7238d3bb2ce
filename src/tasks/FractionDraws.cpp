/*
 * Static draws shared by the fraction families: a denominator bound for each range, and three ways
 * of drawing two like fractions over one denominator. Each draws the denominator first, then the
 * numerators, with the second numerator's bound taken from the first where the family needs it.
 */
#include "tasks/FractionDraws.h"

#include "tasks/Fraction.h"
#include "tasks/TaskManagerSkeleton.h"

int FractionDraws::maxDenominator(int range)
{
    switch (range) {
        case 1:
            return 20;
        case 2:
            return 50;
        case 3:
            return 100;
        default:
            return 10;
    }
}

void FractionDraws::likeProper(TaskManagerSkeleton& manager, int max, Fraction& left, Fraction& right)
{
    // With max 10 the draw d = 2 forces both numerators to 1, so the pair 1/2 and 1/2 sums to
    // exactly 1.
    const int d = manager.getRandomInt(2, max);
    const int t1 = manager.getRandomInt(1, d - 1);
    const int t2 = manager.getRandomInt(1, d - 1);
    left.setFration(t1, d);
    right.setFration(t2, d);
}

void FractionDraws::likeProperBelowOne(TaskManagerSkeleton& manager, int max, Fraction& left, Fraction& right)
{
    // d starts at 3 so that d − 2 is at least 1; for d = 5 and t1 = 3, t2 = R(1, 1) = 1, giving
    // 3/5 + 1/5 = 4/5.
    const int d = manager.getRandomInt(3, max);
    const int t1 = manager.getRandomInt(1, d - 2);
    const int t2 = manager.getRandomInt(1, d - t1 - 1);
    left.setFration(t1, d);
    right.setFration(t2, d);
}

void FractionDraws::likeProperDifference(TaskManagerSkeleton& manager, int max, Fraction& left, Fraction& right)
{
    // t1 starts at 2 so that t1 − 1 is at least 1; d = 3 forces t1 = 2 and t2 = 1.
    const int d = manager.getRandomInt(3, max);
    const int t1 = manager.getRandomInt(2, d - 1);
    const int t2 = manager.getRandomInt(1, t1 - 1);
    left.setFration(t1, d);
    right.setFration(t2, d);
}
