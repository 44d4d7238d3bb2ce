/*
 * Checks where the three-numbers renderer puts the five parts of a op b = c and how they move with
 * the pen and with answers. Each test starts a level with a scripted random source, so the task is
 * fixed, and then calls the steps in the game's order: step5ShowTask, step6OnBoardPaint with a pen
 * x, the manager's step4ProcessAnswer, then step9SetFinalPositionAndShowAnswer or
 * step10HideIncorrectAnswer. Most positions are compared against the measured widths of
 * neighbouring parts, so the checks hold whatever the digit images measure.
 */
#include "ThreeNumbersFixture.h"

#include "ScriptedRandomSource.h"
#include "shell/Main.h"
#include "tasks/Operand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Draws of the modes 215..220 at range 10 that give 3 + 4 = 7 (s = 7, p = 3).
const std::vector<double> kThreePlusFour{0.56, 0.34};

// Fills digit slots from 1 onward and sets the minus slot to 1 or -1. Unlike the fixture's reply
// helper, it leaves the separator slot untouched.
RecognitionReply digits(std::vector<int> written, bool minus = false)
{
    RecognitionReply reply;
    for (std::size_t i = 0; i < written.size(); ++i) {
        reply[1 + i] = written[i];
    }
    reply[RecognitionReply::MINUS] = minus ? 1 : -1;
    return reply;
}

double w(const std::shared_ptr<Operand>& part)
{
    return part->width();
}

// A part follows another edge to edge exactly when its x equals this value for the part before it.
double right(const std::shared_ptr<Operand>& part)
{
    return part->x() + part->width();
}

class ThreeNumbersRendererTest : public ThreeNumbersFixture {
protected:
    // Task type is always 0 here; the mode alone decides the asked place. Calling it again
    // restarts the level, which resets the layout. L and T are read after step5ShowTask so that
    // tests compare against the origin actually used.
    void start(int mode, const std::vector<double>& draws = kThreePlusFour, int range = 1)
    {
        startLevel(mode, 0, range, std::make_shared<ScriptedRandomSource>(draws));
        renderer->step5ShowTask();
        L = renderer->TASK_POSITION_LEFT;
        T = renderer->TASK_POSITION_TOP;
    }
    double L = 0;
    double T = 0;
};

} // namespace

TEST_F(ThreeNumbersRendererTest, ResultAskedLaysThePartsOutEdgeToEdgeAndNeverFollowsThePen)
{
    // Outside the sling game the equation top is 250. With USE_FENDRIX set it is 220.
    AppSettings::USE_FENDRIX = false;
    start(215);
    EXPECT_EQ(L, 50);
    EXPECT_EQ(T, 250);
    const auto a = renderer->operand1(), op = renderer->operatorSign(), b = renderer->operand2(),
               eq = renderer->equalsSign(), c = renderer->result();
    EXPECT_EQ(a->drawnImages(), std::vector<std::string>{"Img3"});
    EXPECT_EQ(a->x(), 50);
    EXPECT_EQ(op->x(), right(a));
    EXPECT_EQ(b->x(), right(op));
    EXPECT_EQ(eq->x(), right(b));
    // The result is the only part that may be hidden before the answer is given.
    for (const auto& part : {a, op, b, eq, c}) {
        EXPECT_EQ(part->y(), 250);
        EXPECT_TRUE(part->visible() || part == c);
    }
    // When the result is asked, even a pen far to the right (3000) leaves the parts where they
    // are.
    renderer->step6OnBoardPaint(3000);
    EXPECT_EQ(eq->x(), right(b));

    EXPECT_TRUE(c->mClear) << "the open place is shown empty";
    // 7 is right for 3 + 4, so the answer is accepted.
    EXPECT_TRUE(manager->step4ProcessAnswer(digits({7})));
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_TRUE(c->visible());
    // The answer goes straight after the equals sign: 50 plus the widths of the four parts before
    // it.
    EXPECT_EQ(c->x(), 50 + w(a) + w(op) + w(b) + w(eq));
    EXPECT_EQ(c->drawnImages(), std::vector<std::string>{"Img7R"});
}

TEST_F(ThreeNumbersRendererTest, RightOperandAskedThePartsBehindFollowThePenUpToTheRightEdge)
{
    AppSettings::USE_FENDRIX = true;
    start(216);
    EXPECT_EQ(T, 220);
    const auto a = renderer->operand1(), op = renderer->operatorSign(), eq = renderer->equalsSign(),
               c = renderer->result();
    // The asked right operand leaves a 300-wide gap between the operator and the equals sign.
    const double x0 = L + w(a) + w(op) + 300;
    EXPECT_EQ(op->x(), L + w(a));
    EXPECT_EQ(eq->x(), x0);
    EXPECT_EQ(c->x(), x0 + w(eq));
    EXPECT_TRUE(renderer->operand2()->mClear);
    // The asked operand is not placed yet: it stays at x 0 and is drawn empty.
    EXPECT_EQ(renderer->operand2()->x(), 0);

    // Worked threshold: a pen at x0 + 70 changes nothing. At x0 + 71 the parts jump to the pen
    // minus 60, which is x0 + 11.
    renderer->step6OnBoardPaint(x0 + 70);
    EXPECT_EQ(eq->x(), x0) << "a pen up to 70 right of the parts moves nothing";
    renderer->step6OnBoardPaint(x0 + 71);
    EXPECT_EQ(eq->x(), x0 + 11) << "beyond, they jump to 60 left of the pen";
    EXPECT_EQ(c->x(), eq->x() + w(eq));
    // A pen far beyond the edge is clamped, so the result ends exactly at GAME_WIDTH.
    renderer->step6OnBoardPaint(5000);
    EXPECT_EQ(right(c), Main::GAME_WIDTH) << "they stop where the result ends at the design width";

    // A narrow answer is centred in the gap the pen opened.
    const double eqX = eq->x();
    EXPECT_TRUE(manager->step4ProcessAnswer(digits({4})));
    renderer->step9SetFinalPositionAndShowAnswer();
    const auto b = renderer->operand2();
    // The gap runs from the operator's right edge to wherever the pen left the equals sign. The
    // answer starts half of the spare width into it.
    const double gap = eqX - right(op);
    EXPECT_DOUBLE_EQ(b->x(), right(op) + (gap - w(b)) * 0.5);
    EXPECT_EQ(eq->x(), eqX);
    EXPECT_TRUE(b->visible());
}

