/*
 * Generates rounding tasks. Each draw gives the shown decimal as an integer of digits with a
 * decimal count, and the rounding is done on that integer. Both the shown number and the expected
 * result are then stored as six-decimal doubles, and the shown number is the key handed to
 * generateUntilNew.
 */
#include "tasks/NumNumManager.h"

#include "tasks/DecimalRounding.h"
#include "tasks/NumNumRenderer.h"

#include <cmath>

namespace {

// Computes 10 to the exponent by repeated multiplication; an exponent of 0 or less gives 1.
long long powerOfTen(int exponent)
{
    long long power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// A last decimal of 0 would show fewer decimals than drawn: 12.30 becomes
// 12.31.
int withoutTrailingZero(int digits)
{
    return digits % 10 == 0 ? digits + 1 : digits;
}

// digits / 10^decimals as the double nearest to that decimal.
double decimalValue(long long digits, int decimals)
{
    return DecimalRounding::toSixDecimals(static_cast<double>(digits) / static_cast<double>(powerOfTen(decimals)));
}

} // namespace

NumNumManager::NumNumManager() : NumberAnswerManager(3)
{
    mNativeTaskRenderer = std::make_unique<NumNumRenderer>(this);
}

NumNumManager::~NumNumManager() = default;

ITaskRenderer& NumNumManager::answerRenderer()
{
    return *mNativeTaskRenderer;
}

// Rounding the drawn digits as a whole number keeps every tie a tie: 0.145
// expects 0.15, where rounding the double 0.145 (just below the half) gives
// 0.14.
void NumNumManager::step3GenerateTask()
{
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        const std::optional<Draw> drawn = draw();
        if (!drawn) {
            return std::nullopt;
        }
        // For 0.145 to hundredths, digits 145, decimals 3 and roundTo 2 give unit 10 and (145 + 5)
        // / 10 = 15, that is 0.15; for 12.345 to a whole number, unit 1000 gives (12345 + 500) /
        // 1000 = 12.
        const long long unit = powerOfTen(drawn->decimals - drawn->roundTo);
        const long long rounded = (drawn->digits + unit / 2) / unit;
        mNumOperand1 = decimalValue(drawn->digits, drawn->decimals);
        mNumResult = decimalValue(rounded, drawn->roundTo);
        return RepeatKey{mNumOperand1};
    });
}

std::optional<NumNumManager::Draw> NumNumManager::draw()
{
    switch (mConfigTaskMode) {
        case MODE_036_ROUND_DECIMALS_TO_WHOLE_NUMBERS: {
            const double r = random();
            const long long a = getRandomInt(0, 99);
            // a is the whole part; r below 0.2 gives one decimal, r below 0.6 gives two, and
            // otherwise there are three.
            if (r < 0.2) {
                return Draw{a * 10 + getRandomInt(1, 9), 1, 0};
            }
            if (r < 0.6) {
                return Draw{a * 100 + getRandomInt(1, 99), 2, 0};
            }
            return Draw{a * 1000 + getRandomInt(1, 999), 3, 0};
        }
        case MODE_036_ROUND_DECIMALS_TO_TENTH: {
            const double r = random();
            const long long a = getRandomInt(0, 99);
            if (r >= 0.5) {
                return Draw{a * 1000 + withoutTrailingZero(getRandomInt(1, 999)), 3, 1};
            }
            return Draw{a * 100 + withoutTrailingZero(getRandomInt(1, 99)), 2, 1};
        }
        case MODE_036_ROUND_DECIMALS_TO_HUNDREDTH:
            return Draw{withoutTrailingZero(getRandomInt(1, 999)), 3, 2};
        default:
            // A mode of another family gives no task.
            return std::nullopt;
    }
}
