#pragma once

#include "minigames/GameServices.h"
#include "minigames/ISlingNewGame.h"
#include "minigames/RunNumber.h"
#include "platform/Sprite.h"
#include "views/IPlayMode.h"

#include <memory>

class PhysicsWorld;
class SlingNew;
class SplitWheelBirds;

// What the games without gravity share: a world with no gravity, the sling
// whose birds split on the wheel, the numbering of level runs and the
// play-mode calls that only pass on to the sling and the wheel. Each game
// starts and stops its own runs.
class SplitWheelSlingGame : public Sprite, public IPlayMode, public ISlingNewGame {
public:
    ~SplitWheelSlingGame() override;

    // ---- The play-mode seam ----
    std::shared_ptr<DisplayObject> view() override;
    void setupSling() override;
    void startLevel() override { startPhysics(); }
    void rewardRightAnswer() override;
    void stop() override { stopPhysics(); }
    // Ends the run and the explosions still running, so nothing of the game
    // ticks on behind another screen.
    void leave() override;
    void splitWheel(int direction) override;
    // No split-bird button, no level to rebuild, and no control beside the
    // sling.
    void splitBird() override {}
    void recreateLevel() override {}
    std::optional<Point> slingCentre() const override { return std::nullopt; }

    // Starts a level run, ending an old one first.
    virtual void startPhysics() = 0;
    // Ends the run. Safe to call again.
    virtual void stopPhysics() = 0;
    void showSling();
    void hideSling();

    bool isRunning() const { return mRunning; }
    PhysicsWorld& world() { return *mWorld; }
    SlingNew& sling() { return *mSling; }
    SplitWheelBirds& birds() { return *mBirds; }
    // The numbering of level runs, for calls that must not outlive their run.
    const RunNumber& runs() const { return mRuns; }

protected:
    // The world and the wheel's birds; `wheelGoneShowsTask`: hiding the wheel
    // because its birds are gone shows the next task.
    SplitWheelSlingGame(Main* app, IPlayModeHost& gameView, bool wheelGoneShowsTask);
    // The sling, made once the game's own pictures lie below it; it hears
    // the world's contacts.
    void createSling();

    GameServices mServices;
    std::unique_ptr<PhysicsWorld> mWorld;
    std::unique_ptr<SplitWheelBirds> mBirds;
    std::unique_ptr<SlingNew> mSling;
    RunNumber mRuns;
    bool mRunning = false;
};
