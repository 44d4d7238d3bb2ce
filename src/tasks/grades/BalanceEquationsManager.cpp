#include "tasks/grades/BalanceEquationsManager.h"

#include "platform/Logger.h"
#include "tasks/Operand.h"
#include "tasks/grades/BalanceEquationsRenderer.h"

#include <algorithm>
#include <string>

namespace {

// Draws of the two minuends after which equal minuends are accepted; with
// the families' bounds (10 and more) a second different minuend always
// exists, so this only keeps a bad bound from hanging the game.
constexpr int kMaxMinuendDraws = 1000;

} // namespace

BalanceEquationsManager::BalanceEquationsManager(const BalanceEquationsFamily& family)
    : TaskManagerSkeleton(3), mFamily(family)
{
    mNativeTaskRenderer = std::make_unique<BalanceEquationsRenderer>(this);
}

BalanceEquationsManager::~BalanceEquationsManager() = default;

// Every attempt draws the numbers, the side swap and the asked place anew;
// the key is the four numbers, so the same numbers with another place asked
// are the same task, and the sides swapped are another.
void BalanceEquationsManager::step3GenerateTask()
{
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        const BalanceEquationsFamily::Mode* mode = mFamily.mode(mConfigTaskMode);
        if (mode == nullptr) {
            return std::nullopt;
        }
        mNativeTaskRenderer->step3SetOperatorSign(mode->sign);
        const int H = mode->bounds[static_cast<std::size_t>(std::clamp(mTaskRange, 0, 4))];
        const Pairs p = mode->sign == Operand::MINUS ? subtraction(H) : addition(H);
        const bool firstPairLeft = random() > 0.5;
        mNumLeftOperand1 = firstPairLeft ? p[0] : p[2];
        mNumLeftOperand2 = firstPairLeft ? p[1] : p[3];
        mNumRightOperand1 = firstPairLeft ? p[2] : p[0];
        mNumRightOperand2 = firstPairLeft ? p[3] : p[1];
        mTaskType = mTypesAll[static_cast<std::size_t>(random() * 4)];
        return RepeatKey{mNumLeftOperand1, mNumLeftOperand2, mNumRightOperand1, mNumRightOperand2};
    });
}

bool BalanceEquationsManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    if (!result) {
        Logger::warning(std::string(mFamily.managerName) + ": asked to judge without a reply; judged wrong");
        return false;
    }
    const double answer = converResultToNumber(*result);
    bool right = false;
    switch (mTaskType) {
        case TASK_TYPE_LEFT_OPERAND_1:
            right = answer == mNumLeftOperand1;
            break;
        case TASK_TYPE_LEFT_OPERAND_2:
            right = answer == mNumLeftOperand2;
            break;
        case TASK_TYPE_RIGHT_OPERAND_1:
            right = answer == mNumRightOperand1;
            break;
        case TASK_TYPE_RIGHT_OPERAND_2:
            right = answer == mNumRightOperand2;
            break;
        default:
            break;
    }
    mNativeTaskRenderer->step8SetAnswerValue(*result, !right, right);
    return right;
}

BalanceEquationsManager::Pairs BalanceEquationsManager::subtraction(int H)
{
    int m1 = 0;
    int s1 = 0;
    int m2 = 0;
    for (int draw = 0; draw < kMaxMinuendDraws; ++draw) {
        m1 = getRandomInt(2, H);
        s1 = getRandomInt(1, m1 - 1);
        m2 = getRandomInt(m1 - s1 + 1, H);
        if (m2 != m1) {
            break;
        }
    }
    if (m2 == m1) {
        Logger::warning(std::string(mFamily.managerName) + ": no second minuend up to " + std::to_string(H) +
                        "; both sides show the same pair");
    }
    const int difference = m1 - s1;
    return {m1, s1, m2, m2 - difference};
}

BalanceEquationsManager::Pairs BalanceEquationsManager::addition(int H)
{
    const int a1 = getRandomInt(1, H);
    const int a2 = getRandomInt(1, H);
    const int sum = a1 + a2;
    const int b1 = sum > H ? getRandomInt(sum - H, H) : getRandomInt(1, sum - 1);
    return {a1, a2, b1, sum - b1};
}
