/*
 * Fills and lays out the five-place row a x b = c for the grade-4 manager. The constructor builds
 * the row with the equals sign at place 3 and hides it at once. step3 sets the sign, and step4
 * copies the manager's three numbers into the places and reserves writing room for the asked
 * place. openPart names the place left open. Both step4 and openPart read the manager's mTaskType,
 * so the manager must set it before it calls them.
 */
#include "tasks/grades/FourthGradeRenderer.h"

#include "tasks/Operand.h"
#include "tasks/grades/FourthGradeManager.h"

namespace {

constexpr std::size_t kEqualsPart = 3; // the equals sign's place in the row
// Width of the open place while the left factor is written.
constexpr double kLeftOperandSpace = 350;
// Width of the open place while the right factor is written.
constexpr double kRightOperandSpace = 300;

} // namespace

FourthGradeRenderer::FourthGradeRenderer(FourthGradeManager* taskManager)
    : EquationRowRenderer(5, kEqualsPart), mNativeTaskManager(taskManager)
{
    // Initializing comes before hiding, so the row starts out invisible until the first task is
    // prepared.
    step1Initialize();
    step2HideTask();
}

FourthGradeRenderer::~FourthGradeRenderer() = default;

void FourthGradeRenderer::step3SetOperatorSign(int signCode)
{
    mOperator->setValue(signCode);
}

void FourthGradeRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const FourthGradeManager& task = *mNativeTaskManager;
    mOperand1->setFloatValue(task.mNumOperand1);
    mOperand2->setFloatValue(task.mNumOperand2);
    mResult->setFloatValue(task.mNumResult);
    // A left factor gets 350 and a right factor 300. Any other type, the product included, gets 0.
    const double space = task.mTaskType == FourthGradeManager::TASK_TYPE_LEFT_OPERAND    ? kLeftOperandSpace
                         : task.mTaskType == FourthGradeManager::TASK_TYPE_RIGHT_OPERAND ? kRightOperandSpace
                                                                                         : 0;
    layOut(220, space);
}

std::optional<std::size_t> FourthGradeRenderer::openPart() const
{
    // The indexes follow the row a, sign, b, =, c, so place 3 is never open.
    switch (mNativeTaskManager->mTaskType) {
        case FourthGradeManager::TASK_TYPE_LEFT_OPERAND:
            return 0;
        case FourthGradeManager::TASK_TYPE_RIGHT_OPERAND:
            return 2;
        case FourthGradeManager::TASK_TYPE_RESULT:
            return 4;
        default:
            return std::nullopt;
    }
}
