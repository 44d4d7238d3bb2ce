/*
 * Builds a random trick-shot level on the view. Targets hit and the number of questions give a
 * difficulty, which sets how many random bars there are. The target and two bars go at random
 * inside fixed boxes, and each random bar is drawn anywhere on screen until its square overlaps
 * neither the exclusion boxes nor the level's boxes.
 */
#include "minigames/TrickShotLevelGenerator.h"

#include "minigames/PhysxTrickShot.h"
#include "platform/Logger.h"
#include "shell/Main.h"
#include "tasks/RandomSource.h"

#include <algorithm>
#include <string>

namespace {

// Difficulty by targets hit (0..11, more taken as 11), in three columns by
// the level's questions: up to 14, 15 to 20, 21 and more.
constexpr int DIFFICULTY[12][3] = {
    {1, 1, 2}, {1, 1, 2}, {1, 2, 3}, {2, 3, 4}, {2, 4, 5}, {3, 4, 5},
    {3, 5, 6}, {4, 5, 6}, {4, 6, 7}, {5, 6, 7}, {5, 7, 7}, {6, 7, 7},
};

constexpr int BASE_RANDOM_BARS = 3; // random bars of the easiest level

// The fixed areas of a regular level, design pixels.
constexpr double TARGET_LEFT = 345, TARGET_RIGHT = 935, TARGET_TOP = 150, TARGET_BOTTOM = 430;
constexpr double BLOCKER_WIDTH = 580;
constexpr double LOWER_TOP = 500, LOWER_BOTTOM = 790; // both box bars
constexpr double LOWER_RIGHT_LEFT = 935, LOWER_RIGHT_RIGHT = 1270;
constexpr double LOWER_LEFT_LEFT = 10, LOWER_LEFT_RIGHT = 345;

} // namespace

TrickShotLevelGenerator::TrickShotLevelGenerator(PhysxTrickShot& view, std::shared_ptr<RandomSource> random)
    : mView(view), mRandom(std::move(random))
{
}

int TrickShotLevelGenerator::difficultyOf(int progress, int numberOfTasks)
{
    // Example: 5 targets hit in a level of 18 questions give row 5, column 1, difficulty 4; 30
    // targets and 25 questions give row 11, column 2, difficulty 7.
    const int row = std::clamp(progress, 0, 11);
    const int column = numberOfTasks <= 14 ? 0 : numberOfTasks <= 20 ? 1 : 2;
    return DIFFICULTY[row][column];
}

int TrickShotLevelGenerator::randomBarsOf(int difficulty)
{
    // Example: difficulty 4 gives 3 + 3 = 6 random bars, difficulty 7 gives 3 + 6 + 1 = 10.
    const int d = std::clamp(difficulty, MIN_DIFFICULTY, MAX_DIFFICULTY);
    // One more per step up to 6, and two more at 7: at most 12 bars in all.
    return BASE_RANDOM_BARS + (d - 1) + (d == MAX_DIFFICULTY ? 1 : 0);
}

void TrickShotLevelGenerator::createBaseLevel(int difficulty)
{
    // An out-of-range difficulty is only logged; randomBarsOf clamps it, so the level is still
    // built.
    if (difficulty < MIN_DIFFICULTY || difficulty > MAX_DIFFICULTY)
        Logger::warning("trick shot: difficulty " + std::to_string(difficulty) + " taken as the nearest of 1..7");
    addTargetInBox(TARGET_LEFT, TARGET_RIGHT, TARGET_TOP, TARGET_BOTTOM);
    mView.addCenterBottomBlocker(BLOCKER_WIDTH);
    addBarInBox(LOWER_RIGHT_LEFT, LOWER_RIGHT_RIGHT, LOWER_TOP, LOWER_BOTTOM);
    addBarInBox(LOWER_LEFT_LEFT, LOWER_LEFT_RIGHT, LOWER_TOP, LOWER_BOTTOM);
    // The random bars come last, after the target, the blocker and the two box bars.
    for (int i = randomBarsOf(difficulty); i > 0; --i)
        addRandomBar();
}

