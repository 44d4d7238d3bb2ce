// What the window shows over or instead of the game: the title and the hint
// in the device's language and the game's font, on the stage whatever its
// size, nothing beneath reached, with no store written; only the notice
// the child may close goes with a tap.
#include "app/NoticeScreen.h"
#include "platform/Capabilities.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Rectangle.h"
#include "platform/Sprite.h"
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

TEST(NoticeScreen, SaysSoInTheDeviceLanguageOnAnyStageAndWritesNothing)
{
    struct Case {
        const NoticeScreen::Content& content;
        const char* language;
        const char* title;
    };
    const Case cases[] = {
        {NoticeScreen::ALREADY_OPEN, "de_DE.UTF-8", "Das Mathespiel ist schon offen."},
        {NoticeScreen::ALREADY_OPEN, "en_GB.UTF-8", "The maths game is already open."},
        {NoticeScreen::ALREADY_OPEN, "fr", "The maths game is already open."}, // not spoken by the game: English
        {NoticeScreen::NOT_SAVED, "de_DE.UTF-8", "Deine Sterne können nicht gespeichert werden."},
        {NoticeScreen::NOT_SAVED, "en_US.UTF-8", "Your stars cannot be saved."},
    };
    ProductSettingsGuard settings;
    TempDataDir dataDir;
    const AppConfig product;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.content.name) + " " + c.language);
        Capabilities::setLanguage(c.language);
        HeadlessRuntime runtime(1280, 800);
        {
            NoticeScreen screen(runtime, c.content);
            const Stage& stage = runtime.stage();
            auto title = std::dynamic_pointer_cast<TextField>(findShownByName(stage, c.content.titleName));
            auto hint = std::dynamic_pointer_cast<TextField>(findShownByName(stage, c.content.hintName));
            ASSERT_TRUE(title && hint);
            EXPECT_EQ(title->text(), c.title);
            EXPECT_EQ(hint->text(), NoticeScreen::textsFor(c.content, Capabilities::language()).hint);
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

// A control under the notice is not reached, wherever the child taps; the
// notice that lets the child play on goes with the first tap, the one that
// stands for the game stays.
TEST(NoticeScreen, CoversWhatIsBeneathAndOnlyTheNotSavedNoticeGoesWithATap)
{
    ProductSettingsGuard settings;
    const AppConfig product;
    for (const NoticeScreen::Content* content : {&NoticeScreen::ALREADY_OPEN, &NoticeScreen::NOT_SAVED}) {
        SCOPED_TRACE(content->name);
        HeadlessRuntime runtime(1280, 800);
        auto beneath = std::make_shared<Sprite>();
        beneath->setName("beneath");
        beneath->graphics().beginFill(0xFF0000);
        beneath->graphics().drawRect(0, 0, 100, 100);
        beneath->graphics().endFill();
        runtime.stage().addChild(beneath);
        NoticeScreen screen(runtime, *content);
        EXPECT_FALSE(tapByName(runtime, "beneath"));
        EXPECT_EQ(screen.shown(), !content->closesOnTap);
        EXPECT_EQ(tapByName(runtime, "beneath"), content->closesOnTap) << "play goes on after the notice";
    }
}
