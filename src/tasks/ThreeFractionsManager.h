#pragma once

#include "tasks/FractionOperationManager.h"

#include <array>
#include <memory>
#include <optional>

class ThreeFractionsRenderer;

// The three-fractions family: fraction op fraction = fraction, with op plus,
// minus, times or divided by and each fraction possibly a mixed number; the
// result, the right operand or the left operand is asked. It serves the
// fraction topics of grades 4 to 6: like and unlike denominators, proper
// fractions and mixed numbers, products and quotients. Sums and differences
// with like denominators keep the common denominator (2/4 + 1/4 = 3/4), the
// others are in lowest terms; answers are judged by value, so any form of
// the asked fraction is right.
//
// The repeat key is the asked fraction alone, so two tasks asking for the
// same fraction count as one, whatever the rest of the equation.
class ThreeFractionsManager final : public FractionOperationManager {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    ThreeFractionsManager();
    ~ThreeFractionsManager() override;

    // A task type other than the three places and TASK_TYPE_ALL asks the
    // result (logged).
    void step2Start(int taskMode, int taskType) override;
    void step3GenerateTask() override;
    int askedPlace() const override;

    std::unique_ptr<ThreeFractionsRenderer> mNativeTaskRenderer; // the renderer this manager created
    // The places that TASK_TYPE_ALL draws from: left operand, right operand, result.
    std::array<int, 3> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};

protected:
    FractionAnswerRenderer& answerRenderer() override;

private:
    // Whether the whole part of the asked fraction can be entered.
    enum class LeftInput { Off, On, ResultOnly };
    // How the two operands are drawn.
    enum class Drawing {
        LikeProper,           // d = R(2, M); both numerators R(1, d − 1)
        LikeProperBelowOne,   // d = R(3, M); the second numerator keeps the sum below 1
        LikeProperDifference, // d = R(3, M); the right numerator below the left
        LikeMixed,            // whole parts, one denominator for both
        LikeMixedDifference,  // the right operand drawn below the left, as an improper fraction made mixed
        Unlike,               // each its own denominator, the second unlike the first
        UnlikeDifference,     // as Unlike, drawn again while equal; the larger goes left
        TenthsAndHundredths,  // one over 10 and one over 100, in either order
        Independent,          // each its own denominator, equal ones allowed
        MixedTimesProper,     // a mixed number (whole part from 1) and a proper fraction, in either order
    };
    // How a whole part is drawn.
    enum class Whole {
        None,        // 0, nothing drawn
        ZeroToMax,   // R(0, W)
        OneToMax,    // R(1, W)
        ZeroByChance // 0 when a draw falls below wholeZeroBelow, else R(1, W)
    };
    enum class Operation { AddKeepingDenominator, Add, SubtractKeepingDenominator, Subtract, Multiply, Divide };
    // What a task mode draws and computes at the current range.
    struct ModeRules {
        int sign;                        // operator sign code
        LeftInput leftInput;             // whether the whole part can be entered
        Drawing drawing;                 // how the operands are drawn
        int maxDenominator;              // denominators are 2..this; whole parts at most one less
        Operation operation;             // how the result is computed
        Whole whole = Whole::None;       // how the operands' whole parts are drawn
        double wholeZeroBelow = 0;       // the chance of a whole part of 0 (ZeroByChance)
        double rightWholeDropBelow = 0;  // the chance that the right operand's whole part is set to 0
        bool reduced = false;            // the result is reduced to lowest terms
        bool wholeResultRedrawn = false; // a whole-number result is drawn again unless it is asked
        bool madeMixed = false;          // the result is turned into a mixed number after drawing
    };
    std::optional<ModeRules> modeRules() const;

    // Draws one task of the mode into the three fractions; false for a task
    // mode this family does not serve.
    bool drawTask();
    void drawOperands(const ModeRules& rules);
    Fraction result(const ModeRules& rules) const;
    // A known fraction is never shown with numerator 0 ("1 0/4"), 0 is never
    // asked, and the mode may want no whole-number result.
    bool needsRedraw(const ModeRules& rules) const;

    int drawWholePart(const ModeRules& rules, Whole whole);
    // w t/d with d = R(2, max) (drawn again while equal to unlike, when given)
    // and t = R(1, d − 1).
    Fraction drawFraction(const ModeRules& rules, Whole whole, std::optional<int> unlike = std::nullopt);
    // A denominator R(2, max), drawn again while equal to unlike.
    int drawDenominator(int max, std::optional<int> unlike);
};
