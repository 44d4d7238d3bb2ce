/*
 * Shared machinery of the task managers: a ring buffer of recent RepeatKeys that generators
 * consult before accepting a task, an injectable RandomSource behind every draw, and the reading
 * of a RecognitionReply as a number. step2Start stores the mode and type, empties the buffer and
 * only then asks the game view for the next task, so a new game never compares against the
 * previous game's tasks.
 */
#include "tasks/TaskManagerSkeleton.h"

#include "platform/Logger.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "tasks/DecimalRounding.h"
#include "views/GameView.h"

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Formats a key for the warning log, for example [3, 4, 0, 0].
std::string describe(const RepeatKey& key)
{
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < key.size(); ++i) {
        text << (i ? ", " : "") << key[i];
    }
    text << ']';
    return text.str();
}

} // namespace

// Uses whatever AppSettings::mApp holds at construction, so that must be set before any task
// manager is built.
TaskManagerSkeleton::TaskManagerSkeleton(unsigned dontRepeatDepth)
    : mApp(AppSettings::mApp), mGameEngine(std::to_address(mApp->mGameEngine)), mConfigDontRepeatDepth(dontRepeatDepth),
      mRandom(RandomSource::shared())
{
}

TaskManagerSkeleton::~TaskManagerSkeleton() = default;

void TaskManagerSkeleton::step2Start(int taskMode, int taskType)
{
    mConfigTaskMode = mTaskMode = taskMode;
    mConfigTaskType = mTaskType = taskType;
    mTaskRange = mApp->mGameEngine->getGameTaskRange();
    mDontRepeat.clear();
    mApp->mGameView->setNextTask();
}

void TaskManagerSkeleton::resetDontRepeatArray()
{
    mDontRepeat.clear();
}

bool TaskManagerSkeleton::wasTaskAlreadyUsed(const RepeatKey& task) const
{
    for (const RepeatKey& key : mDontRepeat) {
        if (key == task) {
            return true;
        }
    }
    return false;
}

void TaskManagerSkeleton::updateDontRepeatList(const RepeatKey& task)
{
    // While the buffer grows the pointer stays 0, so once it is full overwriting starts at the
    // oldest entry: with depth 3, keys A, B, C are appended, then D replaces A and E replaces B.
    if (mDontRepeat.size() < mConfigDontRepeatDepth) {
        mDontRepeat.push_back(task);
        mDontRepeatArrayPointer = 0;
        return;
    }
    mDontRepeat[mDontRepeatArrayPointer] = task;
    ++mDontRepeatArrayPointer;
    if (mDontRepeatArrayPointer >= mConfigDontRepeatDepth) {
        mDontRepeatArrayPointer = 0;
    }
}

// The present characters form the number in their left-to-right order,
// whatever positions they stand at; the separator position counts the
// characters left of it.
double TaskManagerSkeleton::converResultToNumber(const RecognitionReply& result)
{
    double value = writtenDigits(result);
    if (result[RecognitionReply::SEPARATOR] != RecognitionReply::ABSENT) {
        // Starts at 1 for the first digit place, which is not counted in the loop; digits 1 and 5
        // with separator 1 give count 2, n 1 and 15 / 10 = 1.5. An n outside 1..6 leaves the
        // number whole.
        int count = 1;
        for (std::size_t i = RecognitionReply::FIRST_DIGIT + 1; i <= RecognitionReply::LAST_DIGIT; ++i) {
            count += result[i] != RecognitionReply::ABSENT ? 1 : 0;
        }
        const int n = count - result[RecognitionReply::SEPARATOR];
        if (n >= 1 && n <= 6) {
            value /= std::pow(10.0, n);
        }
    }
    if (result[RecognitionReply::MINUS] == RecognitionReply::MINUS_PRESENT) {
        value = -value;
    }
    return DecimalRounding::toSixDecimals(value);
}

double TaskManagerSkeleton::writtenDigits(const RecognitionReply& result)
{
    double value = 0.0;
    double place = 1.0;
    // Walks right to left; each present digit takes the next power of ten and absent places are
    // skipped, so 4, absent, 2 reads as 42.
    for (std::size_t i = RecognitionReply::LAST_DIGIT; i >= RecognitionReply::FIRST_DIGIT; --i) {
        if (result[i] != RecognitionReply::ABSENT) {
            value += place * result[i];
            place *= 10.0;
        }
    }
    return value;
}

int TaskManagerSkeleton::getRandomInt(int from, int to)
{
    return mRandom->getRandomInt(from, to);
}

double TaskManagerSkeleton::askedNumber(double leftOperand, double rightOperand, double result) const
{
    switch (mTaskType) {
        case TASK_TYPE_LEFT_OPERAND:
            return leftOperand;
        case TASK_TYPE_RIGHT_OPERAND:
            return rightOperand;
        case TASK_TYPE_RESULT:
            return result;
        default:
            // NaN equals nothing, so any answer to an unknown asked place compares unequal.
            return std::numeric_limits<double>::quiet_NaN();
    }
}

void TaskManagerSkeleton::setRandomSource(std::shared_ptr<RandomSource> random)
{
    // A null source restores the shared one.
    mRandom = random ? std::move(random) : RandomSource::shared();
}

double TaskManagerSkeleton::random()
{
    return mRandom->next();
}

void TaskManagerSkeleton::generateUntilNew(const std::function<std::optional<RepeatKey>()>& drawTask)
{
    RepeatKey key;
    for (int attempt = 0; attempt < MAX_GENERATION_ATTEMPTS; ++attempt) {
        // An empty draw means the mode has no formula; the buffer is then left untouched.
        const std::optional<RepeatKey> drawn = drawTask();
        if (!drawn) {
            Logger::warning("task mode " + std::to_string(mConfigTaskMode) +
                            " has no formula in this task manager; the task is left as it was");
            return;
        }
        key = *drawn;
        if (!wasTaskAlreadyUsed(key)) {
            updateDontRepeatList(key);
            return;
        }
    }
    // Fewer distinct tasks than the repeat buffer holds (a tiny range): a
    // repeat is better than a game that never shows the next task.
    Logger::warning("task mode " + std::to_string(mConfigTaskMode) + " found no new task in " +
                    std::to_string(MAX_GENERATION_ATTEMPTS) + " draws; repeating " + describe(key));
    // The repeated key is still recorded, advancing the ring like any new task.
    updateDontRepeatList(key);
}
