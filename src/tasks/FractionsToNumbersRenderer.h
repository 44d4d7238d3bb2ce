#pragma once

#include "tasks/NumberAnswerRenderer.h"

#include <memory>

class Bitmap;
class FractionsToNumbersManager;
class Operand;

// Draws a task of the fractions-to-numbers family: the fraction (with its
// whole part in front when that is not 0), its bar stretched to the wider of
// numerator and denominator, the equals sign, and the written answer right
// after it.
class FractionsToNumbersRenderer final : public NumberAnswerRenderer {
public:
    explicit FractionsToNumbersRenderer(FractionsToNumbersManager* taskManager);
    ~FractionsToNumbersRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step9SetFinalPositionAndShowAnswer() override;

    std::shared_ptr<Operand> mLFracLeftOperand;   // whole part
    std::shared_ptr<Operand> mLFracTopOperand;    // numerator
    std::shared_ptr<Operand> mLFracBottomOperand; // denominator
    double TASK_POSITION_LEFT = 0;                // x of the task's left edge; 50 from the first task on
    double TASK_POSITION_TOP = 0;                 // y of the whole part and the equals sign; 230 from the first task on

    // The fraction bar and the equals sign, for tests and screenshots.
    std::shared_ptr<Bitmap> separator() const { return mLFracSeparator; }
    std::shared_ptr<Operand> equalsSign() const { return mEquals; }
    // Height of one row of the fraction at the current rendering scale.
    double operandHeight() const { return mOperandHeight; }

private:
    std::shared_ptr<Bitmap> mLFracSeparator;       // the fraction bar
    std::shared_ptr<Operand> mEquals;              // the equals sign
    FractionsToNumbersManager* mNativeTaskManager; // the owning manager
    double mGap = 15;                              // space between the fraction and the equals sign
    double mOperandHeight = 131;                   // height of one row of the fraction, after scaling
    double mOperandHeightDefault = 131;            // the same at scale 1
};
