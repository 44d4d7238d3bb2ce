#pragma once

#include "recognizer/RecognitionReply.h"
#include "tasks/ITaskManager.h"
#include "tasks/RandomSource.h"
#include "tasks/RepeatKey.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GameEngine;
class Main;

// What every task manager shares: the bookkeeping fields, the repeat buffer
// that keeps a manager from repeating one of its last tasks, the start of a
// level, the random draw, the reading of a RecognitionReply into a number and
// the bounded generation loop. A family derives from it and adds its task
// fields, its formulas and its judging.
class TaskManagerSkeleton : public ITaskManager {
public:
    static constexpr int OPERAND_1 = 0;               // position of the left operand in the RepeatKey
    static constexpr int OPERAND_2 = 1;               // position of the right operand
    static constexpr int RESULT = 2;                  // position of the result
    static constexpr int TASK_MODE = 3;               // position of the task mode
    static constexpr int TASK_TYPE_RESULT = 0;        // the result is asked (a op b = ?)
    static constexpr int TASK_TYPE_RIGHT_OPERAND = 1; // the right operand is asked (a op ? = c)
    static constexpr int TASK_TYPE_LEFT_OPERAND = 2;  // the left operand is asked (? op b = c)
    static constexpr int TASK_TYPE_ALL = 3;           // each task asks a place drawn at random

    // Draws after which the generation loop stops looking for a task outside
    // the repeat buffer and takes the last one drawn.
    static constexpr int MAX_GENERATION_ATTEMPTS = 3000;

    ~TaskManagerSkeleton() override;

    void step2Start(int taskMode, int taskType) override;
    void resetDontRepeatArray() override;

    // True when a key equal to task is in the repeat buffer.
    bool wasTaskAlreadyUsed(const RepeatKey& task) const;
    // Stores an accepted key, overwriting the oldest once the buffer is full.
    void updateDontRepeatList(const RepeatKey& task);
    // The number a reply stands for, rounded to six decimals.
    static double converResultToNumber(const RecognitionReply& result);
    // The number the written digits form, left to right, whatever positions
    // they stand at; the minus and the separator are not read.
    static double writtenDigits(const RecognitionReply& result);
    // R(from, to): uniform over from..to with a fresh draw.
    int getRandomInt(int from, int to);
    // The number asked by mTaskType in a two-operand task: the left operand,
    // the right operand or the result; NaN, which no answer equals, for any
    // other asked place.
    double askedNumber(double leftOperand, double rightOperand, double result) const;

    // Every draw of this manager comes from this source (the process-wide
    // one unless a test installs another).
    void setRandomSource(std::shared_ptr<RandomSource> random);
    RandomSource& randomSource() { return *mRandom; }

    const std::vector<RepeatKey>& dontRepeatList() const { return mDontRepeat; }
    unsigned dontRepeatArrayPointer() const { return mDontRepeatArrayPointer; }

    int mTaskType = 0;       // asked place of the current task
    int mConfigTaskMode = 0; // task mode given to step2Start; chooses the formulas
    int mTaskMode = 0;       // task mode of the current task; the last element of the RepeatKey

protected:
    explicit TaskManagerSkeleton(unsigned dontRepeatDepth);

    // A fresh uniform draw r in [0, 1).
    double random();
    // Runs drawTask until it gives a key outside the repeat buffer and stores
    // that key. drawTask writes the task fields and returns the task's key,
    // or nothing when the mode has no formula (then the fields stay as they
    // are). After MAX_GENERATION_ATTEMPTS draws the last task is taken.
    void generateUntilNew(const std::function<std::optional<RepeatKey>()>& drawTask);

    Main* mApp;                           // the application object
    GameEngine* mGameEngine;              // the progress store
    std::vector<RepeatKey> mDontRepeat;   // the repeat buffer: the last accepted keys
    unsigned mConfigDontRepeatDepth;      // how many recent tasks are never repeated
    unsigned mDontRepeatArrayPointer = 0; // once the buffer is full, the index of its oldest key
    bool mTaskIsValid = false;            // acceptance flag of the simple-maths retry loops
    int mConfigTaskType = 0;              // task type given to step2Start
    int mTaskRange = 0;                   // range index 0..5 of the level

private:
    std::shared_ptr<RandomSource> mRandom;
};
