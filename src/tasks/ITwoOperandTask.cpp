/*
 * Judges a two-operand answer by comparing the written number with the value at the asked place,
 * then has the renderer draw the reply in red or green.
 */
#include "tasks/ITwoOperandTask.h"

#include "platform/Logger.h"
#include "tasks/ITaskRenderer.h"

bool ITwoOperandTask::judgePlainly(const std::optional<RecognitionReply>& result, ITaskRenderer& renderer) const
{
    if (!result) {
        Logger::warning("a two-operand task was asked to judge without a reply; judged wrong");
        return false;
    }
    const std::optional<double> asked = askedNumber();
    const bool right = asked && TaskManagerSkeleton::converResultToNumber(*result) == *asked;
    renderer.step8SetAnswerValue(*result, !right, right);
    return right;
}
