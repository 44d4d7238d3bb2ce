#include "tasks/grades/TwoOperandGradeManager.h"

TwoOperandGradeManager::TwoOperandGradeManager(const TwoOperandGradeFamily& family)
    : TwoOperandManager(family.layout), mFamily(family)
{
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
        const RepeatKey key = takeTask(*task);
        if (task->taskType < 0 && mConfigTaskType == TASK_TYPE_ALL) {
            mTaskType = mTypesAll[getRandomInt(0, 2)];
        }
        return key;
    });
}

bool TwoOperandGradeManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    return judgePlainly(result, *mNativeTaskRenderer);
}
