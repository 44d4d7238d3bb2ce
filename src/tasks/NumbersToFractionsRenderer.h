#pragma once

#include "tasks/FractionAnswerRenderer.h"

#include <memory>

class NumbersToFractionsManager;
class Operand;

// Draws a task of the numbers-to-fractions family: the decimal number, the
// equals sign, and the fraction answer with its input buttons.
class NumbersToFractionsRenderer final : public FractionAnswerRenderer {
public:
    explicit NumbersToFractionsRenderer(NumbersToFractionsManager* taskManager);
    ~NumbersToFractionsRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;

    // The number and the equals sign, for tests and screenshots.
    std::shared_ptr<Operand> leftOperand() const { return mLeftOperand; }
    std::shared_ptr<Operand> equalsSign() const { return mEquals; }

private:
    std::shared_ptr<Operand> mLeftOperand;         // the decimal number
    std::shared_ptr<Operand> mEquals;              // the equals sign
    NumbersToFractionsManager* mNativeTaskManager; // the owning manager
};
