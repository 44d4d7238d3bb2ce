#include "tasks/grades/BalanceEquationsRenderer.h"

#include "tasks/Operand.h"
#include "tasks/grades/BalanceEquationsManager.h"

#include <algorithm>

namespace {

constexpr std::size_t kEqualsPart = 3; // the equals sign's place in the row
// The open place is at least this wide, and at least as wide as the answer.
constexpr double kOpenSpace = 200;

} // namespace

BalanceEquationsRenderer::BalanceEquationsRenderer(BalanceEquationsManager* taskManager)
    : EquationRowRenderer(7, kEqualsPart), mNativeTaskManager(taskManager)
{
    step1Initialize();
    step2HideTask();
}

BalanceEquationsRenderer::~BalanceEquationsRenderer() = default;

void BalanceEquationsRenderer::step3SetOperatorSign(int signCode)
{
    mLOperator->setValue(signCode);
    mROperator->setValue(signCode);
}

// The asked number is drawn too, so that the open place can be made at
// least as wide as the right answer.
void BalanceEquationsRenderer::step4PrepareConfiguredTaskForDisplay()
{
    const BalanceEquationsManager& task = *mNativeTaskManager;
    mLOperand1->setFloatValue(task.mNumLeftOperand1);
    mLOperand2->setFloatValue(task.mNumLeftOperand2);
    mROperand1->setFloatValue(task.mNumRightOperand1);
    mROperand2->setFloatValue(task.mNumRightOperand2);
    const std::optional<std::size_t> open = openPart();
    layOut(task.family().top, open ? std::max(part(*open)->width(), kOpenSpace) : 0);
}

// The four numbers stand at every second part of the row.
std::optional<std::size_t> BalanceEquationsRenderer::openPart() const
{
    const int taskType = mNativeTaskManager->mTaskType;
    if (taskType < BalanceEquationsManager::TASK_TYPE_LEFT_OPERAND_1 ||
        taskType > BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_2) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(2 * taskType);
}
