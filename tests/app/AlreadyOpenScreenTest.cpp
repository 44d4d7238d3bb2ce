// What the window shows when the game is already open on the data folder:
// the title and the hint in the device's language and the game's font, on
// the stage whatever its size, with no store written.
#include "app/AlreadyOpenScreen.h"
#include "platform/Capabilities.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Rectangle.h"
#include "platform/Stage.h"
#include "platform/TapByName.h"
#include "platform/TextField.h"
#include "shell/AppConfig.h"

#include "platform/TempDataDir.h"
#include "shell/ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

bool insideStage(const Stage& stage, const DisplayObject& object)
{
    const Rectangle r = object.getBounds(&stage);
    return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= stage.stageWidth() &&
           r.y + r.height <= stage.stageHeight();
}

} // namespace

TEST(AlreadyOpenScreen, SaysSoInTheDeviceLanguageOnAnyStageAndWritesNothing)
{
    struct Case {
        const char* language;
        const char* title;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Das Mathespiel ist schon offen."},
        {"en_GB.UTF-8", "The maths game is already open."},
        {"fr", "The maths game is already open."}, // a language the game does not speak: English
    };
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    const AppConfig product;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Capabilities::setLanguage(c.language);
        HeadlessRuntime runtime(1280, 800);
        {
            AlreadyOpenScreen screen(runtime);
            const Stage& stage = runtime.stage();
            auto title = std::dynamic_pointer_cast<TextField>(findShownByName(stage, AlreadyOpenScreen::TITLE_NAME));
            auto hint = std::dynamic_pointer_cast<TextField>(findShownByName(stage, AlreadyOpenScreen::HINT_NAME));
            ASSERT_TRUE(title && hint);
            EXPECT_EQ(title->text(), c.title);
            EXPECT_EQ(hint->text(), AlreadyOpenScreen::textsFor(Capabilities::language()).hint);
            EXPECT_EQ(title->getTextFormat().font(), "MainAppFont") << "the game's own font";
            EXPECT_TRUE(insideStage(stage, *title) && insideStage(stage, *hint));
            // A narrow, tall window: still all on screen, title above hint.
            runtime.resize(480, 900);
            EXPECT_TRUE(insideStage(stage, *title) && insideStage(stage, *hint));
            EXPECT_LT(title->getBounds(&stage).y, hint->getBounds(&stage).y);
        }
        EXPECT_EQ(runtime.stage().numChildren(), 0) << "the screen leaves the stage as it found it";
    }
    Capabilities::resetLanguage();
    EXPECT_TRUE(std::filesystem::is_empty(dataDir.path())) << "no store is read or written";
}
