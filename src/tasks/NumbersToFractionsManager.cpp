/*
 * Generates decimal-to-fraction tasks. modeDraws turns the task mode, and for mode 145 also the
 * task range, into drawing limits. step3 then draws a whole part and decimals within those limits
 * and stores the shown decimal and the expected mixed fraction. The key of a task is its whole
 * part, decimals and denominator.
 */
#include "tasks/NumbersToFractionsManager.h"

#include "tasks/DecimalRounding.h"
#include "tasks/NumbersToFractionsRenderer.h"

NumbersToFractionsManager::NumbersToFractionsManager() : FractionAnswerManager(4)
{
    mNativeTaskRenderer = std::make_unique<NumbersToFractionsRenderer>(this);
}

NumbersToFractionsManager::~NumbersToFractionsManager() = default;

FractionAnswerRenderer& NumbersToFractionsManager::answerRenderer()
{
    return *mNativeTaskRenderer;
}

std::optional<NumbersToFractionsManager::ModeDraws> NumbersToFractionsManager::modeDraws() const
{
    switch (mConfigTaskMode) {
        case MODE_027_CONVERT_DECIMALS_TO_FRACTIONS:
            // For mode 89 the whole part goes up to 9 and the denominator is 100; p below 0.2
            // takes small decimals up to 9, p below 0.3 takes them times ten, and otherwise the
            // decimals go up to 99.
            return ModeDraws{9, 100, 0.2, 0.3, 9};
        case MODE_036_CONVERT_DECIMALS_TO_FRAC:
            if (mTaskRange == 0) {
                return ModeDraws{9, 100, 0.2, 0.35, 9};
            }
            return ModeDraws{99, 1000, 0.2, 0.4, 99};
        case MODE_037_CONVERT_DECIMALS_TO_FRAC:
            return ModeDraws{99, 1000, 0.2, 0.5, 99};
        default:
            return std::nullopt;
    }
}

// The decimals are never 0, so a whole part alone is never the answer. A
// number whose decimals end in 0 (0.30) shows without them, while the
// expected fraction keeps its denominator (30/100).
void NumbersToFractionsManager::step3GenerateTask()
{
    const std::optional<ModeDraws> mode = modeDraws();
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        // A mode of another family yields no task.
        if (!mode) {
            return std::nullopt;
        }
        mNativeTaskRenderer->mWithLeftInput = true;
        const int whole = getRandomInt(0, mode->maxWholePart);
        const double p = random();
        int decimals = 0;
        if (p < mode->smallBelow) {
            decimals = getRandomInt(1, mode->maxSmall);
        } else if (p < mode->roundBelow) {
            decimals = getRandomInt(1, mode->maxSmall) * 10;
        } else {
            decimals = getRandomInt(1, mode->denominator - 1);
        }
        const int denominator = mode->denominator;
        // A whole part of 3 with decimals 40 over 100 shows (300 + 40) / 100 = 3.4 and expects 3
        // 40/100.
        mNumOperand = DecimalRounding::toSixDecimals(static_cast<double>(whole * denominator + decimals) / denominator);
        mResultFraction.setFration(decimals, denominator, whole);
        clearAnswerFlags();
        return RepeatKey{static_cast<double>(whole), static_cast<double>(decimals), static_cast<double>(denominator)};
    });
}
