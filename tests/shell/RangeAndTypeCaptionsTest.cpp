/*
 * Tests the caption text that RangeAndTypeButtonRenderer draws on range and type buttons for the
 * task mode in GAME_MODE and a button number. Type captions also depend on the notation in the
 * application object's mMathLocalization. Each call draws onto a fresh 180 by 80 sprite, and
 * pieces() reduces its text-field children to one string so that layout, font size and scale can
 * be compared.
 */
#include "shell/RangeAndTypeButtonRenderer.h"

#include "platform/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"

#include "SettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// These match the drawn rectangle. Half of them, (90, 40), is the centre that pieces() tests
// fields against.
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 80;

// The captions as their text pieces, in drawing order: "text size" for a
// piece centred on the button shape, "text size (x,y) xS" for a placed one
// (the scale shown only when it is not 1).
class RangeAndTypeCaptionsTest : public ::testing::Test {
protected:
    // type() sets the notation on this object, which is installed as AppSettings::mApp.
    void SetUp() override { AppSettings::mApp = app.get(); }
    void TearDown() override
    {
        AppSettings::mApp = nullptr;
        // GAME_MODE is written by every case, so the value saved at construction is put back.
        AppSettings::GAME_MODE = mSavedMode;
    }

    // The filled rectangle gives the sprite its button extent before any caption is added.
    static std::shared_ptr<Sprite> buttonShape()
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->graphics().beginFill(0x628F4A, 1);
        sprite->graphics().drawRect(0, 0, kButtonWidth, kButtonHeight);
        return sprite;
    }

    static std::string pieces(const Sprite& sprite)
    {
        std::ostringstream out;
        for (int i = 0; i < sprite.numChildren(); ++i) {
            // Only text fields produce pieces; any other child is skipped.
            auto field = std::dynamic_pointer_cast<TextField>(sprite.getChildAt(i));
            if (!field)
                continue;
            if (i > 0)
                out << " | ";
            out << field->text() << " " << field->defaultTextFormat().size();
            const double centreX = field->x() + field->width() / 2;
            const double centreY = field->y() + field->height() / 2;
            // A field counts as centred when its centre is within half a pixel of (90, 40). Such
            // fields print no position.
            const bool centred =
                std::abs(centreX - kButtonWidth / 2) < 0.5 && std::abs(centreY - kButtonHeight / 2) < 0.5;
            if (!centred)
                out << " (" << field->x() << "," << field->y() << ")";
            if (field->scaleX() != 1)
                out << " x" << field->scaleX();
        }
        return out.str();
    }

    std::string range(int taskMode, int button)
    {
        AppSettings::GAME_MODE = taskMode;
        // A new sprite for each call keeps the pieces of one case out of the next.
        auto sprite = buttonShape();
        renderer.renderRangeButtonText(*sprite, button);
        return pieces(*sprite);
    }

    std::string type(int taskMode, int button, int notation)
    {
        AppSettings::GAME_MODE = taskMode;
        app->mMathLocalization = notation;
        auto sprite = buttonShape();
        renderer.renderTypeButtonText(*sprite, button);
        return pieces(*sprite);
    }

    HeadlessRuntime runtime;
    SettingsGuard guard;
    std::shared_ptr<Main> app = std::make_shared<Main>();
    RangeAndTypeButtonRenderer renderer;
    int mSavedMode = AppSettings::GAME_MODE;
};

// Cases also pass the raw notations 0 and 3. For mode 2 these draw the same separate "-" piece as
// EU.
constexpr int US = AppSettings::LOCALIZATION_US;
constexpr int EU = AppSettings::LOCALIZATION_EU;

} // namespace

// Fraction ranges draw each end as a numerator, a "-" bar widened by scale and a denominator. Mode
// 83, button 4 reads 1 over 100 "..." 99 over 100. Mixed ranges add the whole part between them. A
// button number with no caption in its row draws nothing, and modes without a row fall back to
// "Range n" at size 40.
TEST_F(RangeAndTypeCaptionsTest, RangeCaptions)
{
    const struct {
        int taskMode, button;
        std::string pieces;
    } cases[] = {
        // Plain number ranges.
        {0, 1, "10 60"},
        {3, 6, "1000 60"},
        {0, 7, ""},
        // A fraction range.
        {83, 4,
         "1 44 (34,-16) | - 44 (-11,1) x6 | 100 44 (13,22) | ... 44 (73,-9)"
         " | 99 44 (113,-16) | - 44 (83,1) x6 | 100 44 (108,22)"},
        {169, 1,
         "1 44 (41,-16) | - 44 (19,1) x3.5 | 6 44 (37,22) | ... 44 (73,-9)"
         " | 5 44 (117,-16) | - 44 (98,1) x3.5 | 6 44 (114,22)"},
        // A mixed number: the whole part between "..." and the upper fraction.
        {187, 3,
         "1 44 (39,-16) | - 44 (10,1) x4.2 | 50 44 (26,22) | ... 44 (73,-9) | 49 44 (106,4)"
         " | 49 44 (149,-16) | - 44 (134,1) x4.2 | 50 44 (150,22)"},
        {139, 2,
         "1 44 (33,-16) | - 44 (6,1) x4 | 20 44 (20,22) | ... 44 (67,-9) | 19 44 (100,4)"
         " | 19 44 (138,-16) | - 44 (121,1) x4 | 20 44 (135,22)"},
        // A button number without a caption in its row.
        {139, 3, ""},
        // Task modes without a row.
        {215, 1, "Range 1 40"},
        {31, 6, "Range 6 40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(range(c.taskMode, c.button), c.pieces) << "task mode " << c.taskMode << ", button " << c.button;
}

// In US notation the signs are the multiplication and division characters U+00D7 and U+00F7. EU
// division uses ":". A button number with no sample draws nothing, and modes without a row fall
// back to "Type n" at size 50.
TEST_F(RangeAndTypeCaptionsTest, SampleEquationsFollowTheNotation)
{
    const struct {
        int taskMode, button, notation;
        std::string pieces;
    } cases[] = {
        {0, 3, US, "?+2=3 60"},
        {1, 3, EU, "?-2=1 60"},
        {1, 5, US, ""},
        {2, 1, US, "2\u00d73=? 60"},
        // European: a blank where the sign stands and the dot drawn apart.
        {2, 1, EU, "2 3=? 60 | - 74 (58,-18) x0.31"},
        {2, 3, 0, "? 3=6 60 | - 74 (50,-18) x0.31"},
        {2, 4, 3, "? ?=? 60 | - 74 (56,-18) x0.31"},
        {3, 1, US, "6\u00f73=? 45"},
        {3, 1, EU, "6:3=? 45"},
        {3, 5, US, ""},
        {125, 2, EU, "6:?=2 45"},
        {90, 4, US, "?\u00d7?=? 45"},
        {90, 5, US, "?\u00d7?=? 45"},
        {91, 3, EU, "? 2=6 45 | - 45 (61,6) x0.42"},
        {191, 2, EU, "a ?=c 45 | - 45 (71,6) x0.42"},
        {198, 9, EU, "? ?=? 45 | - 45 (69,6) x0.42"},
        {199, 1, US, "a\u00f7b=? 45"},
        {176, 3, EU, "?:b=c 45"},
        {193, 5, EU, ""},
        // Task modes without a row.
        {215, 2, US, "Type 2 50"},
        {86, 7, EU, "Type 7 50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(type(c.taskMode, c.button, c.notation), c.pieces)
            << "task mode " << c.taskMode << ", button " << c.button << ", notation " << c.notation;
}
