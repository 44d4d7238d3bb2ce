/*
 * Pins the exact parts Fraction gives, not just its values, for construction, reduction, taking
 * out the whole part, arithmetic, comparison, refusal of a zero divisor and conversion to
 * integers. Each helper applies one in-place operation to a copy and returns it, so each table
 * case is a single expression. On failure the table tests print the actual whole part, numerator
 * and denominator.
 */
#include "tasks/Fraction.h"

#include "platform/Logger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The parts are in the order compareExact takes them: numerator, denominator, whole part.
struct Parts {
    double top, bottom, left;
};

Fraction reduced(Fraction f)
{
    f.reduceFractionAsInteger();
    return f;
}

Fraction withWholePartTakenOut(Fraction f)
{
    f.calcLeft();
    return f;
}

Fraction multipliedAsInteger(Fraction f, int by)
{
    f.multiplyAsInteger(by);
    return f;
}

// Starts from 5 1/2, so the cases show that setFrationCalcLeft replaces every part, the whole part
// 5 included, instead of adding to it.
Fraction setCalcLeft(double top, double bottom)
{
    Fraction f(1, 2, 5);
    f.setFrationCalcLeft(top, bottom);
    return f;
}

} // namespace

// Every result is compared part by part: the callers build repeat keys and
// draw the parts from these exact numbers.
TEST(FractionTest, OperationsGiveTheseExactParts)
{
    const Fraction quarter(1, 4), threeQuarters(3, 4), half(1, 2), third(1, 3);
    // Unless preserving, sums and differences come out over the product of the denominators. So
    // 1/4 + 3/4 gives 1 0/16 and 1/4 − 3/4 gives −8/16, both left unreduced because the numerator
    // is zero or negative, and 2 1/3 − 1/3 gives 2 0/9. 3/4 + 3/4 gives 1 1/2, but 1 2/4 when
    // preserving.
    const struct {
        const char* what;
        Fraction result;
        // Products and quotients stay improper and unreduced, with whole part 0. For example, 2
        // 1/3 × 4 is 7/3 × 4 = 28/3, 1/2 ÷ 1/4 is (1 × 4)/(2 × 1) = 4/2, and 6 ÷ 2/3 is 18/2.
        Parts expected;
    } cases[] = {
        {"a denominator of 0 becomes 1", Fraction(3, 0), {3, 1, 0}},
        {"no arguments", Fraction(), {0, 1, 0}},
        {"setFrationCalcLeft with 7 over 0", setCalcLeft(7, 0), {0, 1, 7}},
        {"setFrationCalcLeft of a proper fraction keeps whole part 0", setCalcLeft(2, 3), {2, 3, 0}},
        // Reduction.
        {"18/2 reduced", reduced(Fraction(18, 2)), {9, 1, 0}},
        {"6/8 reduced", reduced(Fraction(6, 8)), {3, 4, 0}},
        {"3/6 reduced", reduced(Fraction(3, 6)), {1, 2, 0}},
        {"2 4/6 reduced keeps the whole part", reduced(Fraction(4, 6, 2)), {2, 3, 2}},
        {"0/5 stays", reduced(Fraction(0, 5)), {0, 5, 0}},
        {"1/5 stays", reduced(Fraction(1, 5)), {1, 5, 0}},
        {"-8/16 stays", reduced(Fraction(-8, 16)), {-8, 16, 0}},
        {"7/13 stays", reduced(Fraction(7, 13)), {7, 13, 0}},
        {"a large numerator", reduced(Fraction(99990, 99999)), {11110, 11111, 0}},
        {"2.5/4 is reduced as 2/4", reduced(Fraction(2.5, 4)), {1, 2, 0}},
        {"2.5/7 has no common divisor and keeps its decimals", reduced(Fraction(2.5, 7)), {2.5, 7, 0}},
        // Mixed numbers.
        {"calcLeft of 7/3", withWholePartTakenOut(Fraction(7, 3)), {1, 3, 2}},
        {"calcLeft of 6/3 is a whole number", withWholePartTakenOut(Fraction(6, 3)), {0, 3, 2}},
        {"calcLeft of 2/3 changes nothing", withWholePartTakenOut(Fraction(2, 3)), {2, 3, 0}},
        {"calcLeft sets the whole part, it does not add to it", withWholePartTakenOut(Fraction(7, 3, 4)), {1, 3, 2}},
        {"multiplyAsInteger 2/5 by 3", multipliedAsInteger(Fraction(2, 5), 3), {6, 15, 0}},
        {"multiplyAsInteger 1 1/2 by 3", multipliedAsInteger(Fraction(1, 2, 1), 3), {3, 6, 3}},
        // Sums and differences.
        {"1/4 + 3/4 preserving", Fraction::add(quarter, threeQuarters, true), {0, 4, 1}},
        {"1/4 + 3/4: a numerator of 0 is not reduced", Fraction::add(quarter, threeQuarters), {0, 16, 1}},
        {"1/2 + 1/3", Fraction::add(half, third), {5, 6, 0}},
        {"1/2 + 1/3: other denominators cannot be preserved", Fraction::add(half, third, true), {5, 6, 0}},
        {"3/4 + 3/4 preserving", Fraction::add(threeQuarters, threeQuarters, true), {2, 4, 1}},
        {"3/4 + 3/4", Fraction::add(threeQuarters, threeQuarters), {1, 2, 1}},
        {"1 1/2 + 2 2/3", Fraction::add(Fraction(1, 2, 1), Fraction(2, 3, 2)), {1, 6, 4}},
        {"1/4 - 3/4 preserving", Fraction::subtract(quarter, threeQuarters, true), {-2, 4, 0}},
        {"1/4 - 3/4: a negative numerator is not reduced", Fraction::subtract(quarter, threeQuarters), {-8, 16, 0}},
        {"2 1/3 - 1/3: a whole result", Fraction::subtract(Fraction(1, 3, 2), third), {0, 9, 2}},
        // Products and quotients: improper, unreduced, whole part 0.
        {"2/3 × 3/4", Fraction::multiply(Fraction(2, 3), threeQuarters), {6, 12, 0}},
        {"1 1/2 × 1/3", Fraction::multiply(Fraction(1, 2, 1), third), {3, 6, 0}},
        {"1/2 ÷ 1/4", Fraction::divide(half, quarter), {4, 2, 0}},
        {"-1/2 ÷ 1/4", Fraction::divide(Fraction(-1, 2), quarter), {-4, 2, 0}},
        {"2 1/3 × 4", Fraction::multiplyByInteger(Fraction(1, 3, 2), 4), {28, 3, 0}},
        {"1 2/3 ÷ 4", Fraction::divideByInteger(Fraction(2, 3, 1), 4), {5, 12, 0}},
        {"6 ÷ 2/3", Fraction::divideIntegerByFraction(6, Fraction(2, 3)), {18, 2, 0}},
        // Tenths and hundredths: twelve-decimal rounding removes the float error.
        {"0.1/1 × 3", Fraction::multiplyByInteger(Fraction(0.1, 1), 3), {0.3, 1, 0}},
        {"0.1/1 + 0.2/1", Fraction::add(Fraction(0.1, 1), Fraction(0.2, 1), true), {0.3, 1, 0}},
        {"0.07/1 × 0.3/1", Fraction::multiply(Fraction(0.07, 1), Fraction(0.3, 1)), {0.021, 1, 0}},
        {"1.1/1 ÷ 0.1/1", Fraction::divide(Fraction(1.1, 1), Fraction(0.1, 1)), {1.1, 0.1, 0}},
    };
    // compareExact requires the same parts, so 1/2 where 2/4 is expected fails. The message gives
    // the parts as whole part, then numerator/denominator.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.result.compareExact(c.expected.top, c.expected.bottom, c.expected.left))
            << c.what << ": got " << c.result.mValueLeft << " " << c.result.mValueTop << "/" << c.result.mValueBottom;
    }
}

