// Scrolling of the selection screen's multi-application side bar: two arrows
// move it while held, a finger drags it, and the end of a drag is kept from
// counting as a tap on an application button.
#include "views/SelectionView.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/ScreenParts.h"

#include <algorithm>

namespace {

using S = AppSettings;

constexpr double ARROW_TICK_MS = 14;      // an arrow held moves the bar every 14 ms ...
constexpr double ARROW_STEP = 8;          // ... by 8 units
constexpr double EASE_OUT_MS = 17;        // taps on the buttons wait this long after a drag
constexpr double DRAG_THRESHOLD = 10;     // a press travelling further is a drag
constexpr double ARROW_SYMBOL_SHIFT = 14; // the arrow symbol lies off the base's centre, away from the middle

// A base in the background colour with the symbol in the button colour
// (pressed: the button-down colour).
const TintedImage kScrollUp{AssetFactory::ImgBtnScrollUp, S::DESIGN_MAIN_BG_COLOR, "background"};
const TintedImage kScrollUpTop{AssetFactory::ImgBtnScrollUpTop, S::DESIGN_BUTTON_COLOR, "button"};
const TintedImage kScrollDown{AssetFactory::ImgBtnScrollDown, S::DESIGN_MAIN_BG_COLOR, "background"};
const TintedImage kScrollDownTop{AssetFactory::ImgBtnScrollDownTop, S::DESIGN_BUTTON_COLOR, "button"};

} // namespace

// The eight images are made in every mode, each in the look it keeps; only a
// scrolling bundle uses them.
void SelectionView::makeScrollImages()
{
    mImgScrollUp = kScrollUp.make();
    mImgScrollUpH = kScrollUp.make();
    mImgScrollUpTop = kScrollUpTop.make();
    mImgScrollUpTopH = kScrollUpTop.make(S::DESIGN_BUTTON_DOWN_COLOR);
    mImgScrollDown = kScrollDown.make();
    mImgScrollDownH = kScrollDown.make();
    mImgScrollDownTop = kScrollDownTop.make();
    mImgScrollDownTopH = kScrollDownTop.make(S::DESIGN_BUTTON_DOWN_COLOR);
}

// The bar may move between its top and its bottom edge on the design's
// middle line.
void SelectionView::buildScrolling()
{
    if (barIsColumn())
        placeBarAcrossEdge();
    mScrollBundlesUp = makeScrollArrow(mImgScrollUp, mImgScrollUpH, mImgScrollUpTop, mImgScrollUpTopH,
                                       -ARROW_SYMBOL_SHIFT, "scrollBundlesUp");
    mScrollBundlesDown = makeScrollArrow(mImgScrollDown, mImgScrollDownH, mImgScrollDownTop, mImgScrollDownTopH,
                                         ARROW_SYMBOL_SHIFT, "scrollBundlesDown");
    placeScrollArrows();
    addChild(mScrollBundlesUp);
    addChild(mScrollBundlesDown);

    mScrollUpTimer = std::make_shared<Timer>(ARROW_TICK_MS);
    mScrollUpTimer->addEventListener(TimerEvent::TIMER, this, &SelectionView::scrollUp);
    mScrollDownTimer = std::make_shared<Timer>(ARROW_TICK_MS);
    mScrollDownTimer->addEventListener(TimerEvent::TIMER, this, &SelectionView::scrollDown);
    mScrollEaseOutTimer = std::make_shared<Timer>(EASE_OUT_MS);
    mScrollEaseOutTimer->addEventListener(TimerEvent::TIMER, this, &SelectionView::scrollingEaseOut);

    const double h = mMultiAppButtonsContainer->height();
    mScrollMinY = Main::GAME_HEIGHT * 0.5 - h;
    mScrollMaxY = Main::GAME_HEIGHT * 0.5;
}

// The base with the symbol over it, moved off its centre by `symbolOffsetY`.
std::shared_ptr<SimpleButton> SelectionView::makeScrollArrow(const std::shared_ptr<Bitmap>& base,
                                                             const std::shared_ptr<Bitmap>& baseDown,
                                                             const std::shared_ptr<Bitmap>& symbol,
                                                             const std::shared_ptr<Bitmap>& symbolDown,
                                                             double symbolOffsetY, const std::string& name)
{
    return ScreenParts::makeButton(S::drawOneBitmapOverAnotherSprite(base, symbol, 0, symbolOffsetY),
                                   S::drawOneBitmapOverAnotherSprite(baseDown, symbolDown, 0, symbolOffsetY), name);
}

void SelectionView::enableScrolling()
{
    if (!S::ENABLE_MULTI_APP_BUNDLE_SCROLLING || !mScrollBundlesUp)
        return;
    mScrollBundlesUp->setEnabled(true);
    mScrollBundlesDown->setEnabled(true);
    mTouchScrollActive = false;
    listenForScrolling(true);
}

// Off means still: every scroll timer stops, so nothing moves a bar that is
// not shown or not taking input.
void SelectionView::disableScrolling()
{
    if (!S::ENABLE_MULTI_APP_BUNDLE_SCROLLING || !mScrollBundlesUp)
        return;
    mScrollBundlesUp->setEnabled(false);
    mScrollBundlesDown->setEnabled(false);
    mTouchScrollActive = false;
    listenForScrolling(false);
    // A press under way listens to the bar's moves and the stage's release.
    mMultiAppButtonsContainer->removeEventListener(MouseEvent::MOUSE_MOVE, this, &SelectionView::touchScrolling);
    if (Stage* s = stage())
        s->removeEventListener(MouseEvent::MOUSE_UP, this, &SelectionView::deactivateTouchScrolling);
    for (const auto& timer : {mScrollUpTimer, mScrollDownTimer, mScrollEaseOutTimer})
        timer->stop();
}

