#pragma once

#include "tasks/grades/EquationRowRenderer.h"

#include <memory>

class Operand;
class ThreeOperandsManager;

// Draws a task a op b op c = ? of the three-operand families in one row on
// the game view, the result left open after the equals sign. Nothing moves
// while the child writes; the answer is drawn directly after the equals sign.
// The family of the manager sets the row's height and whether a negative
// second or third number is shown in brackets.
class ThreeOperandsRenderer final : public EquationRowRenderer {
public:
    explicit ThreeOperandsRenderer(ThreeOperandsManager* taskManager);
    ~ThreeOperandsRenderer() override;

    // Both operators show the same sign.
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;

private:
    std::optional<std::size_t> openPart() const override;

    const std::shared_ptr<Operand>& mOperand1 = part(0);  // first number a
    const std::shared_ptr<Operand>& mOperator1 = part(1); // first operator sign
    const std::shared_ptr<Operand>& mOperand2 = part(2);  // second number b
    const std::shared_ptr<Operand>& mOperator2 = part(3); // second operator sign, always the first's
    const std::shared_ptr<Operand>& mOperand3 = part(4);  // third number c
    const std::shared_ptr<Operand>& mResult = part(6);    // the asked result, after the equals sign
    ThreeOperandsManager* mNativeTaskManager;             // the owning manager
};
