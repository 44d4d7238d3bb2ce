#include "tasks/NumberAnswerManager.h"

#include "platform/Logger.h"
#include "tasks/ITaskRenderer.h"

NumberAnswerManager::~NumberAnswerManager() = default;

// Both sides are fixed to six decimals, so equal decimals compare exactly:
// 1.50 is right for 1.5, and a written minus makes a positive answer wrong.
bool NumberAnswerManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    if (!result) {
        Logger::warning("task mode " + std::to_string(mConfigTaskMode) +
                        ": asked to judge without a reply; judged wrong");
        return false;
    }
    const bool right = converResultToNumber(*result) == mNumResult;
    answerRenderer().step8SetAnswerValue(*result, !right, right);
    return right;
}
