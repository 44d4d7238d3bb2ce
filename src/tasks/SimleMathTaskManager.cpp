#include "tasks/SimleMathTaskManager.h"

#include "platform/Logger.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/Operand.h"
#include "tasks/TwoOperandRenderer.h"
#include "views/GameView.h"

#include <array>
#include <string>

namespace {

// The equation stands at 220 in every play mode; numbers are whole and
// never in brackets.
constexpr TwoOperandLayout kLayout{220, 220, false};

// SimpleMathRangeTable: the largest number of each range index.
constexpr std::array<int, 6> kLargestNumbers{10, 20, 50, 100, 200, 1000};

// The operator sign of each operation.
constexpr std::array<int, 4> kSigns{Operand::PLUS, Operand::MINUS, Operand::MULTIPLY, Operand::DIVIDE};

} // namespace

SimleMathTaskManager::SimleMathTaskManager() : TaskManagerSkeleton(3)
{
    mNativeTaskRenderer = std::make_unique<TwoOperandRenderer>(this, kLayout);
}

SimleMathTaskManager::~SimleMathTaskManager() = default;

int SimleMathTaskManager::largestNumber(int taskRange)
{
    const int last = static_cast<int>(kLargestNumbers.size()) - 1;
    if (taskRange >= 0 && taskRange <= last) {
        return kLargestNumbers[static_cast<std::size_t>(taskRange)];
    }
    const int nearest = taskRange < 0 ? 0 : last;
    Logger::warning("simple maths has no range " + std::to_string(taskRange) + "; numbers go up to " +
                    std::to_string(kLargestNumbers[static_cast<std::size_t>(nearest)]) + " as in range " +
                    std::to_string(nearest));
    return kLargestNumbers[static_cast<std::size_t>(nearest)];
}

// Unlike the other families, the task mode and asked place of each task
// are chosen by step3GenerateTask, and the range only sets the bounds.
void SimleMathTaskManager::step2Start(int taskMode, int taskType)
{
    const int v = largestNumber(mApp->mGameEngine->getGameTaskRange());
    mPluConfig = {1, v, 1, v, 2, v};
    mMinConfig = {1, v, 1, v, 1, v};
    mMulConfig = {2, v, 2, v, 4, v};
    mDivConfig.minRightOperand = 2;
    mDivConfig.maxResult = static_cast<int>(v * 0.5);
    mDivConfigMax = v;
    mConfigTaskMode = taskMode;
    mConfigTaskType = taskType;
    if (taskMode < GameEngine::PLUS_MODE || taskMode > GameEngine::SPECIAL_MODE_MULTIPLY_DIVIDE) {
        Logger::warning("simple maths has no task mode " + std::to_string(taskMode) +
                        "; every task keeps the operation of the task before");
    }
    mDontRepeat.clear();
    mApp->mGameView->setNextTask();
}

// The operation, its sign and the asked place are chosen once per task; the
// repeat search only draws the numbers again. Every draw, over the
// operation's own retries and the repeat search together, counts against
// MAX_DRAWS_PER_TASK, after which the last draw stands.
void SimleMathTaskManager::step3GenerateTask()
{
    chooseOperation();
    mNativeTaskRenderer->step3SetOperatorSign(kSigns[static_cast<std::size_t>(mTaskMode)]);
    chooseAskedPlace();
    int draws = 0;
    for (;;) {
        mTaskIsValid = false;
        do {
            drawOnce(draws);
        } while (!mTaskIsValid && draws < MAX_DRAWS_PER_TASK);
        const RepeatKey key{static_cast<double>(mMathOperand1), static_cast<double>(mMathOperand2), RESULT_NOT_IN_KEY,
                            static_cast<double>(mTaskMode)};
        const bool repeated = wasTaskAlreadyUsed(key);
        if (mTaskIsValid && !repeated) {
            updateDontRepeatList(key);
            return;
        }
        if (draws >= MAX_DRAWS_PER_TASK) {
            Logger::warning("simple maths found no " + std::string(mTaskIsValid ? "new" : "valid") + " task in " +
                            std::to_string(draws) + " draws; keeping the last one, " + std::to_string(mMathOperand1) +
                            " and " + std::to_string(mMathOperand2));
            updateDontRepeatList(key);
            return;
        }
    }
}

