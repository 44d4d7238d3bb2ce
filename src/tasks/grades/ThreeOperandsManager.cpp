/*
 * Draws and judges three-operand tasks for whichever family it is made with. The formulas supply
 * the numbers, the manager stores them for the renderer, and a reply is judged against the stored
 * result.
 */
#include "tasks/grades/ThreeOperandsManager.h"

#include "platform/Logger.h"
#include "tasks/grades/ThreeOperandsFormulas.h"
#include "tasks/grades/ThreeOperandsRenderer.h"

#include <string>

// The family is held by reference; the four shared families are static, so they outlive the
// manager.
ThreeOperandsManager::ThreeOperandsManager(const ThreeOperandsFamily& family) : TaskManagerSkeleton(3), mFamily(family)
{
    mNativeTaskRenderer = std::make_unique<ThreeOperandsRenderer>(this);
}

ThreeOperandsManager::~ThreeOperandsManager() = default;

// The key is the three numbers in their order: 4 + 3 + 2 may follow
// 2 + 3 + 4 at once.
void ThreeOperandsManager::step3GenerateTask()
{
    ThreeOperandsFormulas formulas(randomSource());
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        if (!mFamily.serves(mConfigTaskMode)) {
            return std::nullopt;
        }
        const std::optional<ThreeOperandsTask> task = formulas.generate(mConfigTaskMode, mTaskRange);
        if (!task) {
            return std::nullopt;
        }
        // The operator goes to the renderer here, since the manager stores no sign of its own.
        mNativeTaskRenderer->step3SetOperatorSign(task->sign);
        mNumOperand1 = task->a;
        mNumOperand2 = task->b;
        mNumOperand3 = task->c;
        mNumResult = task->result;
        return RepeatKey{mNumOperand1, mNumOperand2, mNumOperand3};
    });
}

bool ThreeOperandsManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    if (!result) {
        Logger::warning(std::string(mFamily.managerName) + ": asked to judge without a reply; judged wrong");
        return false;
    }
    // This is an exact comparison; decimal results are stored rounded to six places so that they
    // can match.
    const bool right = converResultToNumber(*result) == mNumResult;
    mNativeTaskRenderer->step8SetAnswerValue(*result, !right, right);
    return right;
}
