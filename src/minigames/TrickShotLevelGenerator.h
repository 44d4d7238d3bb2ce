#pragma once

#include <array>
#include <memory>

class PhysxTrickShot;
class RandomSource;

// Lays out the regular levels of the trick-shot game: the target in the upper
// middle, the blocker above the sling, one bar in each lower corner, and a
// number of bars at random free places that grows with the difficulty (1 to
// 7, chosen from the progress of the level). A random bar's square must keep
// clear of three fixed areas of the screen and of every body placed before
// it; up to 100 places are tried, and a bar without a free place is left out.
//
// With the same random draws the same level comes out: the target's x and y,
// then each box bar's x, y and angle, then for each random bar its
// candidates' x and y in turn and the angle of the accepted one.
class TrickShotLevelGenerator {
public:
    // A box of the screen: top-left corner and size, design pixels.
    struct Box {
        double x;
        double y;
        double width;
        double height;
    };

    static constexpr int MIN_DIFFICULTY = 1;
    static constexpr int MAX_DIFFICULTY = 7;
    static constexpr int MAX_TRIES = 100;       // candidate places of a random bar
    static constexpr double BAR_HALF = 75;      // half the side of a bar's square (ROTATING_BLOCKER_PADDING)
    static constexpr double SCREEN_MARGIN = 10; // a random bar's square stays this far inside the screen
    // Where no random bar may lie: the top-left and top-right corners, and
    // the square of side 290 round the sling.
    static constexpr std::array<Box, 3> EXCLUSION_BOXES{{{0, 0, 133, 110}, {1167, 0, 113, 113}, {495, 495, 290, 290}}};

    TrickShotLevelGenerator(PhysxTrickShot& view, std::shared_ptr<RandomSource> random);

    // The difficulty for `progress` targets hit of a level of `numberOfTasks`
    // questions: longer levels get harder sooner.
    static int difficultyOf(int progress, int numberOfTasks);
    // Random bars tried at `difficulty` (1..7; others taken as the nearest).
    static int randomBarsOf(int difficulty);

    // A whole regular level into the view's world.
    void createBaseLevel(int difficulty);
    // The target with its cup inside the box.
    void addTargetInBox(double leftX, double rightX, double topY, double bottomY);
    // A bar at a random place and angle whose square stays inside the box;
    // no collision test.
    void addBarInBox(double leftX, double rightX, double topY, double bottomY);
    // A bar at a random angle in the box's top-left corner.
    void addBarInBoxTopLeft(double leftX, double rightX, double topY, double bottomY);
    // A bar at a random free place of the screen; false when none was found.
    bool addRandomBar();
    // Whether the rectangle from (startX, startY) to (endX, endY) keeps clear
    // of every exclusion box and every box of the level: it collides with a
    // box when a corner of either lies strictly inside the other.
    bool freeFromCollision(double startX, double startY, double endX, double endY) const;

private:
    static bool collides(const Box& box, double startX, double startY, double endX, double endY);
    double next();

    PhysxTrickShot& mView;
    std::shared_ptr<RandomSource> mRandom;
};
