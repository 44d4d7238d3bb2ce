#include "tasks/Fraction.h"

#include "platform/Logger.h"
#include "tasks/DecimalRounding.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>

namespace {

// Intermediate results are rounded to this many decimals so that the float
// error of a product or sum does not make two equal values differ.
constexpr int kFractionDecimals = 12;

double r(double value)
{
    return DecimalRounding::toDecimals(value, kFractionDecimals);
}

double denominatorOrOne(double valueBottom)
{
    return valueBottom == 0 ? 1 : valueBottom;
}

} // namespace

int Fraction::asInteger(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
    return static_cast<std::int32_t>(bits);
}

Fraction::Fraction(double valueTop, double valueBottom, double valueLeft)
{
    setFration(valueTop, valueBottom, valueLeft);
}

void Fraction::setFration(double valueTop, double valueBottom, double valueLeft)
{
    mValueTop = valueTop;
    mValueBottom = denominatorOrOne(valueBottom);
    mValueLeft = valueLeft;
}

void Fraction::setFrationCalcLeft(double valueTop, double valueBottom)
{
    setFration(valueTop, valueBottom, 0);
    calcLeft();
}

bool Fraction::compareExact(double valueTop, double valueBottom, double valueLeft) const
{
    return mValueTop == valueTop && mValueBottom == valueBottom && mValueLeft == valueLeft;
}

// Cross-multiplied, so neither side is divided and no form is preferred.
bool Fraction::compare(double valueTop, double valueBottom, double valueLeft) const
{
    if (valueBottom == 0) {
        return false;
    }
    const double a = r(improperNumerator() * valueBottom);
    const double b = r((valueBottom * valueLeft + valueTop) * mValueBottom);
    return a == b;
}

// The greatest common divisor is the first of T, T − 1, ..., 2 that divides
// both; the Euclidean algorithm finds the same one without trying them all.
void Fraction::reduceFractionAsInteger()
{
    const std::int64_t top = asInteger(mValueTop);
    const std::int64_t bottom = asInteger(mValueBottom);
    if (top < 2) {
        return;
    }
    const std::int64_t divisor = std::gcd(top, bottom);
    if (divisor < 2) {
        return;
    }
    setFration(static_cast<double>(top / divisor), static_cast<double>(bottom / divisor), mValueLeft);
}

void Fraction::calcLeft()
{
    if (!(mValueBottom <= mValueTop)) {
        return;
    }
    mValueLeft = r(asInteger(mValueTop / mValueBottom));
    mValueTop = r(mValueTop - mValueLeft * mValueBottom);
}

void Fraction::multiplyAsInteger(int value)
{
    mValueTop = static_cast<double>(value) * asInteger(mValueTop);
    mValueBottom = static_cast<double>(value) * asInteger(mValueBottom);
    mValueLeft = static_cast<double>(value) * asInteger(mValueLeft);
}

double Fraction::value() const
{
    return mValueLeft + mValueTop / mValueBottom;
}

double Fraction::improperNumerator() const
{
    return mValueTop + mValueLeft * mValueBottom;
}

Fraction Fraction::add(const Fraction& f1, const Fraction& f2, bool preserveDenominator)
{
    return addOrSubtract(f1, f2, 1, preserveDenominator);
}

Fraction Fraction::subtract(const Fraction& f1, const Fraction& f2, bool preserveDenominator)
{
    return addOrSubtract(f1, f2, -1, preserveDenominator);
}

// Over the product of the denominators; the whole part is taken out before
// the reduction, so 1/4 + 3/4 is 1 0/16 and a numerator of 0 stays as it is.
Fraction Fraction::addOrSubtract(const Fraction& f1, const Fraction& f2, double sign, bool preserveDenominator)
{
    const double b1 = f1.mValueBottom;
    const double b2 = f2.mValueBottom;
    const bool preserve = preserveDenominator && b1 == b2;
    const double p1 = r(f1.improperNumerator());
    const double p2 = r(f2.improperNumerator());
    double top = r(p1 * b2 + sign * p2 * b1);
    double bottom = r(b1 * b2);
    double left = 0;
    if (top >= bottom) {
        left = r(asInteger(top / bottom));
        top = r(top - bottom * left);
    }
    if (preserve) {
        top = r(top / b1);
        bottom = r(bottom / b1);
    }
    Fraction result(top, bottom, left);
    if (!preserve) {
        result.reduceFractionAsInteger();
    }
    return result;
}

Fraction Fraction::multiply(const Fraction& f1, const Fraction& f2)
{
    return Fraction(r(r(f1.improperNumerator()) * r(f2.improperNumerator())), r(f1.mValueBottom * f2.mValueBottom));
}

Fraction Fraction::divide(const Fraction& f1, const Fraction& f2)
{
    const double divisor = r(f2.improperNumerator());
    if (divisor == 0) {
        return refusedDivision("divide");
    }
    return Fraction(r(r(f1.improperNumerator()) * f2.mValueBottom), r(divisor * f1.mValueBottom));
}

Fraction Fraction::multiplyByInteger(const Fraction& f1, double mutiplyBy)
{
    return Fraction(r(f1.improperNumerator() * mutiplyBy), f1.mValueBottom);
}

Fraction Fraction::divideByInteger(const Fraction& f1, double divideBy)
{
    if (divideBy == 0) {
        return refusedDivision("divideByInteger");
    }
    return Fraction(r(f1.improperNumerator()), r(f1.mValueBottom * divideBy));
}

Fraction Fraction::divideIntegerByFraction(double intNum, const Fraction& f1)
{
    const double divisor = r(f1.improperNumerator());
    if (divisor == 0) {
        return refusedDivision("divideIntegerByFraction");
    }
    return Fraction(r(f1.mValueBottom * intNum), divisor);
}

// A zero divisor would end up as a denominator of 0, which the constructor
// turns into 1: the quotient would silently become a plausible wrong value.
Fraction Fraction::refusedDivision(const char* operation)
{
    Logger::error(std::string("Fraction::") + operation + ": division by a value of 0 refused");
    assert(!"Fraction: division by a value of 0");
    return Fraction(std::numeric_limits<double>::quiet_NaN());
}
