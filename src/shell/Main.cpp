#include "shell/Main.h"

#include "platform/Event.h"
#include "platform/Logger.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "shell/AppSettings.h"
#include "shell/IDragAndDropScreen.h"
#include "shell/IInfoScreen.h"
#include "shell/ILevelView.h"
#include "shell/ISelectionScreen.h"

#include <cmath>
#include <string>

Main::Main() = default;
Main::~Main() = default;

// The stage's drawable size: on a full-screen device it is the screen, and
// in a window it is the window, which the design must fit after a resize.
void Main::setScalingAndPosition()
{
    if (Stage* s = stage())
        fitToScreen(s->stageWidth(), s->stageHeight());
}

void Main::fitToScreen(double w, double h)
{
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) {
        Logger::warning("screen size " + std::to_string(w) + " x " + std::to_string(h) +
                        " has no area; the previous fit is kept");
        return;
    }
    mScale = w / GAME_WIDTH;
    if (h / GAME_HEIGHT < mScale) {
        mScale = h / GAME_HEIGHT;
        mXOffset = (w - GAME_WIDTH * mScale) * 0.5;
        mYOffset = 0;
    } else {
        mXOffset = 0;
        mYOffset = (h - GAME_HEIGHT * mScale) * 0.5;
    }
    setX(mXOffset);
    setY(mYOffset);
    setScaleX(mScale);
    setScaleY(mScale);
    replaceViews();
}

// The selection, info, game and drag-and-drop screens, in this order; the
// level screen keeps its layout.
void Main::replaceViews()
{
    if (mViewPorts.selection)
        mViewPorts.selection->updateOffset();
    if (mViewPorts.info)
        mViewPorts.info->updateOffset();
    if (mViewPorts.game)
        mViewPorts.game->updateOffset();
    if (AppSettings::ENABLE_DRAG_N_DROP_MODE && mViewPorts.dragAndDrop)
        mViewPorts.dragAndDrop->updateOffset();
}

void Main::onStageResize(Event&)
{
    setScalingAndPosition();
}

void Main::appDeactivate(Event&)
{
    if (mCurrentView == VIEW_GAME && AppSettings::USE_FENDRIX) {
        if (mViewPorts.game)
            mViewPorts.game->goBackToMainMenu();
    } else if (mCurrentView == VIEW_SELECTION && AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING) {
        if (!mViewPorts.selection)
            return;
        for (Timer* timer : {mViewPorts.selection->scrollUpTimer(), mViewPorts.selection->scrollDownTimer()})
            if (timer && timer->running())
                timer->stop();
    }
}
