#include "tasks/ThreeNumbersFormulas.h"

#include "tasks/DecimalRounding.h"
#include "tasks/Operand.h"

#include <algorithm>
#include <cmath>

namespace {

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

// M3: the largest three-digit dividend by range index.
int threeDigitBound(int taskRange)
{
    switch (taskRange) {
        case 1:
            return 500;
        case 2:
            return 700;
        case 3:
            return 999;
        default:
            return 300;
    }
}

// M4: the largest four-digit dividend by range index.
int fourDigitBound(int taskRange)
{
    switch (taskRange) {
        case 1:
            return 5000;
        case 2:
            return 7000;
        case 3:
            return 9999;
        default:
            return 3000;
    }
}

// a, b and c each rounded to six decimals, in this order, c having been
// computed from the unrounded a and b.
ThreeNumbersTask roundedToSixDecimals(ThreeNumbersTask task)
{
    task.a = DecimalRounding::toSixDecimals(task.a);
    task.b = DecimalRounding::toSixDecimals(task.b);
    task.c = DecimalRounding::toSixDecimals(task.c);
    return task;
}

ThreeNumbersTask makeTask(double a, double b, double c, int sign, int taskType = -1)
{
    ThreeNumbersTask task;
    task.a = a;
    task.b = b;
    task.c = c;
    task.sign = sign;
    task.taskType = taskType;
    return task;
}

} // namespace

ThreeNumbersFormulas::ThreeNumbersFormulas(RandomSource& random) : mRandom(random)
{
}

bool ThreeNumbersFormulas::serves(int taskMode)
{
    return between(taskMode, 125, 131) || taskMode == 142 || taskMode == 143 || between(taskMode, 150, 157) ||
           taskMode == 180 || taskMode == 181 || taskMode == 183 || taskMode == 184 || between(taskMode, 196, 199) ||
           between(taskMode, 215, 282);
}

std::optional<ThreeNumbersTask> ThreeNumbersFormulas::generate(int taskMode, int taskRange, int rangeValue)
{
    if (between(taskMode, 215, 232)) {
        return sumOrDifferenceInRange(taskMode, rangeValue);
    }
    if (between(taskMode, 233, 256) || between(taskMode, 263, 282)) {
        return multiplicationTable(taskMode, taskRange);
    }
    if (between(taskMode, 257, 262)) {
        return mixedTable(taskMode, taskRange);
    }
    if (between(taskMode, 125, 131)) {
        return wholeDivision(taskMode, taskRange);
    }
    switch (taskMode) {
        case 142:
        case 143:
        case 150:
        case 151:
        case 180:
        case 181:
            return decimalSumOrDifference(taskMode, taskRange);
        case 152:
        case 183:
            return powerOfTenProduct();
        case 153:
            return decimalTimesDigit(taskRange);
        case 154:
            return decimalTimesDecimal(taskRange);
        case 155:
        case 184:
            return powerOfTenQuotient();
        case 156:
            return decimalQuotient();
        case 157:
            return evenDecimalQuotient(taskRange);
        case 196:
        case 197:
        case 198:
            return negativeNumbers(taskMode, taskRange);
        case 199:
            return negativeQuotient(taskRange);
        default:
            return std::nullopt;
    }
}

double ThreeNumbersFormulas::r()
{
    return mRandom.next();
}

int ThreeNumbersFormulas::R(int from, int to)
{
    return mRandom.getRandomInt(from, to);
}

// 215..232: addition (first three modes of each six) or subtraction, the sum
// or the minuend uniform over 2..V, the asked place fixed by the mode.
ThreeNumbersTask ThreeNumbersFormulas::sumOrDifferenceInRange(int taskMode, int rangeValue)
{
    const int step = (taskMode - 215) % 6;
    const int askedPlace = step % 3;
    const int first = static_cast<int>(r() * (rangeValue - 1) + 2);
    const int second = static_cast<int>(r() * (first - 1) + 1);
    if (step < 3) {
        return makeTask(second, first - second, first, Operand::PLUS, askedPlace);
    }
    return makeTask(first, second, first - second, Operand::MINUS, askedPlace);
}

