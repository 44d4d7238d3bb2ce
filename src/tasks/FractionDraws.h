#pragma once

class Fraction;
class TaskManagerSkeleton;

// Draws of the fraction families that more than one family shares, each with
// the manager's getRandomInt in the order written.
class FractionDraws {
public:
    FractionDraws() = delete;

    // The largest denominator of the ranges that go to 10, 20, 50 and 100
    // (range 0 to 3); 10 for any other range.
    static int maxDenominator(int range);

    // Two proper fractions over one denominator d = R(2, max), numerators
    // R(1, d − 1) each: their sum may reach 1 or more.
    static void likeProper(TaskManagerSkeleton& manager, int max, Fraction& left, Fraction& right);
    // d = R(3, max), t1 = R(1, d − 2), t2 = R(1, d − t1 − 1): t1/d + t2/d < 1.
    static void likeProperBelowOne(TaskManagerSkeleton& manager, int max, Fraction& left, Fraction& right);
    // d = R(3, max), t1 = R(2, d − 1), t2 = R(1, t1 − 1): t1/d − t2/d > 0.
    static void likeProperDifference(TaskManagerSkeleton& manager, int max, Fraction& left, Fraction& right);
};
