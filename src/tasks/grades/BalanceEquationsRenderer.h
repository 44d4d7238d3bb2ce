#pragma once

#include "tasks/grades/EquationRowRenderer.h"

#include <memory>

class BalanceEquationsManager;
class Operand;

// Draws a balance equation a op b = c op d in one row on the game view, the
// asked number left open at least 200 wide. The parts right of the open
// place run ahead of the pen; the written answer is right-aligned to the
// operator after it (first number, never left of the row's left edge),
// centred in the gap (second or third number; a wider answer pushes the
// parts after it right) or written after the right operator (last number).
// The family of the manager sets the row's height.
class BalanceEquationsRenderer final : public EquationRowRenderer {
public:
    explicit BalanceEquationsRenderer(BalanceEquationsManager* taskManager);
    ~BalanceEquationsRenderer() override;

    // Both sides show the same operator.
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;

private:
    std::optional<std::size_t> openPart() const override;

    const std::shared_ptr<Operand>& mLOperand1 = part(0); // a
    const std::shared_ptr<Operand>& mLOperator = part(1); // left operator
    const std::shared_ptr<Operand>& mLOperand2 = part(2); // b
    const std::shared_ptr<Operand>& mROperand1 = part(4); // c
    const std::shared_ptr<Operand>& mROperator = part(5); // right operator, always the left one's sign
    const std::shared_ptr<Operand>& mROperand2 = part(6); // d
    BalanceEquationsManager* mNativeTaskManager;          // the owning manager
};
