#pragma once

#include "tasks/FractionAnswerRenderer.h"

#include <memory>

class Bitmap;
class FractionsWholeNumbersManager;
class Operand;

// Draws a task of the fractions-with-whole-numbers family: the fraction
// operand (its whole part only when not 0), the operator and the whole
// number, in either order, then the equals sign and the fraction answer with
// its input buttons.
class FractionsWholeNumbersRenderer final : public FractionAnswerRenderer {
public:
    explicit FractionsWholeNumbersRenderer(FractionsWholeNumbersManager* taskManager);
    ~FractionsWholeNumbersRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;

    std::shared_ptr<Operand> mLFracLeftOperand;   // whole part of the fraction operand
    std::shared_ptr<Operand> mLFracTopOperand;    // numerator of the fraction operand
    std::shared_ptr<Operand> mLFracBottomOperand; // denominator of the fraction operand

    // The other parts of the task, for tests and screenshots.
    std::shared_ptr<Bitmap> separator() const { return mLFracSeparator; }
    std::shared_ptr<Operand> operatorSign() const { return mOperator; }
    std::shared_ptr<Operand> operand2() const { return mOperand2; }
    std::shared_ptr<Operand> equalsSign() const { return mEquals; }

private:
    std::shared_ptr<Bitmap> mLFracSeparator;          // the operand's fraction bar
    std::shared_ptr<Operand> mOperator;               // the operator sign
    std::shared_ptr<Operand> mOperand2;               // the whole-number operand
    std::shared_ptr<Operand> mEquals;                 // the equals sign
    FractionsWholeNumbersManager* mNativeTaskManager; // the owning manager
};
