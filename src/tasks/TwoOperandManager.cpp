/*
 * Creates the renderer with the family's layout and makes a drawn task the current one, keeping
 * the configured asked place unless the task mode fixes one.
 */
#include "tasks/TwoOperandManager.h"

TwoOperandManager::TwoOperandManager(TwoOperandLayout layout) : TaskManagerSkeleton(3)
{
    mNativeTaskRenderer = std::make_unique<TwoOperandRenderer>(this, layout);
}

TwoOperandManager::~TwoOperandManager() = default;

RepeatKey TwoOperandManager::takeTask(const ThreeNumbersTask& task)
{
    mNativeTaskRenderer->step3SetOperatorSign(task.sign);
    mNumOperand1 = task.a;
    mNumOperand2 = task.b;
    mNumResult = task.c;
    // A taskType of -1 keeps the configured mTaskType; only 0 or more overrides it.
    if (task.taskType >= 0) {
        mTaskType = task.taskType;
    }
    return RepeatKey{mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
}
