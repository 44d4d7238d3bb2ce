#pragma once

#include "minigames/BodyUserData.h"
#include "minigames/ShotLevelGame.h"
#include "minigames/TrickShotLevelGenerator.h"

#include <memory>
#include <vector>

class RandomSource;
class TrickShotBars;

// The view of the trick-shot game: a world with gravity, stepped by 1/90 s a
// frame, inside three sensor borders just outside the left, right and bottom
// edges (none on top: a bird shot above the screen falls back). A level is a
// target standing in an open-topped cup of three walls, a flat blocker just
// above the sling, and up to twelve bars that the child turns between shots.
// The target always stands above the blocker, so the bird reaches it only by
// bouncing off bars and walls (every solid body is elastic and without
// friction) and dropping into the cup from above. The first play starts with
// a fixed tutorial level whose single bar must be turned to a marked angle.
class PhysxTrickShot : public ShotLevelGame {
public:
    using Box = TrickShotLevelGenerator::Box;

    static constexpr bool ACTIVATE_DEBUG_DRAW = false;     // no Box2D debug drawing in this game
    static constexpr double TARGET_SIZE = 54;              // the target's side, pixels
    static constexpr double TARGET_PADDING = 47;           // half the width of the target with its walls
    static constexpr double ROTATING_BLOCKER_PADDING = 75; // half a bar's length
    static constexpr double BAR_WIDTH = 150;
    static constexpr double BAR_HEIGHT = 40;

    // The kinds of body of this game (BodyUserData::objectID).
    static constexpr int OBJECT_ID_BORDER_BOTTOM = 1;
    static constexpr int OBJECT_ID_BORDER_LEFT = 2;
    static constexpr int OBJECT_ID_BORDER_RIGHT = 3;
    static constexpr int OBJECT_ID_BIRD = 4;
    static constexpr int OBJECT_ID_TARGET = 5;
    static constexpr int OBJECT_ID_BLOCKER = 6;          // the blocker and the target's walls
    static constexpr int OBJECT_ID_ROTATING_BLOCKER = 7; // a bar

    static constexpr double mBorderThickness = 20; // pixels, outside the screen
    static constexpr double mBlockerDepth = 20;    // the blocker's and the walls' thickness
    static constexpr double SLING_TOP_GAP = 10;    // between the sling's reach and the blocker
    // The tutorial level: target, bar and its angles (degrees), and where
    // the hint points at the bar.
    static constexpr double mFirstTargetX = 800;
    static constexpr double mFirstTargetY = 300;
    static constexpr double mFirstBarX = 100;
    static constexpr double mFirstBarY = 600;
    static constexpr double mFirstBarAngle = -45;
    static constexpr double mFirstBarOldAngle = 55; // the marked angle
    static constexpr double mFirstBlockerWidth = 360;
    static constexpr double mHintSetAngleX = 180;
    static constexpr double mHintSetAngleY = 370;

    static const Setup TRICK_SHOT; // gravity, 1/90 s a frame, three borders

    // Builds the world, its borders, the sling and the bar pictures; no level
    // yet. Keep it in a std::shared_ptr (its frame handler is registered on
    // itself). `random` feeds the level generator (null: the shared source).
    PhysxTrickShot(Main* app, IPlayModeHost& gameView, std::shared_ptr<RandomSource> random = nullptr);
    ~PhysxTrickShot() override;

    // The recreate-level button: a new level, whose bars take the finger.
    void recreateLevel() override;

    // The body builders of the level plans; each records the box its body
    // takes. Angles in degrees; a bar angle of 0 is drawn at random in
    // [0, 180), and an old angle of 0 is the bar's own.
    void addTarget(double targetX, double targetY);
    void addCenterBottomBlocker(double blockerWidth);
    void addBar(double barX, double barY, double barAngle, double barOldAngle);
    // The first regular level, and the tutorial level.
    void addFirstLevel();
    void addVeryFirstLevel();

    // ---- The sling's hooks ----
    void onShotsGiven() override;
    void onBirdReleased() override;
    void onLastShotMissed(bool tutorial) override;
    Point waitingHintPlace(Point bird) const override;

    const std::vector<Box>& levelBoxes() const { return mLevelBoxes; }
    // The blocker's lower edge: above the farthest pull of the sling (490).
    const double mSlingTopBorderY;
    TrickShotBars& bars() { return *mBars; }
    TrickShotLevelGenerator& generator() { return mGenerator; }

protected:
    void buildFirstLevel(bool tutorial) override;
    bool buildLevel(int progress, int numberOfTasks) override;
    void onDestroyLevel() override;

private:
    void createBorders();
    // A solid, elastic static box with its top-left at (x, y) pixels; its
    // picture, if any, goes to the bottom of the view.
    void createStaticBox(double x, double y, double width, double height, BodyUserData record);

    std::shared_ptr<RandomSource> mRandom;
    std::unique_ptr<TrickShotBars> mBars;
    TrickShotLevelGenerator mGenerator;
    std::vector<Box> mLevelBoxes; // taken by the bodies of the current level
};
