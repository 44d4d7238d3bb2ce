/*
 * Generates fractions-to-numbers tasks: the configured mode sets how the whole part and
 * denominator are drawn, the decimal value goes to mNumResult, and the fraction shown goes to
 * mLOperandFraction for the renderer this constructor creates.
 */
#include "tasks/FractionsToNumbersManager.h"

#include "tasks/DecimalRounding.h"
#include "tasks/FractionsToNumbersRenderer.h"

namespace {

// Below this first draw the whole part is 0 (a plain fraction).
constexpr double kNoWholePartBelow = 0.15;

} // namespace

FractionsToNumbersManager::FractionsToNumbersManager() : NumberAnswerManager(3)
{
    mNativeTaskRenderer = std::make_unique<FractionsToNumbersRenderer>(this);
}

FractionsToNumbersManager::~FractionsToNumbersManager() = default;

ITaskRenderer& FractionsToNumbersManager::answerRenderer()
{
    return *mNativeTaskRenderer;
}

std::optional<FractionsToNumbersManager::ModeDraws> FractionsToNumbersManager::modeDraws(int taskMode)
{
    // Modes not listed give no draws, and the generator then returns no key.
    switch (taskMode) {
        case MODE_036_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100:
            return ModeDraws{9, 0.1, 0.5, false};
        case MODE_027_CONVERT_FRACTIONS_TO_DECIMALS:
        case MODE_036_CONVERT_FRAC_TO_DECIMALS:
            return ModeDraws{9, 0.2, 0.4, true};
        case MODE_037_CONVERT_FRAC_TO_DECIMALS:
        case MODE_041_CONVERT_FRAC_TO_DECINALS:
            return ModeDraws{99, 0.2, 0.35, true};
        default:
            return std::nullopt;
    }
}

// The key is the fraction as shown, so in the reducing modes 5/10 and 50/100
// with the same whole part are one task.
void FractionsToNumbersManager::step3GenerateTask()
{
    const std::optional<ModeDraws> mode = modeDraws(mConfigTaskMode);
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        if (!mode) {
            return std::nullopt;
        }
        // A first draw below 0.15 makes the whole part 0; otherwise it is R(0, max), which can
        // also be 0.
        const int whole = random() < kNoWholePartBelow ? 0 : getRandomInt(0, mode->maxWholePart);
        const double r = random();
        int top = 0;
        int bottom = 100;
        // For mode 146 a draw of 0.05 gives 1..9 hundredths, 0.3 gives 1..9 tenths and 0.7 gives
        // 1..99 hundredths.
        if (r < mode->hundredthsBelow) {
            top = getRandomInt(1, 9);
        } else if (r < mode->tenthsBelow) {
            top = getRandomInt(1, 9);
            bottom = 10;
        } else {
            top = getRandomInt(1, 99);
        }
        // The value comes from the unreduced parts: whole 2, top 7, bottom 10 gives 27/10 = 2.7.
        mNumResult = DecimalRounding::toSixDecimals(static_cast<double>(whole * bottom + top) / bottom);
        mLOperandFraction.setFration(top, bottom, whole);
        if (mode->reduced) {
            // Reducing after the value is taken leaves mNumResult unchanged; only the shown form
            // becomes, say, 1/2 instead of 50/100.
            mLOperandFraction.reduceFractionAsInteger();
        }
        return RepeatKey{mLOperandFraction.mValueLeft, mLOperandFraction.mValueTop, mLOperandFraction.mValueBottom};
    });
}
