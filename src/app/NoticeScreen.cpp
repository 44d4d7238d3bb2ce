/*
 * Builds a notice that covers the whole stage from a Content: two centred text lines laid out at
 * the design width, over a backdrop sprite, all under one root sprite that goes onto the stage.
 * The constructor picks the texts by device language, stacks the hint under the title and
 * registers a resize listener, plus a click listener when the notice closes on tap. fit redraws
 * the backdrop to the stage size and scales and centres the text. close only detaches the root, so
 * shown turns false while both listeners stay until the destructor removes them.
 */
#include "app/NoticeScreen.h"

#include "platform/Capabilities.h"
#include "platform/Event.h"
#include "platform/MouseEvent.h"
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

// Each line wraps at TEXT_WIDTH and sizes its height to its text, so a long hint grows downward
// and its reported height counts every wrapped line, which the constructor and fit both rely on.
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

const NoticeScreen::Content NoticeScreen::ALREADY_OPEN{
    "alreadyOpen",
    "alreadyOpenTitle",
    "alreadyOpenHint",
    {"Das Mathespiel ist schon offen.",
     "Bitte schließe dieses Fenster und spiele im anderen Fenster weiter. Hier wurde nichts gespeichert."},
    {"The maths game is already open.",
     "Please close this window and go on playing in the other one. Nothing was saved here."},
    false,
};

const NoticeScreen::Content NoticeScreen::NOT_SAVED{
    "notSaved",
    "notSavedTitle",
    "notSavedHint",
    {"Deine Sterne können nicht gespeichert werden.",
     "Du kannst weiterspielen, aber neue Sterne sind beim nächsten Start weg. Bitte frag einen Erwachsenen. "
     "Tippe, um weiterzuspielen."},
    {"Your stars cannot be saved.",
     "You can play on, but new stars will be gone when the game starts again. Please ask a grown-up. "
     "Tap to play on."},
    true,
};

NoticeScreen::Texts NoticeScreen::textsFor(const Content& content, const std::string& language)
{
    // Any code other than exactly "de" gets English, including a regional form such as "de-AT".
    return language == "de" ? content.german : content.english;
}

NoticeScreen::NoticeScreen(Runtime& runtime, const Content& content)
    : mRuntime(runtime), mRoot(std::make_shared<Sprite>()), mBackdrop(std::make_shared<Sprite>()),
      mText(std::make_shared<Sprite>())
{
    const Texts texts = textsFor(content, Capabilities::language());
    auto title = makeLine(content.titleName, texts.title, TITLE_SIZE, AppSettings::DESIGN_BUTTON_COLOR);
    auto hint = makeLine(content.hintName, texts.hint, HINT_SIZE, HINT_COLOR);
    // The hint starts GAP design units under the title's wrapped height; a title 70 high puts the
    // hint at y 110.
    hint->setY(title->height() + GAP);
    mText->addChild(title);
    mText->addChild(hint);
    mRoot->setName(content.name);
    mRoot->addChild(mBackdrop);
    mRoot->addChild(mText);
    // The whole notice takes every tap, so nothing beneath it is reached.
    mRoot->setMouseChildren(false);
    // ALREADY_OPEN has closesOnTap false, so it gets no click listener and stays up until
    // destroyed; mTapListener then stays 0, which the destructor checks before removing anything.
    if (content.closesOnTap)
        mTapListener = mRoot->addEventListener(MouseEvent::CLICK, [this](Event& event) { close(event); });

    Stage& stage = mRuntime.stage();
    stage.addChild(mRoot);
    mResizeListener = stage.addEventListener(Event::RESIZE, [this](Event&) { fit(); });
    // Called directly as well, so the notice is laid out before any resize event arrives.
    fit();
}

NoticeScreen::~NoticeScreen()
{
    mRuntime.stage().removeEventListener(Event::RESIZE, mResizeListener);
    if (mTapListener)
        mRoot->removeEventListener(MouseEvent::CLICK, mTapListener);
    // A tap may already have taken the root off the stage, so it is removed only while it still
    // has a parent.
    if (mRoot->parent())
        mRuntime.stage().removeChild(mRoot);
}

bool NoticeScreen::shown() const
{
    return mRoot->parent() != nullptr;
}

void NoticeScreen::close(Event&)
{
    if (mRoot->parent())
        mRuntime.stage().removeChild(mRoot);
}

void NoticeScreen::fit()
{
    const Stage& stage = mRuntime.stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    // A zero or negative stage size, or NaN, which fails both comparisons, keeps the previous
    // layout.
    if (!(width > 0 && height > 0))
        return;
    Graphics& backdrop = mBackdrop->graphics();
    backdrop.clear();
    backdrop.beginFill(AppSettings::DESIGN_MAIN_BG_COLOR);
    backdrop.drawRect(0, 0, width, height);
    backdrop.endFill();
    // The tighter of the two ratios keeps the whole design area on screen; a stage of half the
    // design width and full height gives 0.5. The x centring uses TEXT_WIDTH times that scale, and
    // the y centring uses mText's height as read after the scale is set.
    const double scale = std::min(width / Main::GAME_WIDTH, height / Main::GAME_HEIGHT);
    mText->setScaleX(scale);
    mText->setScaleY(scale);
    mText->setX((width - TEXT_WIDTH * scale) * 0.5);
    mText->setY((height - mText->height()) * 0.5);
}