// The upper arrow moves the bar down while held, the lower one up; a press
// on the bar arms touch scrolling, its release (or the finger reaching an
// arrow) ends it.
void SelectionView::listenForScrolling(bool on)
{
    using Handler = void (SelectionView::*)(MouseEvent&);
    const struct {
        EventDispatcher& target;
        const std::string& type;
        Handler handler;
    } listeners[] = {
        {*mScrollBundlesUp, MouseEvent::MOUSE_DOWN, &SelectionView::startScrollDown},
        {*mScrollBundlesUp, MouseEvent::MOUSE_UP, &SelectionView::stopScrollDown},
        {*mScrollBundlesUp, MouseEvent::MOUSE_OUT, &SelectionView::stopScrollDown},
        {*mScrollBundlesDown, MouseEvent::MOUSE_DOWN, &SelectionView::startScrollUp},
        {*mScrollBundlesDown, MouseEvent::MOUSE_UP, &SelectionView::stopScrollUp},
        {*mScrollBundlesDown, MouseEvent::MOUSE_OUT, &SelectionView::stopScrollUp},
        {*mMultiAppButtonsContainer, MouseEvent::MOUSE_DOWN, &SelectionView::activateTouchScrolling},
        {*mMultiAppButtonsContainer, MouseEvent::MOUSE_UP, &SelectionView::deactivateTouchScrolling},
        {*mScrollBundlesUp, MouseEvent::MOUSE_MOVE, &SelectionView::deactivateTouchScrolling},
        {*mScrollBundlesDown, MouseEvent::MOUSE_MOVE, &SelectionView::deactivateTouchScrolling},
    };
    for (const auto& l : listeners) {
        if (on)
            l.target.addEventListener(l.type, this, l.handler);
        else
            l.target.removeEventListener(l.type, this, l.handler);
    }
}

void SelectionView::startScrollDown(MouseEvent&)
{
    mScrollDownTimer->start();
}

void SelectionView::stopScrollDown(MouseEvent&)
{
    mScrollDownTimer->stop();
}

void SelectionView::startScrollUp(MouseEvent&)
{
    mScrollUpTimer->start();
}

void SelectionView::stopScrollUp(MouseEvent&)
{
    mScrollUpTimer->stop();
}

void SelectionView::scrollDown(TimerEvent&)
{
    setBarY(mMultiAppButtonsContainer->y() + ARROW_STEP);
}

void SelectionView::scrollUp(TimerEvent&)
{
    setBarY(mMultiAppButtonsContainer->y() - ARROW_STEP);
}

// The bar's y, kept within its scroll limits.
void SelectionView::setBarY(double y)
{
    mMultiAppButtonsContainer->setY(std::clamp(y, mScrollMinY, mScrollMaxY));
}

// A press on the bar (or an application button on it) arms touch scrolling.
// A release anywhere ends it, so a finger lifted beside the bar does not
// leave the buttons without taps.
void SelectionView::activateTouchScrolling(MouseEvent& event)
{
    mTouchDown = true;
    if (mScrollEaseOutTimer->running()) {
        enableAppBundleButtons();
        mScrollEaseOutTimer->stop();
    }
    mTouchScrollActive = false;
    mTouchScrollEventStartStageY = event.stageY() / mApp->mScale;
    mTouchScrollStageDiffY = 0;
    mTouchScrollContainerStartY = mMultiAppButtonsContainer->y();
    mMultiAppButtonsContainer->addEventListener(MouseEvent::MOUSE_MOVE, this, &SelectionView::touchScrolling);
    if (Stage* s = stage())
        s->addEventListener(MouseEvent::MOUSE_UP, this, &SelectionView::deactivateTouchScrolling);
}

// The bar follows the finger; once the finger has travelled further than the
// threshold the press is a drag and the buttons ignore its release.
void SelectionView::touchScrolling(MouseEvent& event)
{
    if (!mTouchDown)
        return;
    const double travel = event.stageY() / mApp->mScale - mTouchScrollEventStartStageY;
    setBarY(mTouchScrollContainerStartY + travel);
    if (mTouchScrollActive)
        return;
    mTouchScrollStageDiffY = travel;
    if (travel < -DRAG_THRESHOLD || travel > DRAG_THRESHOLD) {
        mTouchScrollActive = true;
        disableAppBundleButtons();
    }
}

void SelectionView::deactivateTouchScrolling(MouseEvent&)
{
    mTouchDown = false;
    if (mTouchScrollActive) {
        mTouchScrollActive = false;
        mScrollEaseOutTimer->start();
    }
    mMultiAppButtonsContainer->removeEventListener(MouseEvent::MOUSE_MOVE, this, &SelectionView::touchScrolling);
    if (Stage* s = stage())
        s->removeEventListener(MouseEvent::MOUSE_UP, this, &SelectionView::deactivateTouchScrolling);
}

void SelectionView::scrollingEaseOut(TimerEvent&)
{
    mScrollEaseOutTimer->stop();
    enableAppBundleButtons();
}
