#include "minigames/TrickShotBars.h"

#include "media/BitmapSprite.h"
#include "minigames/PhysicsWorld.h"
#include "minigames/PhysxTrickShot.h"
#include "minigames/TrickShotBar.h"
#include "platform/Logger.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "views/IPlayModeHost.h"

#include <cmath>

TrickShotBars::TrickShotBars(PhysxTrickShot& view) : mView(view)
{
    for (int k = 0; k < NUMBER_OF_SLOTS; ++k)
        mSlots[k] = std::make_unique<TrickShotBar>(*this, k + 1);
}

TrickShotBars::~TrickShotBars()
{
    if (mTurning && Runtime::currentOrNull())
        removeStageListeners();
}

bool TrickShotBars::atMarkedAngle(double degrees, double marked)
{
    for (double look : {marked, marked + 360, marked - 360, marked + 180, marked - 180})
        if (std::abs(degrees - look) < MARKED_ANGLE_TOLERANCE)
            return true;
    return false;
}

TrickShotBar* TrickShotBars::takeSlot()
{
    if (mNumActiveBars >= NUMBER_OF_SLOTS)
        return nullptr;
    TrickShotBar& bar = *mSlots[mNumActiveBars++];
    bar.mActive = true;
    return &bar;
}

void TrickShotBars::clear()
{
    abortBarRotation();
    deactiveBarsInteractivity();
    for (auto& bar : mSlots) {
        bar->mBody = nullptr;
        bar->mActive = false;
    }
    mNumActiveBars = 0;
}

void TrickShotBars::activateBarsInteractivity()
{
    for (auto& bar : mSlots)
        if (bar->mActive)
            bar->listen();
}

void TrickShotBars::deactiveBarsInteractivity()
{
    for (auto& bar : mSlots)
        bar->stopListening();
}

void TrickShotBars::initRotation(TrickShotBar& bar, const MouseEvent& e)
{
    if (!bar.mBody)
        return;
    mSelectedBody = bar.mBody;
    Stage& stage = mView.services().stage();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &TrickShotBars::rotateBar);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &TrickShotBars::stopBarRotation);
    mTurning = true;
    mBarBodyAngleBeforeRotation = mSelectedBody->GetAngle();
    mBarCenterX = mSelectedBody->GetPosition().x * PhysxTrickShot::mWorldScale;
    mBarCenterY = mSelectedBody->GetPosition().y * PhysxTrickShot::mWorldScale;
    const Point finger = fingerIn(e);
    mBarInitialTouchX = finger.x;
    mBarInitialTouchY = finger.y;
    mInitialTouchCalculatedAngle = fingerAngle(finger);
}

// Where atan2 jumps from pi to -pi the stored angle changes by a full turn;
// the bar looks the same.
void TrickShotBars::rotateBar(MouseEvent& e)
{
    if (!mSelectedBody)
        return;
    turnSelected(mBarBodyAngleBeforeRotation + (fingerAngle(fingerIn(e)) - mInitialTouchCalculatedAngle));
}

void TrickShotBars::stopBarRotation(MouseEvent&)
{
    removeStageListeners();
    if (mSelectedBody && !mView.tutorialDone())
        checkTutorialAngle();
    mSelectedBody = nullptr;
}

void TrickShotBars::abortBarRotation()
{
    removeStageListeners();
    mSelectedBody = nullptr;
}

void TrickShotBars::updateBackBars()
{
    if (!mView.tutorialDone())
        return;
    for (auto& bar : mSlots)
        if (bar->mActive && bar->mBody)
            bar->back()->setRotation(bar->mBody->GetAngle() * PhysxTrickShot::mRadToDeg);
}

// Set: the bar snaps to the marked angle and the hint moves to the waiting
// bird; otherwise the hint points at the bar. A bird in flight leaves the
// hint where it is.
void TrickShotBars::checkTutorialAngle()
{
    const double marked = PhysxTrickShot::mFirstBarOldAngle;
    // The body keeps its angle as a float: read to a thousandth of a degree,
    // a bar let go at 50 degrees is at 50, not a hair inside the tolerance.
    const double degrees = std::round(mSelectedBody->GetAngle() * PhysxTrickShot::mRadToDeg * 1000) / 1000;
    mHintAngleSet = atMarkedAngle(degrees, marked);
    if (mHintAngleSet)
        turnSelected(marked / PhysxTrickShot::mRadToDeg);
    const auto& bird = mView.sling().birdInSling();
    if (!bird->visible())
        return;
    const Point hint = mView.waitingHintPlace(Point(bird->x(), bird->y()));
    IPlayModeHost& host = mView.services().host();
    host.hintImage().setX(hint.x);
    host.hintImage().setY(hint.y);
    host.showHint();
}

void TrickShotBars::turnSelected(double radians)
{
    mSelectedBody->SetTransform(mSelectedBody->GetPosition(), static_cast<float>(radians));
    // SetTransform wakes nothing, not even what lies on the bar.
    for (b2Body* body = mView.world().world().GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody)
            body->SetAwake(true);
}

Point TrickShotBars::fingerIn(const MouseEvent& e) const
{
    return mView.globalToLocal(Point(e.stageX(), e.stageY()));
}

double TrickShotBars::fingerAngle(Point finger) const
{
    return std::atan2(finger.y - mBarCenterY, finger.x - mBarCenterX);
}

void TrickShotBars::removeStageListeners()
{
    mTurning = false;
    Stage& stage = Runtime::current().stage();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &TrickShotBars::rotateBar);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &TrickShotBars::stopBarRotation);
}