void TrickShotLevelGenerator::addTargetInBox(double leftX, double rightX, double topY, double bottomY)
{
    const double padding = PhysxTrickShot::TARGET_PADDING;
    // Each coordinate is drawn inside the box shrunk by the padding on every side; a draw of 0.5
    // puts the target at the centre, (640, 290), whatever the padding.
    const double x = leftX + padding + (rightX - leftX - 2 * padding) * next();
    const double y = topY + padding + (bottomY - topY - 2 * padding) * next();
    mView.addTarget(x, y);
}

void TrickShotLevelGenerator::addBarInBox(double leftX, double rightX, double topY, double bottomY)
{
    const double x = leftX + BAR_HALF + (rightX - leftX - 2 * BAR_HALF) * next();
    const double y = topY + BAR_HALF + (bottomY - topY - 2 * BAR_HALF) * next();
    mView.addBar(x, y, 0, 0);
}

void TrickShotLevelGenerator::addBarInBoxTopLeft(double leftX, double, double topY, double)
{
    // Only the box's top-left corner is used: the bar lies flush in that corner.
    mView.addBar(leftX + BAR_HALF, topY + BAR_HALF, 0, 0);
}

// The 101st candidate is drawn and tested but never used.
bool TrickShotLevelGenerator::addRandomBar()
{
    // Centres run from low to the screen size minus low, so each bar stays SCREEN_MARGIN inside
    // every edge.
    const double low = BAR_HALF + SCREEN_MARGIN;
    const double spanX = Main::GAME_WIDTH - BAR_HALF - SCREEN_MARGIN - low;
    const double spanY = Main::GAME_HEIGHT - BAR_HALF - SCREEN_MARGIN - low;
    int tries = 1;
    bool giveUp = false;
    bool free = false;
    double x = 0;
    double y = 0;
    do {
        x = low + spanX * next();
        y = low + spanY * next();
        giveUp = tries > MAX_TRIES;
        free = freeFromCollision(x - BAR_HALF, y - BAR_HALF, x + BAR_HALF, y + BAR_HALF);
        ++tries;
    } while (!free && !giveUp);
    // On giving up no bar is added, and createBaseLevel ignores the result, so the level has one
    // bar fewer.
    if (giveUp)
        return false;
    mView.addBar(x, y, 0, 0);
    return true;
}

bool TrickShotLevelGenerator::freeFromCollision(double startX, double startY, double endX, double endY) const
{
    // The candidate is a square of side 2 × BAR_HALF; the first box it hits ends the test.
    for (const Box& box : EXCLUSION_BOXES)
        if (collides(box, startX, startY, endX, endY))
            return false;
    for (const Box& box : mView.levelBoxes())
        if (collides(box, startX, startY, endX, endY))
            return false;
    return true;
}

// Strict comparisons: rectangles that only touch do not collide.
bool TrickShotLevelGenerator::collides(const Box& box, double startX, double startY, double endX, double endY)
{
    const double left = box.x;
    const double right = box.x + box.width;
    const double top = box.y;
    const double bottom = box.y + box.height;
    const auto within = [](double low, double v, double high) { return low < v && v < high; };
    // A collision needs a corner of one rectangle strictly inside the other: a box spanning
    // 100..150 on both axes and a candidate spanning 120..140 give candidateCorner true.
    const bool candidateCorner = (within(left, startX, right) || within(left, endX, right)) &&
                                 (within(top, startY, bottom) || within(top, endY, bottom));
    const bool boxCorner = (within(startX, left, endX) || within(startX, right, endX)) &&
                           (within(startY, top, endY) || within(startY, bottom, endY));
    return candidateCorner || boxCorner;
}

double TrickShotLevelGenerator::next()
{
    // Each call takes the next value of the shared source, so the order of draws, x before y,
    // fixes the level for a given sequence.
    return mRandom->next();
}
