/*
 * Plays many generated tasks through the manager and checks its judging and colouring. For each
 * level, thirty seeded tasks are shown and answered with the asked number written normally, which
 * must be judged right and drawn green. The same place is then answered with the number plus one
 * and, for decimals, with a changed last digit, and both must be judged wrong and drawn red. A
 * separate test sets an asked place that is none of the known ones and shows that every reply,
 * even no reply, is judged wrong.
 */
#include "ThreeNumbersFixture.h"

#include "tasks/Operand.h"
#include "tasks/SeededRandomSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ThreeNumbersJudgingTest = ThreeNumbersFixture;

namespace {

// The length test comes first so the compare never starts before the beginning of the text.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isBracket(const std::string& name)
{
    return name == "ImgBracketLeft" || name == "ImgBracketRight";
}

// Every image of a green answer is a green digit, minus or separator.
bool allGreen(const std::vector<std::string>& names)
{
    // Brackets pass in either colour; every other image name must end in one of the two green
    // suffixes. An empty list counts as not green.
    for (const std::string& name : names) {
        if (!isBracket(name) && !endsWith(name, "R") && !endsWith(name, "Green")) {
            return false;
        }
    }
    return !names.empty();
}

bool allRed(const std::vector<std::string>& names)
{
    // The red counterpart of allGreen, with the two red suffixes; an empty list again fails.
    for (const std::string& name : names) {
        if (!isBracket(name) && !endsWith(name, "W") && !endsWith(name, "Red")) {
            return false;
        }
    }
    return !names.empty();
}

// The reply with its last written digit changed: another last decimal.
RecognitionReply withOtherLastDigit(RecognitionReply reply)
{
    // Walks back from the last digit slot to the first present digit and bumps it, turning 9 into
    // 8 so the digit always changes and stays a digit. For example, 5.79 becomes 5.78.
    for (std::size_t i = RecognitionReply::LAST_DIGIT; i >= RecognitionReply::FIRST_DIGIT; --i) {
        if (reply[i] != RecognitionReply::ABSENT) {
            reply[i] = reply[i] == 9 ? 8 : reply[i] + 1;
            break;
        }
    }
    return reply;
}

} // namespace

TEST_F(ThreeNumbersJudgingTest, TheWrittenAnswerIsRightAndGreenAnythingElseWrongAndRed)
{
    struct Level {
        int mode;
        int range;
    };
    // The levels mix addition, difference, division, decimal and signed modes, each with a range
    // index it accepts.
    const Level levels[] = {{215, 0}, {216, 1}, {217, 1}, {218, 0}, {219, 1}, {220, 1}, {126, 0}, {131, 0},
                            {142, 0}, {143, 1}, {152, 0}, {153, 1}, {154, 1}, {155, 0}, {156, 0}, {157, 1},
                            {196, 0}, {197, 1}, {198, 2}, {199, 0}, {245, 1}, {260, 1}};
    int judged = 0;
    int decimalsChanged = 0;
    int negativeRightOperands = 0;
    for (const Level& level : levels) {
        // The level's mode is used as the seed, so every level plays a fixed, repeatable series of
        // tasks.
        startLevel(level.mode, ThreeNumbersManager::TASK_TYPE_ALL, level.range,
                   std::make_shared<SeededRandomSource>(level.mode));
        for (int i = 0; i < 30; ++i) {
            // The first task comes from startLevel; each later one is made by the game view's
            // setNextTask.
            if (i > 0) {
                gameView->setNextTask();
            }
            // The task is shown before any answer, as it is in play.
            renderer->step5ShowTask();
            const double value = askedValue();
            SCOPED_TRACE("mode " + std::to_string(level.mode) + ", asked " + std::to_string(value));
            const std::optional<RecognitionReply> right = written(value);
            ASSERT_TRUE(right.has_value()) << "every asked number can be written in six characters";

            EXPECT_TRUE(manager->step4ProcessAnswer(*right));
            const std::shared_ptr<Operand> open = openPlace();
            EXPECT_EQ(open->mCurrentColor, Operand::COLOR_GREEN);
            EXPECT_TRUE(allGreen(open->drawnImages()));
            // Only a right operand is checked for brackets: the first image must be the left
            // bracket exactly when the value is negative.
            if (manager->mTaskType == ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND) {
                EXPECT_EQ(open->drawnImages().front() == "ImgBracketLeft", value < 0)
                    << "a negative right operand is written in brackets";
                negativeRightOperands += value < 0 ? 1 : 0;
            }
            // Showing the final answer must leave the open place visible after a right answer.
            renderer->step9SetFinalPositionAndShowAnswer();
            EXPECT_TRUE(open->visible());
            ++judged;

            // Skipped when value + 1 cannot be written by writtenNumber, so only writable wrong
            // answers are judged.
            if (const std::optional<RecognitionReply> plusOne = written(value + 1)) {
                EXPECT_FALSE(manager->step4ProcessAnswer(*plusOne));
                EXPECT_EQ(open->mCurrentColor, Operand::COLOR_RED);
                EXPECT_TRUE(allRed(open->drawnImages()));
            }
            // Only replies with a decimal separator get the changed-digit check, because changing
            // the last digit of a whole number is already like the plus-one case.
            if ((*right)[RecognitionReply::SEPARATOR] != RecognitionReply::ABSENT) {
                EXPECT_FALSE(manager->step4ProcessAnswer(withOtherLastDigit(*right)));
                EXPECT_EQ(open->mCurrentColor, Operand::COLOR_RED);
                ++decimalsChanged;
            }
        }
    }
    // The two lower bounds make sure the seeds really produced enough decimal answers and negative
    // right operands for those checks to have run.
    EXPECT_EQ(judged, 30 * static_cast<int>(std::size(levels)));
    EXPECT_GT(decimalsChanged, 100);
    EXPECT_GT(negativeRightOperands, 5);
}

TEST_F(ThreeNumbersJudgingTest, AnUnknownAskedPlaceJudgesEveryAnswerWrong)
{
    // This is a small addition level with a fixed seed; the reply is written from the real result
    // before the asked place is broken.
    startLevel(215, 0, 0, std::make_shared<SeededRandomSource>(11));
    const std::optional<RecognitionReply> reply = written(manager->mNumResult);
    // 5 matches none of the place constants, so the manager has no place to compare the reply
    // with.
    manager->mTaskType = 5;
    EXPECT_FALSE(manager->step4ProcessAnswer(*reply));
    EXPECT_FALSE(manager->step4ProcessAnswer(std::nullopt)) << "no reply, nothing to judge";
}