TEST(FractionTest, CompareIsByValueCompareExactByParts)
{
    // Value equality ignores form. 28/3 equals 9 1/3 because 9 × 3 + 1 = 28, and 2 7/100 equals
    // the whole part 2.07 on its own, yet neither pair has equal parts.
    const struct {
        Fraction f;
        Parts other;
        // Fraction(3, 0) is stored as 3/1, so that case tests a denominator of 0 on the other side
        // only.
        bool equalValue, equalParts;
    } cases[] = {
        {Fraction(2, 4), {1, 2, 0}, true, false},
        {Fraction(5, 3), {2, 3, 1}, true, false},    // improper against mixed
        {Fraction(2, 3, 1), {5, 3, 0}, true, false}, // mixed against improper
        {Fraction(0, 3, 2), {0, 1, 2}, true, false}, // a whole-number answer as a whole part only
        {Fraction(0, 1, 2), {0, 7, 2}, true, false}, // 0 2/1 and 2 0/7
        {Fraction(28, 3), {1, 3, 9}, true, false},
        {Fraction(3, 0), {3, 0, 0}, false, false}, // the other side's denominator 0: never equal
        {Fraction(1, 2), {1, 3, 0}, false, false},
        {Fraction(1, 2), {1, 2, 0}, true, true},
        {Fraction(-8, 16), {-1, 2, 0}, true, false},
        {Fraction(0.3, 1), {3, 10, 0}, true, false}, // tenths written as decimals
        {Fraction(7, 100, 2), {0, 1, 2.07}, true, false},
    };
    for (const auto& c : cases) {
        const auto& o = c.other;
        EXPECT_EQ(c.f.compare(o.top, o.bottom, o.left), c.equalValue)
            << c.f.mValueLeft << " " << c.f.mValueTop << "/" << c.f.mValueBottom << " vs " << o.left << " " << o.top
            << "/" << o.bottom;
        EXPECT_EQ(c.f.compareExact(o.top, o.bottom, o.left), c.equalParts);
    }
    // value() must match the literal 2.07 with ==, so 2 + 7/100 must come out without float error.
    EXPECT_EQ(Fraction(7, 100, 2).value(), 2.07);
}

