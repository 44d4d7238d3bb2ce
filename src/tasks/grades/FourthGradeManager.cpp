/*
 * Makes and judges grade-4 multiplication tasks for modes 90 to 96. step3GenerateTask gets two
 * factors from drawFactors, whose bounds come from bound and mTaskRange and which may be swapped
 * by eitherOrder or given zeros by withZeros. It stores their product and, under TASK_TYPE_ALL,
 * the asked place. step4ProcessAnswer compares the reply with the asked number and has the
 * renderer colour it.
 */
#include "tasks/grades/FourthGradeManager.h"

#include "platform/Logger.h"
#include "tasks/Operand.h"
#include "tasks/grades/FourthGradeRenderer.h"

#include <utility>

FourthGradeManager::FourthGradeManager() : TaskManagerSkeleton(3)
{
    mNativeTaskRenderer = std::make_unique<FourthGradeRenderer>(this);
}

FourthGradeManager::~FourthGradeManager() = default;

bool FourthGradeManager::serves(int taskMode)
{
    return taskMode >= 90 && taskMode <= 96;
}

// Under TASK_TYPE_ALL the asked place is drawn after the numbers, anew on
// every retry; it is not part of the key, so 7 x 8 = ? and 7 x ? = 56 are
// the same task.
void FourthGradeManager::step3GenerateTask()
{
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        const std::optional<std::pair<int, int>> factors = drawFactors(mConfigTaskMode);
        if (!factors) {
            return std::nullopt;
        }
        mNativeTaskRenderer->step3SetOperatorSign(Operand::MULTIPLY);
        mNumOperand1 = factors->first;
        mNumOperand2 = factors->second;
        mNumResult = mNumOperand1 * mNumOperand2;
        if (mConfigTaskType == TASK_TYPE_ALL) {
            mTaskType = mTypesAll[static_cast<int>(3 * random())];
        }
        // mTaskMode joins the key, so equal numbers under different modes count as different
        // tasks.
        return RepeatKey{mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    });
}

bool FourthGradeManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    // Without a reply nothing is drawn and the task counts as wrong.
    if (!result) {
        Logger::warning("FourthGradeManager: asked to judge without a reply; judged wrong");
        return false;
    }
    const bool right = converResultToNumber(*result) == askedNumber(mNumOperand1, mNumOperand2, mNumResult);
    // A wrong answer is shown red, a right one green.
    mNativeTaskRenderer->step8SetAnswerValue(*result, !right, right);
    return right;
}

std::optional<std::pair<int, int>> FourthGradeManager::drawFactors(int taskMode)
{
    switch (taskMode) {
        case 90:
        case 91: {
            // Both factors share one bound and are not swapped.
            const int top = taskMode == 90 ? 10 : 12;
            const int p = getRandomInt(1, top);
            const int q = getRandomInt(1, top);
            return std::pair{p, q};
        }
        case 92:
        case 93:
        case 94: {
            const int low = taskMode == 92 ? 10 : taskMode == 93 ? 100 : 1000;
            const int x = getRandomInt(1, 9);
            // A one-digit factor times one with as many digits as low: mode 93 gives 100 up to 500
            // in range 1, and up to 999 in range 3 and above.
            const int y = getRandomInt(low, bound(3 * low, 5 * low, 7 * low, 10 * low - 1));
            return eitherOrder(x, y);
        }
        case 95: {
            const int p = getRandomInt(10, bound(30, 50, 70, 99));
            const int q = getRandomInt(10, bound(30, 50, 70, 99));
            return eitherOrder(p, q);
        }
        case 96: {
            const int p = getRandomInt(1, 12);
            const int q = getRandomInt(1, 12);
            const int first = withZeros(p);
            return std::pair{first, withZeros(q)};
        }
        default:
            return std::nullopt;
    }
}

int FourthGradeManager::bound(int first, int second, int third, int last) const
{
    switch (mTaskRange) {
        case 0:
            return first;
        case 1:
            return second;
        case 2:
            return third;
        default:
            // Ranges above 2 take the last bound and negative ones the first, so mode 94 in range
            // 4 reaches 9999.
            return mTaskRange < 0 ? first : last;
    }
}

std::pair<int, int> FourthGradeManager::eitherOrder(int x, int y)
{
    if (random() > 0.5) {
        return {x, y};
    }
    return {y, x};
}

// The draw is made for every number, also for 10, 11 and 12, which always
// get one zero.
int FourthGradeManager::withZeros(int p)
{
    const double r = random();
    // Numbers above 9 always get one zero, so 12 becomes 120; a digit gets one or two zeros, so 7
    // becomes 70 or 700 as the draw falls.
    return p > 9 || r < 0.5 ? p * 10 : p * 100;
}
