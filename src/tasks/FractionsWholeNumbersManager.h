#pragma once

#include "tasks/FractionAnswerManager.h"

#include <limits>
#include <memory>
#include <optional>

class FractionsWholeNumbersRenderer;

// The fractions-with-whole-numbers family: a fraction or mixed number times a
// whole number (2 1/3 × 4), divided by one (3/5 ÷ 2), or a whole number
// divided by a fraction (6 ÷ 2/3). The answer is a fraction with an optional
// whole part; the expected one is the improper result in lowest terms
// (28/3, 3/10, 9/1), and any form of its value is right.
class FractionsWholeNumbersManager final : public FractionAnswerManager {
public:
    static constexpr int MODE_035_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM = 141; // fraction × 2..9
    static constexpr int MODE_039_MULT_FRAC_BY_WHOLE_NUM = 169;            // fraction × whole number
    static constexpr int MODE_039_MULT_MIXED_NUM_BY_WHOLE_NUM = 171;       // mixed number × whole number
    static constexpr int MODE_039_DIVIDE_FRAC_BY_WHOLE_NUM = 174;          // fraction ÷ whole number
    static constexpr int MODE_039_DIVIDE_WHOLE_NUM_BY_FRAC = 175;          // whole number ÷ fraction
    static constexpr int MODE_041_MULT_MIXED_NUM_BY_WHOLE_NUM = 192;       // mixed number × whole number, to 50
    static constexpr int MODE_041_DIVIDE_MIXED_NUM_BY_WHOLE_NUM = 194;     // mixed number ÷ whole number, to 50

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    FractionsWholeNumbersManager();
    ~FractionsWholeNumbersManager() override;

    void step3GenerateTask() override;

    Fraction mLOperandFraction;                                         // the fraction operand
    double mNumOperand2 = std::numeric_limits<double>::quiet_NaN();     // the whole-number operand
    std::unique_ptr<FractionsWholeNumbersRenderer> mNativeTaskRenderer; // the renderer this manager created
    bool mSwapOperatorsOrder = false; // the whole number is shown before the operator and the fraction

protected:
    FractionAnswerRenderer& answerRenderer() override;

private:
    enum class Order { Coin, FractionFirst, WholeNumberFirst };
    enum class Operation { Multiply, DivideByWholeNumber, DivideWholeNumberByFraction };
    // What a task mode draws and computes at the current range.
    struct ModeRules {
        int sign;           // operator sign code
        bool withLeftInput; // the answer may have a whole part
        Order order;        // which operand is shown first
        int maxWholePart;   // largest whole part of the operand; 0: none drawn
        int maxDenominator; // denominators are 2..this
        int maxWholeNumber; // whole-number operands are 2..this
        Operation operation;
    };
    std::optional<ModeRules> modeRules() const;
    Fraction result(Operation operation) const;
};