// A zero divisor must not become a denominator of 1 and with it a plausible
// wrong result.
TEST(FractionTest, DivisionByAValueOfZeroIsRefused)
{
    const Fraction zero(0, 5);
    // Every part is nonzero but the value is 0, so the refusal has to go by value.
    const Fraction zeroAsMixed(-3, 3, 1); // 1 − 3/3
    // In debug builds each call must abort with this message; in NDEBUG builds EXPECT_DEBUG_DEATH
    // only runs it.
    EXPECT_DEBUG_DEATH(Fraction::divide(Fraction(1, 2), zero), "division by a value of 0");
    EXPECT_DEBUG_DEATH(Fraction::divide(Fraction(1, 2), zeroAsMixed), "division by a value of 0");
    EXPECT_DEBUG_DEATH(Fraction::divideIntegerByFraction(6, zero), "division by a value of 0");
    EXPECT_DEBUG_DEATH(Fraction::divideByInteger(Fraction(1, 2), 0), "division by a value of 0");
#ifdef NDEBUG
    std::vector<std::string> errors;
    // The sink is installed after the four calls above, which also ran in NDEBUG builds. So only
    // the one division below is counted, and only its Error lines.
    Logger::setSink([&](Logger::Level level, const std::string& line) {
        if (level == Logger::Level::Error)
            errors.push_back(line);
    });
    const Fraction refused = Fraction::divide(Fraction(1, 2), zero);
    // The lambda refers to the local errors vector, so the sink is cleared before any check and
    // before the vector goes out of scope.
    Logger::setSink({});
    // The refused division has a NaN value, which compare matches with neither 0 nor 1.
    EXPECT_TRUE(std::isnan(refused.value()));
    EXPECT_FALSE(refused.compare(0, 1, 0));
    EXPECT_FALSE(refused.compare(1, 1, 0));
    EXPECT_EQ(errors.size(), 1u);
#endif
    // A dividend of 0 is fine.
    EXPECT_TRUE(Fraction::divide(zero, Fraction(1, 2)).compareExact(0, 5, 0));
}

TEST(FractionTest, IntegerConversionTruncatesWrapsAndNeverFails)
{
    // Truncates toward zero, then wraps into the 32-bit signed range: 2^32 + 5 gives 5 and 2^31
    // gives −2^31. NaN and −infinity give 0.
    EXPECT_EQ(Fraction::asInteger(2.9), 2);
    EXPECT_EQ(Fraction::asInteger(-2.9), -2);
    EXPECT_EQ(Fraction::asInteger(4294967296.0 + 5), 5);
    EXPECT_EQ(Fraction::asInteger(2147483648.0), -2147483648);
    EXPECT_EQ(Fraction::asInteger(NAN), 0);
    EXPECT_EQ(Fraction::asInteger(-INFINITY), 0);
}