// 233..256 and 263..282: one fixed factor f, one drawn factor k.
ThreeNumbersTask ThreeNumbersFormulas::multiplicationTable(int taskMode, int taskRange)
{
    const bool upToTwelve = taskMode <= 256 && taskRange != 0;
    const int k = upToTwelve ? R(1, 12) : R(1, 10);
    int a = k;
    int b = k;
    if (between(taskMode, 233, 244)) {
        a = taskMode - 232;
    } else if (between(taskMode, 245, 256)) {
        b = taskMode - 244;
    } else if (between(taskMode, 263, 272)) {
        a = taskMode - 262;
    } else {
        b = taskMode - 272;
    }
    return makeTask(a, b, static_cast<double>(a) * b, Operand::MULTIPLY);
}

// 257..262: x and y with a product of at most 50 (range index 0) or 100.
ThreeNumbersTask ThreeNumbersFormulas::mixedTable(int taskMode, int taskRange)
{
    const double r1 = r();
    int x = 0;
    int H = 0;
    if (taskRange == 0) {
        x = r1 > 0.9 ? R(1, 25) : (r1 > 0.7 ? R(2, 16) : R(3, 12));
        H = 50 / x;
    } else {
        x = r1 > 0.9 ? R(1, 50) : (r1 > 0.7 ? R(2, 33) : R(3, 25));
        H = 100 / x;
    }
    const double r2 = r();
    int y = 0;
    if (H < 4) {
        y = r2 > 0.8 ? R(1, H) : R(2, H);
    } else {
        y = r2 > 0.8 ? R(2, H) : R(3, H);
    }
    const double r3 = r();
    const int first = r3 <= 0.5 ? y : x;
    const int second = r3 <= 0.5 ? x : y;
    const double product = static_cast<double>(x) * y;
    if (taskMode <= 259) {
        return makeTask(first, second, product, Operand::MULTIPLY, taskMode - 257);
    }
    return makeTask(product, second, first, Operand::DIVIDE, taskMode - 260);
}

// 125..131: a = b * c, so the division comes out even.
ThreeNumbersTask ThreeNumbersFormulas::wholeDivision(int taskMode, int taskRange)
{
    int b = 0;
    int c = 0;
    switch (taskMode) {
        case 125:
            b = R(1, 12);
            c = R(1, 12);
            break;
        case 126: {
            const double r1 = r();
            b = r1 < 0.4 ? R(1, 9) : R(2, 9);
            c = R(static_cast<int>(10.0 / b + 1), static_cast<int>(99.0 / b));
            break;
        }
        case 127:
        case 129: {
            const double r1 = r();
            b = r1 < 0.2 ? R(1, 9) : R(2, 9);
            const double low = taskMode == 127 ? 100.0 : 1000.0;
            const double high = taskMode == 127 ? threeDigitBound(taskRange) : fourDigitBound(taskRange);
            c = R(static_cast<int>(low / b + 1), static_cast<int>(high / b));
            break;
        }
        case 128:
        case 130: {
            b = R(10, 99);
            const double low = taskMode == 128 ? 100.0 : 1000.0;
            const double high = taskMode == 128 ? threeDigitBound(taskRange) : fourDigitBound(taskRange);
            c = R(static_cast<int>(low / b + 1), static_cast<int>(high / b));
            break;
        }
        default: { // 131: k tens, hundreds or thousands divided by 1..12
            const int k = R(1, 12);
            const double r1 = r();
            c = r1 < 0.3 ? 10 * k : (r1 < 0.66 ? 100 * k : 1000 * k);
            b = R(1, 12);
            break;
        }
    }
    return makeTask(static_cast<double>(b) * c, b, c, Operand::DIVIDE);
}