void SimleMathTaskManager::chooseOperation()
{
    switch (mConfigTaskMode) {
        case GameEngine::PLUS_MODE:
        case GameEngine::MINUS_MODE:
        case GameEngine::MULTIPLY_MODE:
        case GameEngine::DIVIDE_MODE:
            mTaskMode = mConfigTaskMode;
            break;
        case GameEngine::SPECIAL_MODE_PLUS_MINUS:
            mTaskMode = mModesPlusMinus[static_cast<std::size_t>(random() * 2)];
            break;
        case GameEngine::SPECIAL_MODE_ALL:
            mTaskMode = mModesAll[static_cast<std::size_t>(random() * 4)];
            break;
        case GameEngine::SPECIAL_MODE_MULTIPLY_DIVIDE:
            mTaskMode = mModesMultiplyDivide[static_cast<std::size_t>(random() * 2)];
            break;
        default:
            break; // keeps the operation of the task before (addition at first)
    }
}

void SimleMathTaskManager::chooseAskedPlace()
{
    if (mConfigTaskType == TASK_TYPE_ALL) {
        mTaskType = mTypesAll[static_cast<std::size_t>(random() * 3)];
    } else if (mConfigTaskType >= TASK_TYPE_RESULT && mConfigTaskType <= TASK_TYPE_LEFT_OPERAND) {
        mTaskType = mConfigTaskType;
    }
}

void SimleMathTaskManager::drawOnce(int& draws)
{
    switch (mTaskMode) {
        case GameEngine::MINUS_MODE:
            drawSubtraction();
            break;
        case GameEngine::MULTIPLY_MODE:
            drawMultiplication();
            break;
        case GameEngine::DIVIDE_MODE:
            drawDivision(draws);
            return;
        default:
            drawAddition();
            break;
    }
    ++draws;
}

// Every a + b = c with a, b >= 1 and c <= v is equally likely.
void SimleMathTaskManager::drawAddition()
{
    const Limits& l = mPluConfig;
    mMathResult = getRandomInt(l.minResult, l.maxResult);
    mMathOperand1 = getRandomInt(l.minLeftOperand, l.maxLeftOperand);
    mMathOperand2 = mMathResult - mMathOperand1;
    mTaskIsValid = mMathOperand2 >= l.minRightOperand && mMathOperand2 <= l.maxRightOperand;
}

// a - b with 2 <= a <= v and 1 <= b < a: the result is never 0.
void SimleMathTaskManager::drawSubtraction()
{
    const Limits& l = mMinConfig;
    mMathOperand1 = getRandomInt(l.minLeftOperand, l.maxLeftOperand);
    mMathOperand2 = getRandomInt(1, mMathOperand1 - 1);
    mMathResult = mMathOperand1 - mMathOperand2;
    mTaskIsValid = mMathResult >= l.minResult && mMathResult <= l.maxResult && mMathOperand2 >= l.minRightOperand &&
                   mMathOperand2 <= l.maxRightOperand;
}

// Every a x b <= v with a, b >= 2 is equally likely; few pairs qualify when
// v is large (about one in two hundred for 1000).
void SimleMathTaskManager::drawMultiplication()
{
    const Limits& l = mMulConfig;
    mMathOperand1 = getRandomInt(l.minLeftOperand, l.maxLeftOperand);
    mMathOperand2 = getRandomInt(l.minRightOperand, l.maxRightOperand);
    mMathResult = mMathOperand1 * mMathOperand2;
    mTaskIsValid = mMathResult >= l.minResult && mMathResult <= l.maxResult;
}

// The quotient is drawn once; each divisor that makes the dividend too large
// lowers the divisor's bound below itself, so the search ends (at the
// latest with the divisor 2, since 2 c <= v).
void SimleMathTaskManager::drawDivision(int& draws)
{
    mMathResult = getRandomInt(1, mDivConfig.maxResult);
    mDivConfig.maxRightOperand = mDivConfigMax;
    do {
        mMathOperand2 = getRandomInt(mDivConfig.minRightOperand, mDivConfig.maxRightOperand);
        mDivConfig.maxRightOperand = mMathOperand2 - 1;
        mMathOperand1 = mMathResult * mMathOperand2;
        ++draws;
    } while (mMathOperand1 > mDivConfigMax && draws < MAX_DRAWS_PER_TASK);
    mTaskIsValid = mMathOperand1 <= mDivConfigMax;
}

// Only the digits count: the minus flag and the separator are ignored.
bool SimleMathTaskManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    if (!result) {
        Logger::warning("SimleMathTaskManager: asked to judge without a reply; judged wrong");
        return false;
    }
    const std::optional<double> asked = ITwoOperandTask::askedNumber();
    const bool right = asked && writtenDigits(*result) == *asked;
    mNativeTaskRenderer->step8SetAnswerValue(*result, !right, right);
    return right;
}
