#pragma once

#include "tasks/NumberAnswerRenderer.h"

#include <memory>

class NumNumManager;
class Operand;

// Draws a task of the rounding family: the decimal number centred near the
// top, and the written answer centred 20 below it. The writing on the board
// moves nothing.
class NumNumRenderer final : public NumberAnswerRenderer {
public:
    explicit NumNumRenderer(NumNumManager* taskManager);
    ~NumNumRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step9SetFinalPositionAndShowAnswer() override;

    double TASK_POSITION_LEFT = 0; // unused: the number is centred
    double TASK_POSITION_TOP = 0;  // y of the number; 200 from the first task on

    // The number shown, for tests and screenshots.
    std::shared_ptr<Operand> operand1() const { return mOperand1; }

private:
    std::shared_ptr<Operand> mOperand1; // the decimal number to round
    NumNumManager* mNativeTaskManager;  // the owning manager
};