// 142, 150, 180 (sums) and 143, 151, 181 (differences) of decimals with two
// or three decimals; a difference never borrows across the separator.
ThreeNumbersTask ThreeNumbersFormulas::decimalSumOrDifference(int taskMode, int taskRange)
{
    const bool sum = taskMode == 142 || taskMode == 150 || taskMode == 180;
    const bool wideWhole = (taskMode == 180 || taskMode == 181) && taskRange != 0;
    const int maxWhole = wideWhole ? 99 : 9;
    const int maxFraction = taskRange == 0 ? 99 : 999;
    const double denominator = taskRange == 0 ? 100.0 : 1000.0;
    if (sum) {
        const double a = decimalWithFraction(maxWhole, maxFraction, denominator);
        const double b = decimalWithFraction(maxWhole, maxFraction, denominator);
        return roundedToSixDecimals(makeTask(a, b, a + b, Operand::PLUS));
    }
    const int i = R(0, maxWhole);
    const int f = R(2, maxFraction);
    const double a = i + f / denominator;
    const int bWhole = R(0, i);
    const int bFraction = R(1, f - 1);
    const double b = bWhole + bFraction / denominator;
    return roundedToSixDecimals(makeTask(a, b, a - b, Operand::MINUS));
}

// 152, 183: a decimal times 10, 100, 1000 or 10000.
ThreeNumbersTask ThreeNumbersFormulas::powerOfTenProduct()
{
    const int n = adjustedPowerOfTenDraw();
    const double r2 = r();
    const double r3 = r();
    double b = 0.0;
    double divisor = 0.0;
    if (r2 < 0.2) {
        b = 10;
        divisor = r3 < 0.1 ? 10 : (r3 < 0.4 ? 100 : (r3 < 0.7 ? 1000 : 10000));
    } else if (r2 < 0.5) {
        b = 100;
        divisor = r3 < 0.2 ? 100 : (r3 < 0.6 ? 1000 : 10000);
    } else if (r2 < 0.75) {
        b = 1000;
        divisor = r3 < 0.2 ? 1000 : (r3 < 0.6 ? 10000 : 100000);
    } else {
        b = 10000;
        divisor = r3 < 0.5 ? 10000 : 100000;
    }
    const double a = n / divisor;
    return roundedToSixDecimals(makeTask(a, b, a * b, Operand::MULTIPLY));
}

// 153: a decimal times a digit, the digit 1 made rarer.
ThreeNumbersTask ThreeNumbersFormulas::decimalTimesDigit(int taskRange)
{
    const double a = taskRange == 0 ? decimalWithFraction(9, 9, 10.0) : decimalWithFraction(9, 99, 100.0);
    int b = R(1, 9);
    if (b == 1) {
        const double r1 = r();
        if (r1 > 0.25) {
            b = R(1, 9);
        }
    }
    return roundedToSixDecimals(makeTask(a, b, a * b, Operand::MULTIPLY));
}

// 154: two decimals with one or two decimals each.
ThreeNumbersTask ThreeNumbersFormulas::decimalTimesDecimal(int taskRange)
{
    const int maxFraction = taskRange == 0 ? 9 : 99;
    const double denominator = taskRange == 0 ? 10.0 : 100.0;
    const double a = decimalWithFraction(9, maxFraction, denominator);
    const double b = decimalWithFraction(9, maxFraction, denominator);
    return roundedToSixDecimals(makeTask(a, b, a * b, Operand::MULTIPLY));
}

// 155, 184: a decimal divided by 10, 100, 1000 or 10000.
ThreeNumbersTask ThreeNumbersFormulas::powerOfTenQuotient()
{
    const int n = adjustedPowerOfTenDraw();
    const double r2 = r();
    double b = 0.0;
    double divisor = 0.0;
    if (r2 < 0.2) {
        b = 10;
        const double r3 = r();
        divisor = r3 < 0.2 ? 10 : (r3 < 0.5 ? 100 : (r3 < 0.8 ? 1000 : 10000));
    } else if (r2 < 0.5) {
        b = 100;
        const double r3 = r();
        divisor = r3 < 0.33 ? 10 : (r3 < 0.7 ? 100 : 1000);
    } else if (r2 < 0.8) {
        b = 1000;
        divisor = 100;
    } else {
        b = 10000;
        divisor = 10;
    }
    const double a = n / divisor;
    return roundedToSixDecimals(makeTask(a, b, a / b, Operand::DIVIDE));
}

