/*
 * Drives ThreeNumbersManager through level starts and next tasks and inspects its state. It covers
 * the first task prepared but hidden, the three-slot repeat buffer with its overwrite pointer and
 * key equality, and the emptying of that buffer on reset and start. It also checks that a
 * configured place is drawn once per task even when the task is retried. A search that runs out of
 * new tasks and a mode without a formula must each log a warning; LogCapture collects those
 * warnings through the Logger sink for the test's lifetime.
 */
#include "ThreeNumbersFixture.h"

#include "ScriptedRandomSource.h"
#include "platform/Logger.h"
#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using ThreeNumbersManagerTest = ThreeNumbersFixture;

namespace {

// Captures the warnings of one test.
class LogCapture {
public:
    // The sink keeps a pointer to this object, so a capture must outlive every log call made while
    // it is installed.
    LogCapture()
    {
        Logger::setSink([this](Logger::Level level, const std::string& line) {
            // Only warnings and worse are kept, so routine log lines never satisfy contains.
            if (level >= Logger::Level::Warning) {
                lines.push_back(line);
            }
        });
    }
    // Clearing the sink on destruction stops later log calls from reaching a destroyed capture.
    ~LogCapture() { Logger::setSink({}); }
    bool contains(const std::string& text) const
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;
};

} // namespace

// After step2Start returns, the task has been generated and drawn into the renderer, but nothing
// is visible yet and only the result place is blank.
TEST_F(ThreeNumbersManagerTest, FirstTaskIsGeneratedAndPreparedButHiddenWhenStartReturns)
{
    startLevel(215, ThreeNumbersManager::TASK_TYPE_ALL, 0, std::make_shared<SeededRandomSource>(1));

    EXPECT_FALSE(std::isnan(manager->mNumResult));
    EXPECT_EQ(manager->mNumOperand1 + manager->mNumOperand2, manager->mNumResult);
    EXPECT_EQ(manager->mTaskType, ThreeNumbersManager::TASK_TYPE_RESULT) << "mode 215 always asks the result";
    EXPECT_EQ(manager->dontRepeatList().size(), 1u);
    EXPECT_FALSE(renderer->operand1()->visible());
    EXPECT_FALSE(renderer->result()->visible());
    EXPECT_TRUE(renderer->result()->mClear) << "the open place is empty";
    EXPECT_FALSE(renderer->operand1()->mClear);
    EXPECT_EQ(renderer->operatorSign()->drawnImages(), std::vector<std::string>{"ImgPlus"});
}

// The buffer holds three keys. It fills in order with the pointer at 0, then each new key
// overwrites the slot the pointer names and moves it on. Keys 4, 5, 6 and 7 overwrite slots 0, 1,
// 2 and 0 in turn, leaving the pointer at 1, 2, 0 and 1.
TEST_F(ThreeNumbersManagerTest, RepeatBufferKeepsTheLastThreeKeysAndOverwritesTheOldest)
{
    startLevel(215, 0, 0, std::make_shared<SeededRandomSource>(2));
    manager->resetDontRepeatArray();
    const RepeatKey keys[] = {{1, 1, 2, 215}, {1, 2, 3, 215}, {2, 1, 3, 215}, {1, 3, 4, 215},
                              {3, 1, 4, 215}, {2, 2, 4, 215}, {1, 4, 5, 215}};
    const std::vector<std::vector<int>> expectedSlots = {{0},       {0, 1},    {0, 1, 2}, {3, 1, 2},
                                                         {3, 4, 2}, {3, 4, 5}, {6, 4, 5}};
    const unsigned expectedPointer[] = {0, 0, 0, 1, 2, 0, 1};
    for (int i = 0; i < 7; ++i) {
        manager->updateDontRepeatList(keys[i]);
        std::vector<RepeatKey> expected;
        for (int k : expectedSlots[i]) {
            expected.push_back(keys[k]);
        }
        EXPECT_EQ(manager->dontRepeatList(), expected) << "after key " << i + 1;
        EXPECT_EQ(manager->dontRepeatArrayPointer(), expectedPointer[i]) << "after key " << i + 1;
    }
    EXPECT_TRUE(manager->wasTaskAlreadyUsed({1.0, 4.0, 5.0, 215.0})) << "an int equals the same double";
    // The fourth key sat in slot 0 and was overwritten by the seventh.
    EXPECT_FALSE(manager->wasTaskAlreadyUsed(keys[3])) << "the fourth-last key may come again";
    EXPECT_FALSE(manager->wasTaskAlreadyUsed({1, 4, 5})) << "keys of other lengths never match";

    manager->resetDontRepeatArray();
    // The empty key is stored like any other, and the checks that follow show how equality treats
    // empty and NaN keys.
    manager->updateDontRepeatList({});
    EXPECT_TRUE(manager->wasTaskAlreadyUsed({})) << "two empty keys count as equal";
    manager->updateDontRepeatList({NAN, 1, 2, 215});
    EXPECT_FALSE(manager->wasTaskAlreadyUsed({NAN, 1, 2, 215})) << "NaN equals nothing";
}