TEST_F(ThreeNumbersRendererTest, RightOperandAskedAWideAnswerPushesTheEqualsSignAndResult)
{
    start(216);
    const auto op = renderer->operatorSign(), b = renderer->operand2(), eq = renderer->equalsSign(),
               c = renderer->result();
    // 123456 is a wrong answer. It is still drawn and placed, which is the case where it pushes
    // the following parts right.
    EXPECT_FALSE(manager->step4ProcessAnswer(digits({1, 2, 3, 4, 5, 6})));
    // The assertion stops the test if six digits fit in 300, because the push layout would then
    // not be exercised.
    ASSERT_GT(w(b), 300) << "six digits are wider than the open place";
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_EQ(b->x(), right(op));
    EXPECT_EQ(eq->x(), right(b));
    EXPECT_EQ(c->x(), right(eq));

    // Erasing hides the answer where it is; the next reply is drawn there,
    // hidden, until it is placed again.
    const double bX = b->x();
    // Erasing keeps the pushed position, so the next reply is drawn at bX.
    renderer->step10HideIncorrectAnswer();
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(b->mClear);
    EXPECT_EQ(b->x(), bX);
    EXPECT_TRUE(manager->step4ProcessAnswer(digits({4})));
    EXPECT_EQ(b->x(), bX);
    EXPECT_FALSE(b->visible());
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_TRUE(b->visible());
    // The equals sign stays where the wide answer pushed it. The narrow 4 is centred between the
    // operator and that position.
    EXPECT_EQ(b->x(), right(op) + (eq->x() - right(op) - w(b)) * 0.5);
}

TEST_F(ThreeNumbersRendererTest, LeftOperandAskedTheAnswerEndsAtTheOperatorOrPushesEverythingRight)
{
    start(217);
    const auto a = renderer->operand1(), op = renderer->operatorSign(), b = renderer->operand2(),
               eq = renderer->equalsSign(), c = renderer->result();
    // The asked left operand leaves 350 before the operator. The layout test expects this as x 400
    // from a left of 50.
    EXPECT_EQ(op->x(), L + 350);
    EXPECT_EQ(b->x(), right(op));
    EXPECT_EQ(eq->x(), right(b));
    EXPECT_EQ(c->x(), right(eq));
    EXPECT_TRUE(a->mClear);

    // The pen is 100 past the operator, above the 70 threshold, so the operator moves to the pen
    // minus 60, which is L + 390.
    renderer->step6OnBoardPaint(L + 350 + 100);
    EXPECT_EQ(op->x(), L + 350 + 40);
    EXPECT_EQ(c->x(), right(eq));

    EXPECT_TRUE(manager->step4ProcessAnswer(digits({3})));
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_EQ(right(a), op->x()) << "right-aligned to the operator";
    EXPECT_TRUE(a->visible());

    start(217);
    // A wrong negative six-digit answer, wider than the 350 place, starts at L and pushes every
    // other part right.
    EXPECT_FALSE(manager->step4ProcessAnswer(digits({1, 2, 3, 4, 5, 6}, true)));
    ASSERT_GT(w(a), 350);
    renderer->step9SetFinalPositionAndShowAnswer();
    EXPECT_EQ(a->x(), L);
    EXPECT_EQ(op->x(), right(a));
    EXPECT_EQ(b->x(), right(op));
    EXPECT_EQ(c->x(), right(eq));
    EXPECT_EQ(a->drawnImages().front(), "ImgMinusRed") << "a negative left operand has no brackets";
}

TEST_F(ThreeNumbersRendererTest, OnlyANegativeRightOperandIsDrawnInBrackets)
{
    // 196: p = 7, q = 3, the first sign stays (r1 = 0.6), the second turns (r2 = 0.49 < 0.7).
    start(196, {0.65, 0.25, 0.6, 0.49}, 0);
    EXPECT_EQ(renderer->operand2()->drawnImages(),
              (std::vector<std::string>{"ImgBracketLeft", "ImgMinus", "Img3", "ImgBracketRight"}));
    EXPECT_EQ(renderer->operand1()->drawnImages(), std::vector<std::string>{"Img7"});

    // -7 + 3 = -4 with the result asked: no brackets on the left operand.
    startLevel(196, 2, 0, std::make_shared<ScriptedRandomSource>(std::vector<double>{0.65, 0.25, 0.49, 0.9}));
    EXPECT_EQ(renderer->operand1()->drawnImages(), std::vector<std::string>{}) << "the asked place is empty";
    EXPECT_EQ(renderer->result()->drawnImages(), (std::vector<std::string>{"ImgMinus", "Img4"}));
    EXPECT_EQ(renderer->operand2()->drawnImages(), std::vector<std::string>{"Img3"});
}
