#pragma once

#include "tasks/FractionAnswerManager.h"

#include <limits>
#include <memory>
#include <optional>

class NumbersToFractionsRenderer;

// The numbers-to-fractions family: a decimal number is shown (0.25, 3.4,
// 12.105) and the child writes it as a fraction with an optional whole part.
// The expected answer keeps the decimals over 100 or 1000; since answers are
// judged by value, 1/4, 25/100 and 0 1/4 are all right for 0.25.
class NumbersToFractionsManager final : public FractionAnswerManager {
public:
    static constexpr int MODE_027_CONVERT_DECIMALS_TO_FRACTIONS = 89; // hundredths, whole parts to 9
    static constexpr int MODE_036_CONVERT_DECIMALS_TO_FRAC = 145;     // hundredths at range 0, else thousandths
    static constexpr int MODE_037_CONVERT_DECIMALS_TO_FRAC = 158;     // thousandths, whole parts to 99

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    NumbersToFractionsManager();
    ~NumbersToFractionsManager() override;

    void step3GenerateTask() override;

    double mNumOperand = std::numeric_limits<double>::quiet_NaN();   // the decimal shown; NaN until the first task
    std::unique_ptr<NumbersToFractionsRenderer> mNativeTaskRenderer; // the renderer this manager created

protected:
    FractionAnswerRenderer& answerRenderer() override;

private:
    // How a mode draws its number: whole part, then the decimals on one of
    // three branches picked by a draw p.
    struct ModeDraws {
        int maxWholePart;  // largest whole part
        int denominator;   // 100 or 1000
        double smallBelow; // p below this: 1..maxSmall decimals
        double roundBelow; // p below this (and not small): 1..maxSmall tens
        int maxSmall;      // largest small decimals
    };
    std::optional<ModeDraws> modeDraws() const;
};
