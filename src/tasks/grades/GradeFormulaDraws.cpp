/*
 * Implements the shared draws. r and R pass straight through to the RandomSource. The shaped draws
 * call them in a fixed order and hand the numbers to sum, difference, product or quotient, which
 * fill a ThreeNumbersTask with both operands, the result and the sign. Every call uses up draws in
 * sequence, so reordering the R and r calls in any method changes which tasks a given random
 * sequence yields.
 */
#include "tasks/grades/GradeFormulaDraws.h"

#include "tasks/Operand.h"

#include <algorithm>

GradeFormulaDraws::GradeFormulaDraws(RandomSource& random) : mRandom(random)
{
}

double GradeFormulaDraws::r()
{
    return mRandom.next();
}

int GradeFormulaDraws::R(int from, int to)
{
    return mRandom.getRandomInt(from, to);
}

ThreeNumbersTask GradeFormulaDraws::splitSum(int lowestSum, int highestSum)
{
    const int s = R(lowestSum, highestSum);
    // Starting x at 1 keeps both addends at least 1, so lowestSum must be at least 2 for 1..s-1 to
    // hold a value. For example, s = 5 and x = 2 give 2 + 3 = 5.
    const int x = R(1, s - 1);
    return sum(x, s - x);
}

ThreeNumbersTask GradeFormulaDraws::differenceFrom(int lowestFirst, int highestFirst, int lowestSecond)
{
    const int m = R(lowestFirst, highestFirst);
    // Ending y at m - 1 keeps the difference at least 1. For example, m = 7 and y = 3 give 7 - 3 =
    // 4.
    const int y = R(lowestSecond, m - 1);
    return difference(m, y);
}

ThreeNumbersTask GradeFormulaDraws::sumInEitherOrder(int lowestFirst, int lowestSecond, int highest)
{
    const int p = R(lowestFirst, highest);
    const int q = R(lowestSecond, highest);
    // p and q are drawn before the coin, so the coin only picks the order of two fixed numbers.
    return inOrder(p, q, r(), Operand::PLUS);
}

ThreeNumbersTask GradeFormulaDraws::tableProduct(int k)
{
    const int x = R(1, 10);
    return inOrder(k, x, r(), Operand::MULTIPLY);
}

ThreeNumbersTask GradeFormulaDraws::tableQuotient(int k)
{
    return quotient(k, R(1, 10));
}

ThreeNumbersTask GradeFormulaDraws::quotientUpTo(int highest)
{
    const int d = R(1, highest);
    const int q = R(1, highest);
    return quotient(d, q);
}

ThreeNumbersTask GradeFormulaDraws::productUpTo(int highest)
{
    const int p = R(1, highest);
    const int q = R(1, highest);
    return product(p, q);
}

int GradeFormulaDraws::factorFromListA()
{
    const double coin = r();
    // Draws in [0, 0.2) give 2, [0.2, 0.4) give 3, and so on, up to [0.8, 1), which gives 10.
    return coin < 0.2 ? 2 : coin < 0.4 ? 3 : coin < 0.6 ? 4 : coin < 0.8 ? 5 : 10;
}

int GradeFormulaDraws::factorFromListB()
{
    const double coin = r();
    return coin < 0.25 ? 6 : coin < 0.5 ? 7 : coin < 0.75 ? 8 : 9;
}

int GradeFormulaDraws::factorFromListC()
{
    const double coin = r();
    // The cut points 0.33 and 0.66 give 4 a slightly larger share, 0.34, than 2 or 3.
    return coin < 0.33 ? 2 : coin < 0.66 ? 3 : 4;
}

ThreeNumbersTask GradeFormulaDraws::inOrder(double first, double second, double coin, int sign)
{
    // A coin of exactly 0.5 is not above 0.5, so it swaps the order. Any sign other than MULTIPLY
    // builds a sum.
    const double a = coin > 0.5 ? first : second;
    const double b = coin > 0.5 ? second : first;
    return sign == Operand::MULTIPLY ? product(a, b) : sum(a, b);
}

ThreeNumbersTask GradeFormulaDraws::sum(double a, double b)
{
    return {a, b, a + b, Operand::PLUS};
}

ThreeNumbersTask GradeFormulaDraws::difference(double a, double b)
{
    return {a, b, a - b, Operand::MINUS};
}

ThreeNumbersTask GradeFormulaDraws::product(double a, double b)
{
    return {a, b, a * b, Operand::MULTIPLY};
}

ThreeNumbersTask GradeFormulaDraws::quotient(double divisor, double quotient)
{
    // quotient(4, 3) gives 12 : 4 = 3, so the dividend is always an exact multiple of the divisor.
    return {divisor * quotient, divisor, quotient, Operand::DIVIDE};
}

int GradeFormulaDraws::byRange(int taskRange, std::initializer_list<int> bounds)
{
    const int last = static_cast<int>(bounds.size()) - 1;
    // With bounds {60, 80, 99}, taskRange 5 clamps to 2 and gives 99, and taskRange -1 clamps to 0
    // and gives 60.
    return *(bounds.begin() + std::clamp(taskRange, 0, last));
}
