/*
 * Checks that each grade's two-operand family builds one exact task from a fixed list of random
 * draws, and that it declines modes it does not serve. ScriptedCase rows pair a family, mode,
 * range and draw script with the operands, result, sign and task type that generate must return.
 * The first test runs every row through generate and compares the fields exactly. The second test
 * checks that generate and serves agree on refusing another family's modes.
 */
#include "tasks/Operand.h"
#include "tasks/ScriptedRandomSource.h"
#include "tasks/TaskManagerSkeleton.h"
#include "tasks/grades/TwoOperandGradeFamily.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Short aliases for the Operand sign constants, so each table row fits on one line.
constexpr int PLUS = Operand::PLUS;
constexpr int MINUS = Operand::MINUS;
constexpr int TIMES = Operand::MULTIPLY;
constexpr int DIVIDE = Operand::DIVIDE;

struct ScriptedCase {
    const char* what;
    const TwoOperandGradeFamily& family;
    int mode;
    int range;
    std::vector<double> draws;
    // Compared with EXPECT_EQ, so a generated value must equal the literal exactly as a double. In
    // double arithmetic 0.3 - 0.1 does not equal 0.2, so the "stored as 0.2" case holds only if
    // generate yields a value equal to the literal.
    double a, b, c;
    int sign;
    // Defaults to -1, so only rows where generate sets a sentence task type (right or left
    // operand) need to name one.
    int taskType = -1;
};

// Each case pins the draw order (every scripted draw is used, none more) and
// sits on one side of a threshold: a coin of 0.5 is not above 0.5, a list
// draw of 0.2 is not below 0.2.
const ScriptedCase kCases[] = {
    {"kindergarten: the sum, then the split", KINDERGARTEN_FAMILY, 7, 3, {0.999, 0.999}, 4, 1, 5, PLUS},
    {"kindergarten: the smallest difference", KINDERGARTEN_FAMILY, 10, 0, {0.0, 0.0}, 2, 1, 1, MINUS},
    {"grade 1: a coin of 0.5 puts the units first", FIRST_GRADE_FAMILY, 14, 1, {0.999, 0.999, 0.5}, 20, 100, 120, PLUS},
    {"grade 1: above 0.5 the tens first", FIRST_GRADE_FAMILY, 14, 0, {0.0, 0.0, 0.51}, 10, 1, 11, PLUS},
    {"grade 1: 10 - 10 = 0 in range 0", FIRST_GRADE_FAMILY, 22, 0, {0.0, 0.999}, 10, 10, 0, MINUS},
    {"grade 1: 20 - 20 = 0 beyond", FIRST_GRADE_FAMILY, 22, 1, {0.0, 0.999}, 20, 20, 0, MINUS},
    {"grade 1: two two-digit numbers in range 1", FIRST_GRADE_FAMILY, 25, 1, {0.999, 0.0}, 50, 10, 40, MINUS},
    {"grade 1: subtract 9 up to 20 in range 0", FIRST_GRADE_FAMILY, 106, 0, {0.999}, 20, 9, 11, MINUS},
    {"grade 1: subtract 9 up to 30 beyond", FIRST_GRADE_FAMILY, 106, 5, {0.999}, 30, 9, 21, MINUS},
    {"grade 1: subtract 1 up to 11 in range 0", FIRST_GRADE_FAMILY, 98, 0, {0.999}, 11, 1, 10, MINUS},
    {"grade 1: add 5, x first at 0.5", FIRST_GRADE_FAMILY, 112, 0, {0.25, 0.5}, 3, 5, 8, PLUS},
    {"grade 1: add 5, N first above 0.5", FIRST_GRADE_FAMILY, 112, 1, {0.999, 0.9}, 5, 20, 25, PLUS},
    {"grade 2: hundreds and any number up to 999",
     SECOND_GRADE_FAMILY,
     31,
     0,
     {0.5, 0.5, 0.33, 0.66, 0.999, 0.9},
     500,
     999,
     1499,
     PLUS},
    {"grade 2: tens and tens, Y first", SECOND_GRADE_FAMILY, 31, 0, {0.999, 0.51, 0.0, 0.0, 0.1}, 10, 90, 100, PLUS},
    {"grade 2: two-digit numbers up to 99 in range 2", SECOND_GRADE_FAMILY, 32, 2, {0.999, 0.0}, 99, 10, 109, PLUS},
    {"grade 2: tens less tens", SECOND_GRADE_FAMILY, 40, 0, {0.51, 0.999, 0.51, 0.0}, 100, 10, 90, MINUS},
    {"grade 2: tens less any smaller number", SECOND_GRADE_FAMILY, 40, 0, {0.9, 0.0, 0.5, 0.999}, 20, 19, 1, MINUS},
    {"grade 2: hundreds less hundreds", SECOND_GRADE_FAMILY, 40, 0, {0.5, 0.32, 0.0, 0.0}, 200, 100, 100, MINUS},
    {"grade 2: hundreds less tens, one r2 for both tests",
     SECOND_GRADE_FAMILY,
     40,
     0,
     {0.0, 0.5, 0.25, 0.35},
     300,
     40,
     260,
     MINUS},
    {"grade 2: hundreds less any smaller number",
     SECOND_GRADE_FAMILY,
     40,
     0,
     {0.0, 0.66, 0.0, 0.999},
     100,
     99,
     1,
     MINUS},
    {"grade 2: list C at 0.33 gives 3", SECOND_GRADE_FAMILY, 42, 0, {0.33, 0.999, 0.5}, 10, 3, 30, TIMES},
    {"grade 2: list A at 0.8 gives 10", SECOND_GRADE_FAMILY, 44, 0, {0.8, 0.0, 0.51}, 10, 1, 10, TIMES},
    {"grade 2: list B at 0.75 gives 9", SECOND_GRADE_FAMILY, 45, 0, {0.75, 0.999, 0.9}, 9, 10, 90, TIMES},
    {"grade 2: 1 : 1 = 1", SECOND_GRADE_FAMILY, 47, 0, {0.0, 0.0}, 1, 1, 1, DIVIDE},
    {"grade 3: 999 + 999", THIRD_GRADE_FAMILY, 50, 3, {0.999, 0.999, 0.9}, 999, 999, 1998, PLUS},
    {"grade 3: 9999 + 9999", THIRD_GRADE_FAMILY, 53, 5, {0.9999, 0.9999, 0.0}, 9999, 9999, 19998, PLUS},
    {"grade 3: a sentence asks the right operand at 0.5",
     THIRD_GRADE_FAMILY,
     54,
     0,
     {0.5, 0.0, 0.5},
     1,
     100,
     101,
     PLUS,
     TaskManagerSkeleton::TASK_TYPE_RIGHT_OPERAND},
    {"grade 3: and the left operand above",
     THIRD_GRADE_FAMILY,
     122,
     0,
     {0.0, 0.0, 0.51},
     102,
     1,
     101,
     MINUS,
     TaskManagerSkeleton::TASK_TYPE_LEFT_OPERAND},
    {"grade 3: five digits from range 2", THIRD_GRADE_FAMILY, 58, 2, {0.0, 0.0}, 10002, 1, 10001, MINUS},
    {"grade 3: thousands at 0.66", THIRD_GRADE_FAMILY, 64, 0, {0.999, 0.999, 0.66, 0.9}, 9000, 9, 81000, TIMES},
    {"grade 3: hundreds at 0.5", THIRD_GRADE_FAMILY, 73, 0, {0.999, 0.999, 0.5}, 14400, 12, 1200, DIVIDE},
    {"grade 3: times 1, the order drawn before the number", THIRD_GRADE_FAMILY, 213, 0, {0.4, 0.999}, 10, 1, 10, TIMES},
    {"grade 3: times 7", THIRD_GRADE_FAMILY, 209, 0, {0.9, 0.0}, 7, 1, 7, TIMES},
    {"grade 3: divided by 10", THIRD_GRADE_FAMILY, 82, 0, {0.999}, 120, 10, 12, DIVIDE},
    {"grade 3: divided by 1", THIRD_GRADE_FAMILY, 212, 0, {0.0}, 1, 1, 1, DIVIDE},
    {"grade 3: tenths, the smallest sum", THIRD_GRADE_FAMILY, 86, 0, {0.0, 0.0, 0.0, 0.0}, 0.1, 0.1, 0.2, PLUS},
    {"grade 3: tenths, the largest sum", THIRD_GRADE_FAMILY, 86, 0, {0.999, 0.999, 0.999, 0.999}, 9.9, 9.9, 19.8, PLUS},
    {"grade 3: 0.3 - 0.1 is stored as 0.2", THIRD_GRADE_FAMILY, 87, 0, {0.0, 0.125, 0.0, 0.0}, 0.3, 0.1, 0.2, MINUS},
    {"grade 3: thousandths", THIRD_GRADE_FAMILY, 87, 2, {0.999, 0.999, 0.999, 0.999}, 9.999, 9.998, 0.001, MINUS},
};

} // namespace

