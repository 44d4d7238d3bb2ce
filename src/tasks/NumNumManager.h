#pragma once

#include "tasks/NumberAnswerManager.h"

#include <limits>
#include <memory>
#include <optional>

class NumNumRenderer;

// The rounding family: a decimal number is shown and the child writes it
// rounded to a whole number (mode 148), to tenths (149) or to hundredths
// (203), halves up. The expected value is the exact decimal rounding of the
// number shown, worked out on the drawn digits, never on a double.
class NumNumManager final : public NumberAnswerManager {
public:
    static constexpr int OPERAND_3 = 2; // key position of a third operand (not used by this family)

    static constexpr int MODE_036_ROUND_DECIMALS_TO_WHOLE_NUMBERS = 148; // 0.001 .. 99.999 to a whole number
    static constexpr int MODE_036_ROUND_DECIMALS_TO_TENTH = 149;         // two or three decimals to tenths
    static constexpr int MODE_036_ROUND_DECIMALS_TO_HUNDREDTH = 203;     // 0.001 .. 0.999 to hundredths

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    NumNumManager();
    ~NumNumManager() override;

    void step3GenerateTask() override;

    double mNumOperand1 = std::numeric_limits<double>::quiet_NaN(); // the decimal shown; NaN until the first task
    std::unique_ptr<NumNumRenderer> mNativeTaskRenderer;            // the renderer this manager created

protected:
    ITaskRenderer& answerRenderer() override;

private:
    // A decimal drawn for the current mode as its digits and decimal count,
    // with the decimals to round it to; empty for a mode of another family.
    struct Draw {
        long long digits; // the shown number times 10^decimals
        int decimals;     // decimals of the shown number
        int roundTo;      // decimals of the expected answer
    };
    std::optional<Draw> draw();
};