// 156: a quotient with one or two decimals; a and b are scaled up together
// until the dividend is whole (or at least has fewer decimals).
ThreeNumbersTask ThreeNumbersFormulas::decimalQuotient()
{
    const int n = adjustedDraw(2, 20);
    double b = R(2, 20);
    const double r1 = r();
    const double c = (r1 < 0.7 || b > 12) ? n / 10.0 : n / 100.0;
    double a = DecimalRounding::toSixDecimals(b * c);
    if (a != std::trunc(a)) {
        const double r2 = r();
        const double factor = (r2 < 0.7 || b > 12) ? 10.0 : 100.0;
        a *= factor;
        b *= factor;
    }
    return roundedToSixDecimals(makeTask(a, b, c, Operand::DIVIDE));
}

// 157: decimals that divide evenly.
ThreeNumbersTask ThreeNumbersFormulas::evenDecimalQuotient(int taskRange)
{
    if (taskRange == 0) {
        const double c = adjustedDraw(2, 20);
        const double b = R(2, static_cast<int>(99 / c));
        const double a = c * b / 10;
        return roundedToSixDecimals(makeTask(a, b / 10, c, Operand::DIVIDE));
    }
    double c = adjustedDraw(2, 30);
    double b = R(2, static_cast<int>(999 / c));
    const double a = c * b / 100;
    if (b >= 100) {
        b = b / 100;
    } else {
        b = b / 10;
        c = c / 10;
    }
    return roundedToSixDecimals(makeTask(a, b, c, Operand::DIVIDE));
}

// 196, 197, 198: the sum, difference or product of two signed whole numbers.
ThreeNumbersTask ThreeNumbersFormulas::negativeNumbers(int taskMode, int taskRange)
{
    static const int kSumBounds[] = {10, 20, 100, 1000};
    static const int kProductBounds[] = {10, 20, 50, 100};
    const int index = std::clamp(taskRange, 0, 3);
    const int V = taskMode == 198 ? kProductBounds[index] : kSumBounds[index];
    double a = R(1, V);
    double b = R(1, V);
    applySigns(a, b);
    if (taskMode == 196) {
        return makeTask(a, b, a + b, Operand::PLUS);
    }
    if (taskMode == 197) {
        return makeTask(a, b, a - b, Operand::MINUS);
    }
    return makeTask(a, b, a * b, Operand::MULTIPLY);
}

// 199: a signed division with a whole quotient.
ThreeNumbersTask ThreeNumbersFormulas::negativeQuotient(int taskRange)
{
    const double r1 = r();
    int d = 0;
    int H = 0;
    if (taskRange == 0) {
        d = r1 < 0.6 ? R(2, 5) : R(1, 10);
        H = 20 / d;
    } else if (taskRange == 1) {
        d = r1 < 0.6 ? R(2, 20) : R(1, 50);
        H = 100 / d;
    } else {
        d = r1 < 0.6 ? R(2, 100) : R(1, 500);
        H = 1000 / d;
    }
    const double r2 = r();
    const int q = r2 < 0.6 ? R(2, H) : R(1, H);
    double a = static_cast<double>(d) * q;
    double b = d;
    applySigns(a, b);
    return makeTask(a, b, a / b, Operand::DIVIDE);
}

// R(0, maxWhole) + R(1, maxFraction) / denominator, the whole part drawn first.
double ThreeNumbersFormulas::decimalWithFraction(int maxWhole, int maxFraction, double denominator)
{
    const int whole = R(0, maxWhole);
    const int fraction = R(1, maxFraction);
    return whole + fraction / denominator;
}

// n': a draw that never ends in the digit 0 (a multiple of 10 becomes n + 1),
// so the decimal made from it has no trailing zero.
int ThreeNumbersFormulas::adjustedDraw(int from, int to)
{
    const int n = R(from, to);
    return n % 10 == 0 ? n + 1 : n;
}

// The n of the modes 152 to 155: up to five digits half of the time, else up
// to four.
int ThreeNumbersFormulas::adjustedPowerOfTenDraw()
{
    const double r1 = r();
    return r1 >= 0.5 ? adjustedDraw(1, 99999) : adjustedDraw(1, 9999);
}

// The first number is negated half of the time; the second is negated half
// of the time after a negative first one, 70 % of the time after a positive.
void ThreeNumbersFormulas::applySigns(double& first, double& second)
{
    const double r1 = r();
    double threshold = 0.7;
    if (r1 < 0.5) {
        first = -first;
        threshold = 0.5;
    }
    const double r2 = r();
    if (r2 < threshold) {
        second = -second;
    }
}
