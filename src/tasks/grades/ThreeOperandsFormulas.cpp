#include "tasks/grades/ThreeOperandsFormulas.h"

#include "tasks/DecimalRounding.h"
#include "tasks/Operand.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The bound of a range index: the first value for range 0, the next for 1,
// and so on; the last value for every range beyond (and below) the list.
int byRange(std::initializer_list<int> bounds, int taskRange)
{
    const int last = static_cast<int>(bounds.size()) - 1;
    return *(bounds.begin() + std::clamp(taskRange, 0, last));
}

ThreeOperandsTask makeTask(double a, double b, double c, int sign)
{
    ThreeOperandsTask task;
    task.a = a;
    task.b = b;
    task.c = c;
    task.sign = sign;
    if (sign == Operand::PLUS) {
        task.result = a + b + c;
    } else if (sign == Operand::MINUS) {
        task.result = a - b - c;
    } else {
        task.result = a * b * c;
    }
    return task;
}

} // namespace

ThreeOperandsFormulas::ThreeOperandsFormulas(RandomSource& random) : mRandom(random)
{
}

bool ThreeOperandsFormulas::serves(int taskMode)
{
    switch (taskMode) {
        case 17:
        case 28:
        case 33:
        case 51:
        case 52:
        case 67:
        case 88:
        case 144:
        case 97:
        case 200:
        case 201:
        case 202:
            return true;
        default:
            return false;
    }
}

std::optional<ThreeOperandsTask> ThreeOperandsFormulas::generate(int taskMode, int taskRange)
{
    switch (taskMode) {
        case 17:
        case 28:
            return wholeNumbers(10, Operand::PLUS);
        case 33:
            return wholeNumbers(byRange({30, 50, 99}, taskRange), Operand::PLUS);
        case 51:
            return wholeNumbers(byRange({30, 50, 70, 99}, taskRange), Operand::PLUS);
        case 52:
            return wholeNumbers(byRange({200, 300, 500, 999}, taskRange), Operand::PLUS);
        case 67:
            return wholeNumbers(9, Operand::MULTIPLY);
        case 97:
            return wholeNumbers(10, Operand::MULTIPLY);
        case 88:
        case 144:
            return decimalSum(taskMode, taskRange);
        case 200:
        case 201:
        case 202:
            return signedNumbers(taskMode, taskRange);
        default:
            return std::nullopt;
    }
}

double ThreeOperandsFormulas::r()
{
    return mRandom.next();
}

int ThreeOperandsFormulas::R(int from, int to)
{
    return mRandom.getRandomInt(from, to);
}

ThreeOperandsTask ThreeOperandsFormulas::wholeNumbers(int bound, int sign)
{
    const int a = R(1, bound);
    const int b = R(1, bound);
    const int c = R(1, bound);
    return makeTask(a, b, c, sign);
}

// The sum is computed from the unrounded numbers and then rounded like the
// numbers themselves, so that it equals the rounded value of a written
// answer (0.1 + 0.2 + 0.3 is stored as 0.6).
ThreeOperandsTask ThreeOperandsFormulas::decimalSum(int taskMode, int taskRange)
{
    const double a = decimal(taskMode, taskRange);
    const double b = decimal(taskMode, taskRange);
    const double c = decimal(taskMode, taskRange);
    ThreeOperandsTask task = makeTask(a, b, c, Operand::PLUS);
    task.a = DecimalRounding::toSixDecimals(task.a);
    task.b = DecimalRounding::toSixDecimals(task.b);
    task.c = DecimalRounding::toSixDecimals(task.c);
    task.result = DecimalRounding::toSixDecimals(task.result);
    return task;
}

// A whole part 0..9 and tenths 0.1..0.9 (range 0) or hundredths 0.01..0.99;
// mode 88 also draws 1.00, which makes the number whole (1..10).
double ThreeOperandsFormulas::decimal(int taskMode, int taskRange)
{
    const int whole = R(0, 9);
    if (taskRange <= 0) {
        return whole + R(1, 9) / 10.0;
    }
    return whole + R(1, taskMode == 88 ? 100 : 99) / 100.0;
}

// Three magnitudes, then a sign each: the first negative with 1/2; the
// second with 1/2 after a negative first number, else 7/10; the third with
// 6/10 after a negative second number, else with the second's threshold.
ThreeOperandsTask ThreeOperandsFormulas::signedNumbers(int taskMode, int taskRange)
{
    const int bound = taskMode == 202 ? byRange({10, 20}, taskRange) : byRange({10, 20, 100}, taskRange);
    const int m1 = R(1, bound);
    const int m2 = R(1, bound);
    const int m3 = R(1, bound);
    const double a = r() < 0.5 ? -m1 : m1;
    const double t = a < 0 ? 0.5 : 0.7;
    const double b = r() < t ? -m2 : m2;
    const double u = b < 0 ? 0.6 : t;
    const double c = r() < u ? -m3 : m3;
    const int sign = taskMode == 200 ? Operand::PLUS : taskMode == 201 ? Operand::MINUS : Operand::MULTIPLY;
    return makeTask(a, b, c, sign);
}
