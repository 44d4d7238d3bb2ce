#include "tasks/ThreeNumbersManager.h"

#include "platform/Logger.h"
#include "shell/AppSettings.h"
#include "tasks/Operand.h"
#include "tasks/ThreeNumbersFormulas.h"
#include "tasks/TwoOperandRenderer.h"

namespace {

// The equation stands at 220 in the sling game, else at 250; a negative
// right operand is drawn in brackets.
constexpr TwoOperandLayout kLayout{220, 250, true};

} // namespace

ThreeNumbersManager::ThreeNumbersManager() : TwoOperandManager(kLayout)
{
}

ThreeNumbersManager::~ThreeNumbersManager() = default;

// The asked place of TASK_TYPE_ALL is drawn once per task, before the loop,
// so every retry keeps it; the modes 215..232 and 257..262 fix it themselves.
void ThreeNumbersManager::step3GenerateTask()
{
    if (mConfigTaskType == TASK_TYPE_ALL) {
        mTaskType = mTypesAll[static_cast<int>(3 * random())];
    }
    ThreeNumbersFormulas formulas(randomSource());
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        const std::optional<ThreeNumbersTask> task = formulas.generate(mConfigTaskMode, mTaskRange, rangeValue());
        if (!task) {
            return std::nullopt;
        }
        return takeTask(*task);
    });
}

bool ThreeNumbersManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    if (!result) {
        Logger::warning("ThreeNumbersManager: asked to judge without a reply; judged wrong");
        return false;
    }
    const double answer = converResultToNumber(*result);
    const std::optional<double> asked = ITwoOperandTask::askedNumber();
    const bool right = asked && answer == *asked;
    if (mTaskType == TASK_TYPE_RIGHT_OPERAND) {
        // A negative written right operand goes in brackets, like a negative
        // right operand of a task; step 8 replaces what this draws.
        mNativeTaskRenderer->operand2()->setFloatValue(answer, false, false, answer < 0, false);
    }
    mNativeTaskRenderer->step8SetAnswerValue(*result, !right, right);
    return right;
}

int ThreeNumbersManager::rangeValue() const
{
    switch (mTaskRange) {
        case 0:
            return AppSettings::RANGE_1_INT_VALUE;
        case 1:
            return AppSettings::RANGE_2_INT_VALUE;
        case 2:
            return AppSettings::RANGE_3_INT_VALUE;
        default:
            return AppSettings::RANGE_4_INT_VALUE;
    }
}
