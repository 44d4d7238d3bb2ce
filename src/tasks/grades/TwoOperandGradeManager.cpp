#include "tasks/grades/TwoOperandGradeManager.h"

#include "tasks/TwoOperandRenderer.h"

TwoOperandGradeManager::TwoOperandGradeManager(const TwoOperandGradeFamily& family)
    : TaskManagerSkeleton(3), mFamily(family)
{
    mNativeTaskRenderer = std::make_unique<TwoOperandRenderer>(this, mFamily.layout);
}

TwoOperandGradeManager::~TwoOperandGradeManager() = default;

// Sign, numbers and (for TASK_TYPE_ALL) the asked place are drawn anew on
// every attempt, so a retry may ask another place; modes that fix the asked
// place draw it with their numbers.
void TwoOperandGradeManager::step3GenerateTask()
{
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        const std::optional<ThreeNumbersTask> task = mFamily.generate(randomSource(), mConfigTaskMode, mTaskRange);
        if (!task) {
            return std::nullopt;
        }
        mNativeTaskRenderer->step3SetOperatorSign(task->sign);
        mNumOperand1 = task->a;
        mNumOperand2 = task->b;
        mNumResult = task->c;
        if (task->taskType >= 0) {
            mTaskType = task->taskType;
        } else if (mConfigTaskType == TASK_TYPE_ALL) {
            mTaskType = mTypesAll[getRandomInt(0, 2)];
        }
        return RepeatKey{mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    });
}

bool TwoOperandGradeManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    return judgePlainly(result, *mNativeTaskRenderer);
}