// Each row's script is built fresh, so no draw carries over from one case to the next.
TEST(GradeFormulasTest, ScriptedDrawsGiveTheExactTask)
{
    for (const ScriptedCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ScriptedRandomSource random(c.draws);
        // An empty optional means the family declined the mode. ASSERT_TRUE stops this case there
        // rather than dereferencing it.
        const auto task = c.family.generate(random, c.mode, c.range);
        ASSERT_TRUE(task.has_value());
        EXPECT_EQ(task->a, c.a);
        EXPECT_EQ(task->b, c.b);
        EXPECT_EQ(task->c, c.c);
        EXPECT_EQ(task->sign, c.sign);
        // Rows that leave taskType at its default expect generate to report -1.
        EXPECT_EQ(task->taskType, c.taskType);
        // Fails both when the formula stops early, leaving draws unread, and when it reads past
        // the end of the script. A change to the draw order therefore shows up even if the numbers
        // still match.
        EXPECT_EQ(random.used(), random.scripted());
    }
}

// Every listed mode belongs to another family or to none, and each is tried only at range 0.
TEST(GradeFormulasTest, ModesOfOtherFamiliesDrawNothing)
{
    const struct {
        const TwoOperandGradeFamily& family;
        std::vector<int> modes;
    } cases[] = {
        {KINDERGARTEN_FAMILY, {6, 11, 215}},
        {FIRST_GRADE_FAMILY, {10, 17, 23, 26, 118}},
        {SECOND_GRADE_FAMILY, {25, 28, 33, 49, 120}},
        {THIRD_GRADE_FAMILY, {48, 51, 52, 59, 67, 83, 88, 119, 203, 215}},
    };
    for (const auto& c : cases) {
        for (int mode : c.modes) {
            // The empty script means a family that drew anything before declining would fail the
            // used-versus-scripted balance.
            ScriptedRandomSource random({});
            // The family's managerName and the mode are streamed so a failure names the pair that
            // broke.
            EXPECT_FALSE(c.family.generate(random, mode, 0).has_value()) << c.family.managerName << " " << mode;
            // serves must agree with generate, so callers that test serves first never reach a
            // mode that generate rejects.
            EXPECT_FALSE(c.family.serves(mode)) << c.family.managerName << " " << mode;
        }
    }
}
