/*
 * Tests Operand, which draws a value as a row of bitmap children and reports their image names
 * through drawnImages, in normal, red or green colour. Each check reads the names, the child
 * count, mCurrentColor and mClear. expectEdgeToEdge confirms the children are laid end to end and
 * that the Operand's width matches their total at its scale. Further tests cover reading the app's
 * multiplication and decimal notations at each draw, redrawing the last value in another colour,
 * clearing, values too large to display, and refusing sign codes that have no image.
 */
#include "TaskFamilyFixture.h"

#include "platform/Bitmap.h"
#include "tasks/Operand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class OperandTest : public TaskFamilyFixture {
protected:
    void SetUp() override
    {
        TaskFamilyFixture::SetUp();
        operand = std::make_shared<Operand>(app.get());
    }

    // The images lie edge to edge from x = 0, top edges at y = 0, and the
    // Operand is exactly as wide as they are together (at its own scale).
    void expectEdgeToEdge() const
    {
        // x runs along the children; each child is expected where the previous one ends.
        double x = 0;
        for (int i = 0; i < operand->numChildren(); ++i) {
            const auto child = operand->getChildAt(i);
            EXPECT_EQ(child->x(), x) << "image " << i;
            EXPECT_EQ(child->y(), 0);
            EXPECT_TRUE(std::static_pointer_cast<Bitmap>(child)->smoothing());
            x += child->width();
        }
        // Children are placed at scale 1 and the Operand's own scale multiplies their total, e.g.
        // by 0.8 in the clear test.
        EXPECT_DOUBLE_EQ(operand->width(), x * operand->scaleX());
    }

    std::shared_ptr<Operand> operand;
};

} // namespace