// The start and two next tasks fill all three slots of the buffer.
TEST_F(ThreeNumbersManagerTest, StartAndRestartEmptyTheRepeatBuffer)
{
    startLevel(218, 0, 1, std::make_shared<SeededRandomSource>(3));
    gameView->setNextTask();
    gameView->setNextTask();
    EXPECT_EQ(manager->dontRepeatList().size(), 3u);
    manager->resetDontRepeatArray();
    EXPECT_TRUE(manager->dontRepeatList().empty());
    gameView->setNextTask();
    EXPECT_EQ(manager->dontRepeatList().size(), 1u);
    // A new start must clear the buffer before it stores the key of the new first task, which is
    // why one key remains and not four.
    startLevel(218, 0, 1, std::make_shared<SeededRandomSource>(4));
    EXPECT_EQ(manager->dontRepeatList().size(), 1u) << "a level starts without memory of the last one";
}

// The second task uses three draws, not four: the repeat only redraws k, and the place drawn for
// that task is kept.
TEST_F(ThreeNumbersManagerTest, TaskTypeAllDrawsThePlaceOncePerTaskBeforeTheRetries)
{
    // Mode 233 (table of 1, configured place): place draw, then k.
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{
        0.0, 0.55,       // first task: place mTypesAll[0] = left operand, k = 6
        0.5, 0.55, 0.05, // second: place mTypesAll[1] = right operand, k = 6 again (a repeat), then k = 1
    });
    startLevel(233, ThreeNumbersManager::TASK_TYPE_ALL, 0, random);
    EXPECT_EQ(manager->mTaskType, ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND);
    EXPECT_EQ(manager->mNumOperand2, 6);
    gameView->setNextTask();
    EXPECT_EQ(manager->mTaskType, ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND);
    EXPECT_EQ(manager->mNumOperand2, 1);
    // Every scripted draw has been consumed.
    EXPECT_EQ(random->used(), random->scripted());
}

// The three tasks fill the buffer after the start and two next tasks. The fourth search cannot
// find a new task, so it logs the warning and still returns a task within the range.
TEST_F(ThreeNumbersManagerTest, ASearchThatCannotFindANewTaskEndsWithARepeat)
{
    LogCapture log;
    // A range of 3 has exactly three addition tasks, no more than the buffer holds.
    setRangeValues(3, 10);
    startLevel(215, 0, 0, std::make_shared<SeededRandomSource>(5));
    gameView->setNextTask();
    gameView->setNextTask();
    EXPECT_FALSE(log.contains("found no new task"));
    gameView->setNextTask();
    EXPECT_TRUE(log.contains("found no new task"));
    EXPECT_LE(manager->mNumResult, 3);

    // A range that was never configured (0) gives "1 + 0 = 1" only.
    setRangeValues(0, 0);
    startLevel(215, 0, 0, std::make_shared<SeededRandomSource>(6));
    gameView->setNextTask();
    EXPECT_EQ(manager->mNumResult, 1);
}

// A working level is started first so the operand it leaves behind can be compared afterwards.
TEST_F(ThreeNumbersManagerTest, AModeWithoutFormulaLeavesTheTaskAndSaysSo)
{
    startLevel(216, 0, 0, std::make_shared<SeededRandomSource>(7));
    const double a = manager->mNumOperand1;
    LogCapture log;
    auto random = std::make_shared<ScriptedRandomSource>(std::vector<double>{});
    // Mode 100 has no formula: the manager logs a warning, keeps the previous task's numbers and
    // draws nothing from the empty script.
    startLevel(100, 0, 0, random);
    EXPECT_TRUE(log.contains("has no formula"));
    EXPECT_EQ(manager->mNumOperand1, a);
    EXPECT_EQ(random->used(), 0u);
}
