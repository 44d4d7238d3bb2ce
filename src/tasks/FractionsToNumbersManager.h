#pragma once

#include "tasks/Fraction.h"
#include "tasks/NumberAnswerManager.h"

#include <memory>
#include <optional>

class FractionsToNumbersRenderer;

// The fractions-to-numbers family: a fraction or mixed number with tenths or
// hundredths as its value (3/4, 2 7/10) is shown, and the child writes the
// same value as a decimal number on the answer board.
class FractionsToNumbersManager final : public NumberAnswerManager {
public:
    static constexpr int FRAC_LEFT = 0;   // key position of the whole part
    static constexpr int FRAC_TOP = 1;    // key position of the numerator
    static constexpr int FRAC_BOTTOM = 2; // key position of the denominator

    static constexpr int MODE_027_CONVERT_FRACTIONS_TO_DECIMALS = 124;         // whole parts to 9, reduced
    static constexpr int MODE_036_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100 = 146; // denominators 10 and 100 as drawn
    static constexpr int MODE_036_CONVERT_FRAC_TO_DECIMALS = 147;              // whole parts to 9, reduced
    static constexpr int MODE_037_CONVERT_FRAC_TO_DECIMALS = 159;              // whole parts to 99, reduced
    static constexpr int MODE_041_CONVERT_FRAC_TO_DECINALS = 195;              // whole parts to 99, reduced

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    FractionsToNumbersManager();
    ~FractionsToNumbersManager() override;

    void step3GenerateTask() override;

    Fraction mLOperandFraction;                                      // the fraction shown, overwritten for each task
    std::unique_ptr<FractionsToNumbersRenderer> mNativeTaskRenderer; // the renderer this manager created

protected:
    ITaskRenderer& answerRenderer() override;

private:
    // How a mode draws its fraction.
    struct ModeDraws {
        int maxWholePart;       // largest whole part
        double hundredthsBelow; // below this draw: 1..9 hundredths
        double tenthsBelow;     // below this draw (and not hundredths): 1..9 tenths; else 1..99 hundredths
        bool reduced;           // the fraction is shown in lowest terms
    };
    static std::optional<ModeDraws> modeDraws(int taskMode);
};