TEST_F(OperandTest, DrawsEachValueAsItsImageSequence)
{
    using O = Operand;
    struct Case {
        const char* what;
        std::function<void(Operand&)> draw;
        Names images;
        int colour;
    };
    // As the cases read, setValue takes six digit or sign slots with -1 for none, then red and
    // green flags, a minus flag (1 draws a minus, -1 none) and the separator's place counted in
    // slots; setIntegerValue takes the number, red, green, the separator place and a zero shift,
    // then bracket flags.
    const Case cases[] = {
        {"a lone question mark ignores minus and separator",
         [](O& o) { o.setValue(O::QUESTION, -1, -1, -1, -1, -1, false, false, 1, 0); },
         {"ImgQuestion"},
         O::COLOR_NORMAL},
        {"... also in red",
         [](O& o) { o.setValue(O::QUESTION, -1, -1, -1, -1, -1, true, false, 1, 0); },
         {"ImgQuestion"},
         O::COLOR_RED},
        {"red 12", [](O& o) { o.setValue(1, 2, -1, -1, -1, -1, true); }, {"Img1W", "Img2W"}, O::COLOR_RED},
        {"red 1?3: the question mark stays plain",
         [](O& o) { o.setValue(1, O::QUESTION, 3, -1, -1, -1, true); },
         {"Img1W", "ImgQuestion", "Img3W"},
         O::COLOR_RED},
        {"green -1.5",
         [](O& o) { o.setValue(1, 5, -1, -1, -1, -1, false, true, 1, 1); },
         {"ImgMinusGreen", "Img1R", "ImgDotGreen", "Img5R"},
         O::COLOR_GREEN},
        {"separator before the only digit",
         [](O& o) { o.setValue(5, -1, -1, -1, -1, -1, false, false, -1, 0); },
         {"Img0", "ImgDot", "Img5"},
         O::COLOR_NORMAL},
        {"separator after the only digit, red",
         [](O& o) { o.setValue(5, -1, -1, -1, -1, -1, true, false, -1, 1); },
         {"Img5W", "ImgDotRed", "Img0W"},
         O::COLOR_RED},
        {"an absent part is skipped with its separator",
         [](O& o) { o.setValue(4, -1, 2, -1, -1, -1, false, false, -1, 2); },
         {"Img4", "Img2"},
         O::COLOR_NORMAL},
        {"-7 in brackets: no plus",
         [](O& o) { o.setIntegerValue(-7, false, false, -1, 0, true, true); },
         {"ImgBracketLeft", "ImgMinus", "Img7", "ImgBracketRight"},
         O::COLOR_NORMAL},
        {"7 in brackets with its sign",
         [](O& o) { o.setIntegerValue(7, false, false, -1, 0, true, true); },
         {"ImgBracketLeft", "ImgPlus", "Img7", "ImgBracketRight"},
         O::COLOR_NORMAL},
        {"0.005 from 5, separator 0, zero shift 2",
         [](O& o) { o.setIntegerValue(5, false, false, 0, 2); },
         {"Img0", "ImgDot", "Img0", "Img0", "Img5"},
         O::COLOR_NORMAL},
        {"six digits",
         [](O& o) { o.setIntegerValue(908070); },
         {"Img9", "Img0", "Img8", "Img0", "Img7", "Img0"},
         O::COLOR_NORMAL},
        {"float noise above 2",
         [](O& o) { o.setFloatValue(2.0000000000000004); },
         {"Img2", "ImgDot", "Img0"},
         O::COLOR_NORMAL},
        {"0", [](O& o) { o.setFloatValue(0); }, {"Img0"}, O::COLOR_NORMAL},
        {"-0.25",
         [](O& o) { o.setFloatValue(-0.25); },
         {"ImgMinus", "Img0", "ImgDot", "Img2", "Img5"},
         O::COLOR_NORMAL},
        {"0.05", [](O& o) { o.setFloatValue(0.05); }, {"Img0", "ImgDot", "Img0", "Img5"}, O::COLOR_NORMAL},
        {"12.25 green",
         [](O& o) { o.setFloatValue(12.25, false, true); },
         {"Img1R", "Img2R", "ImgDotGreen", "Img2R", "Img5R"},
         O::COLOR_GREEN},
        {"2/3 is cut after six places",
         [](O& o) { o.setFloatValue(2.0 / 3.0); },
         {"Img0", "ImgDot", "Img6", "Img6", "Img6", "Img6", "Img6", "Img6"},
         O::COLOR_NORMAL},
        {"0.00001",
         [](O& o) { o.setFloatValue(0.00001); },
         {"Img0", "ImgDot", "Img0", "Img0", "Img0", "Img0", "Img1"},
         O::COLOR_NORMAL},
        {"-3 in brackets as a float",
         [](O& o) { o.setFloatValue(-3, false, false, true); },
         {"ImgBracketLeft", "ImgMinus", "Img3", "ImgBracketRight"},
         O::COLOR_NORMAL},
        {"the equals sign", [](O& o) { o.setValue(O::EQUALS); }, {"ImgEquals"}, O::COLOR_NORMAL},
        {"US multiplication", [](O& o) { o.setValue(O::MULTIPLY); }, {"ImgMultiplyEN"}, O::COLOR_NORMAL},
        {"US division", [](O& o) { o.setValue(O::DIVIDE); }, {"ImgDivideEN"}, O::COLOR_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case draws on a new Operand, so no earlier value, colour or scale carries over.
        operand = std::make_shared<Operand>(app.get());
        c.draw(*operand);
        // The 2/3 case shows the digits are cut and not rounded: six 6s, where rounding would end
        // in 7.
        EXPECT_EQ(operand->drawnImages(), c.images);
        // The child count must match the names, so nothing besides the listed images is added.
        EXPECT_EQ(operand->numChildren(), static_cast<int>(c.images.size()));
        EXPECT_EQ(operand->mCurrentColor, c.colour);
        // Drawing any value leaves the cleared state.
        EXPECT_FALSE(operand->mClear);
        expectEdgeToEdge();
    }
}

TEST_F(OperandTest, NotationsAreReadAtEveryDraw)
{
    // The notations change after the Operand exists, so the images must follow the settings as
    // read at draw time.
    app->mMathLocalization = AppSettings::LOCALIZATION_EU;
    app->mDecimalLocalization = AppSettings::DECIMAL_LOCALIZATION_COMMA;
    operand->setValue(Operand::MULTIPLY);
    EXPECT_EQ(operand->drawnImages(), Names{"ImgMultiply"});
    operand->setValue(Operand::DIVIDE);
    EXPECT_EQ(operand->drawnImages(), Names{"ImgDivide"});
    // 1.5 in red under comma notation: the comma takes the separator's place.
    operand->setFloatValue(1.5, true);
    EXPECT_EQ(operand->drawnImages(), (Names{"Img1W", "ImgCommaRed", "Img5W"}));
    // The decimal notation is switched before the green redraw, which must then pick up the dot.
    app->mDecimalLocalization = AppSettings::DECIMAL_LOCALIZATION_DOT;
    operand->setLastValueInGreenColor();
    EXPECT_EQ(operand->drawnImages(), (Names{"Img1R", "ImgDotGreen", "Img5R"}));
    EXPECT_EQ(operand->mCurrentColor, Operand::COLOR_GREEN);
}

TEST_F(OperandTest, RedrawsTheLastValueInAnotherColour)
{
    // -305 with the separator after the first digit draws -3.05.
    operand->setIntegerValue(-305, false, false, 1);
    operand->setLastValueInRedColor();
    EXPECT_EQ(operand->drawnImages(), (Names{"ImgMinusRed", "Img3W", "ImgDotRed", "Img0W", "Img5W"}));
    EXPECT_EQ(operand->mCurrentColor, Operand::COLOR_RED);
    // Normal colour redraws the same value with the plain images.
    operand->setLastValueInNormalColor();
    EXPECT_EQ(operand->drawnImages(), (Names{"ImgMinus", "Img3", "ImgDot", "Img0", "Img5"}));
}

TEST_F(OperandTest, ClearEmptiesAndKeepsTheScale)
{
    // The reduced scale is applied when a value is drawn.
    AppSettings::REDUCED_RENDERING_SCALE = 0.8;
    operand->setValue(1, 2);
    EXPECT_EQ(operand->scaleX(), 0.8);
    EXPECT_EQ(operand->scaleY(), 0.8);
    expectEdgeToEdge();
    // clear drops the children and the colour but keeps the scale of the last draw.
    operand->clear();
    EXPECT_TRUE(operand->mClear);
    EXPECT_EQ(operand->mCurrentColor, 0);
    EXPECT_EQ(operand->numChildren(), 0);
    EXPECT_EQ(operand->scaleX(), 0.8);
    AppSettings::REDUCED_RENDERING_SCALE = 1.0;
    operand->setValue(3);
    EXPECT_FALSE(operand->mClear);
    EXPECT_EQ(operand->scaleX(), 1.0) << "every draw starts at scale 1";
}

TEST_F(OperandTest, ValuesBeyondTheDisplayShowAQuestionMark)
{
    // Each of these needs more than the six digit images of the six-digit case; 1000000 and
    // 123456.5 need seven.
    for (double value : {1000000.0, -1234567.0, 123456.5, 1e300}) {
        operand->setFloatValue(value);
        EXPECT_EQ(operand->drawnImages(), Names{"ImgQuestion"}) << value;
    }
    operand->setIntegerValue(1000000);
    EXPECT_EQ(operand->drawnImages(), Names{"ImgQuestion"});
}

TEST_F(OperandTest, ASignWithoutAnImageIsRefused)
{
    // A green question mark would be code 40 (a separator), a red plus code
    // 31 (a green 1); 18 and 43 have no image at all.
    EXPECT_DEBUG_DEATH(operand->setValue(Operand::QUESTION, -1, -1, -1, -1, -1, false, true), "without an image");
    EXPECT_DEBUG_DEATH(operand->setValue(Operand::PLUS, -1, -1, -1, -1, -1, true), "without an image");
    EXPECT_DEBUG_DEATH(operand->setValue(18), "without an image");
    EXPECT_DEBUG_DEATH(operand->setValue(43), "without an image");
#ifdef NDEBUG
    operand->setValue(Operand::QUESTION, -1, -1, -1, -1, -1, false, true);
    EXPECT_TRUE(operand->drawnImages().empty());
#endif
}
