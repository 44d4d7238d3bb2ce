/*
 * Shows a title and a hint on the stage in place of the game. The constructor picks the texts by
 * device language, builds two centred, wrapped text lines, stacks the hint under the title and
 * adds them to the stage. It then calls fit on every stage resize. The destructor removes the
 * listener and the content, so the screen leaves nothing behind on a stage that outlives it.
 */
#include "app/AlreadyOpenScreen.h"

#include "platform/Capabilities.h"
#include "platform/Event.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"

#include <algorithm>

namespace {

// The text is laid out in the game's design size, then scaled like the game.
constexpr double TEXT_WIDTH = 1100;
constexpr double TITLE_SIZE = 56;
constexpr double HINT_SIZE = 36;
constexpr double GAP = 40;
constexpr std::uint32_t HINT_COLOR = 0x595959; // dark enough to read on the light background

std::shared_ptr<TextField> makeLine(const std::string& name, const std::string& text, double size, std::uint32_t color)
{
    TextFormat format(AppSettings::mTextFormat.font(), size, color);
    format.setAlign("center");
    auto field = std::make_shared<TextField>();
    field->setName(name);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(TEXT_WIDTH);
    field->setAutoSize("center");
    field->setDefaultTextFormat(format);
    field->setEmbedFonts(true);
    field->setAntiAliasType("advanced");
    field->setSelectable(false);
    field->setText(text);
    return field;
}

} // namespace

// Only the exact code "de" gets German; any other code, including an empty one or "de-AT", falls
// through to English.
AlreadyOpenScreen::Texts AlreadyOpenScreen::textsFor(const std::string& language)
{
    if (language == "de")
        return {"Das Mathespiel ist schon offen.",
                "Bitte schließe dieses Fenster und spiele im anderen Fenster weiter. Hier wurde nichts gespeichert."};
    return {"The maths game is already open.",
            "Please close this window and go on playing in the other one. Nothing was saved here."};
}

AlreadyOpenScreen::AlreadyOpenScreen(Runtime& runtime) : mRuntime(runtime), mContent(std::make_shared<Sprite>())
{
    const Texts texts = textsFor(Capabilities::language());
    auto title = makeLine(TITLE_NAME, texts.title, TITLE_SIZE, AppSettings::DESIGN_BUTTON_COLOR);
    auto hint = makeLine(HINT_NAME, texts.hint, HINT_SIZE, HINT_COLOR);
    // Runs after setText, so the title's height is its wrapped height, and the hint always starts
    // GAP below the title's last line.
    hint->setY(title->height() + GAP);
    mContent->addChild(title);
    mContent->addChild(hint);

    Stage& stage = mRuntime.stage();
    stage.setColor(AppSettings::DESIGN_MAIN_BG_COLOR);
    stage.setScaleMode("noScale");
    stage.setAlign("TL");
    stage.addChild(mContent);
    // The lambda captures this; the destructor removes this listener so a later resize cannot
    // reach a destroyed screen.
    mResizeListener = stage.addEventListener(Event::RESIZE, [this](Event&) { fit(); });
    fit();
}

AlreadyOpenScreen::~AlreadyOpenScreen()
{
    Stage& stage = mRuntime.stage();
    stage.removeEventListener(Event::RESIZE, mResizeListener);
    if (mContent->parent())
        stage.removeChild(mContent);
}

void AlreadyOpenScreen::fit()
{
    const Stage& stage = mRuntime.stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    // The negated test also rejects NaN, not just zero or negative sizes, so a stage not yet laid
    // out keeps the previous placement.
    if (!(width > 0 && height > 0))
        return;
    // Uniform scale by the tighter axis: a stage half the design width but full design height
    // gives 0.5, so the text always fits both ways.
    const double scale = std::min(width / Main::GAME_WIDTH, height / Main::GAME_HEIGHT);
    mContent->setScaleX(scale);
    mContent->setScaleY(scale);
    mContent->setX((width - TEXT_WIDTH * scale) * 0.5);
    mContent->setY((height - mContent->height()) * 0.5);
}
