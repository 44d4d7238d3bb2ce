#pragma once

#include "tasks/RandomSource.h"
#include "tasks/ThreeNumbersTask.h"

#include <initializer_list>

// The draws and task shapes that the grade families' formulas share. Every
// draw is one fresh number of the random source, in the order the formulas
// call them; a coin above 0.5 keeps the arrangement as written.
class GradeFormulaDraws {
protected:
    explicit GradeFormulaDraws(RandomSource& random);

    double r();              // one fresh uniform draw in [0, 1)
    int R(int from, int to); // getRandomInt: uniform over from..to

    // s = R(lowestSum, highestSum), x = R(1, s - 1): x + (s - x) = s.
    ThreeNumbersTask splitSum(int lowestSum, int highestSum);
    // m = R(lowestFirst, highestFirst), y = R(lowestSecond, m - 1): m - y.
    ThreeNumbersTask differenceFrom(int lowestFirst, int highestFirst, int lowestSecond = 1);
    // p = R(lowestFirst, highest), q = R(lowestSecond, highest), then a coin
    // for the order: p + q or q + p.
    ThreeNumbersTask sumInEitherOrder(int lowestFirst, int lowestSecond, int highest);
    // k from a factor list, x = R(1, 10), then a coin: k x x or x x k.
    ThreeNumbersTask tableProduct(int k);
    // k from a factor list, q = R(1, 10): k q : k = q.
    ThreeNumbersTask tableQuotient(int k);
    // d = R(1, highest), q = R(1, highest): d q : d = q.
    ThreeNumbersTask quotientUpTo(int highest);
    // p = R(1, highest), q = R(1, highest): p x q.
    ThreeNumbersTask productUpTo(int highest);

    int factorFromListA(); // 2, 3, 4, 5 or 10, each a fifth of the time
    int factorFromListB(); // 6, 7, 8 or 9, each a quarter of the time
    int factorFromListC(); // 2, 3 or 4, about a third of the time each

    // first op second when the coin is above 0.5, else second op first.
    static ThreeNumbersTask inOrder(double first, double second, double coin, int sign);
    static ThreeNumbersTask sum(double a, double b);
    static ThreeNumbersTask difference(double a, double b);
    static ThreeNumbersTask product(double a, double b);
    // dividend : divisor = quotient, made as divisor x quotient so it is exact.
    static ThreeNumbersTask quotient(double divisor, double quotient);

    // The bound of the range index: bounds are given for 0, 1, 2, ..., and
    // the last one holds for every larger index (and the first for a
    // negative one).
    static int byRange(int taskRange, std::initializer_list<int> bounds);

private:
    RandomSource& mRandom;
};
