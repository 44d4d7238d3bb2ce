#pragma once

#include "tasks/grades/EquationRowRenderer.h"

#include <memory>

class FourthGradeManager;
class Operand;

// Draws a task a x b = c of the grade-4 family at y 220 in every play mode,
// one number left open: the parts right of the open place run ahead of the
// pen; the written answer is right-aligned to the operator (left factor),
// centred in the gap (right factor) or written after the equals sign
// (product). The numbers are never negative, so nothing gets brackets.
class FourthGradeRenderer final : public EquationRowRenderer {
public:
    explicit FourthGradeRenderer(FourthGradeManager* taskManager);
    ~FourthGradeRenderer() override;

    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;

private:
    std::optional<std::size_t> openPart() const override;

    const std::shared_ptr<Operand>& mOperand1 = part(0); // first factor a
    const std::shared_ptr<Operand>& mOperator = part(1); // multiplication sign
    const std::shared_ptr<Operand>& mOperand2 = part(2); // second factor b
    const std::shared_ptr<Operand>& mResult = part(4);   // product c
    FourthGradeManager* mNativeTaskManager;              // the owning manager
};
