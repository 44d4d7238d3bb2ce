#include "tasks/grades/ThreeOperandsRenderer.h"

#include "shell/AppSettings.h"
#include "tasks/Operand.h"
#include "tasks/grades/ThreeOperandsManager.h"

namespace {

constexpr std::size_t kEqualsPart = 5; // the equals sign's place in the row
constexpr std::size_t kResultPart = 6; // the open place, last in the row

} // namespace

ThreeOperandsRenderer::ThreeOperandsRenderer(ThreeOperandsManager* taskManager)
    : EquationRowRenderer(7, kEqualsPart), mNativeTaskManager(taskManager)
{
    step1Initialize();
    step2HideTask();
}

ThreeOperandsRenderer::~ThreeOperandsRenderer() = default;

void ThreeOperandsRenderer::step3SetOperatorSign(int signCode)
{
    mOperator1->setValue(signCode);
    mOperator2->setValue(signCode);
}

// The result is drawn and cleared at once, so that the open place starts
// empty and without brackets.
void ThreeOperandsRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const ThreeOperandsManager& task = *mNativeTaskManager;
    const ThreeOperandsFamily& family = task.family();
    mOperand1->setFloatValue(task.mNumOperand1);
    mOperand2->setFloatValue(task.mNumOperand2, false, false, family.bracketNegatives && task.mNumOperand2 < 0);
    mOperand3->setFloatValue(task.mNumOperand3, false, false, family.bracketNegatives && task.mNumOperand3 < 0);
    mResult->setFloatValue(task.mNumResult);
    layOut(AppSettings::USE_FENDRIX ? family.topInFendrix : family.topOtherwise, 0);
}

// The result is asked whatever the task type.
std::optional<std::size_t> ThreeOperandsRenderer::openPart() const
{
    return kResultPart;
}
