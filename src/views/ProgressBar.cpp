/*
 * Every green and grey segment image (MAX_SEGMENTS of each) is made once in the constructor.
 * initialize re-parents only the first count pairs, resets them to grey and centres the bar.
 * questionAnswered then flips the pair at mProgress and advances it. allTasksCompleted and
 * segmentAnswered only read that state back.
 */
#include "views/ProgressBar.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/Logger.h"

#include <algorithm>
#include <string>

ProgressBar::ProgressBar(double gameWidth, double gameHeight) : mGameWidth(gameWidth), mGameHeight(gameHeight)
{
    mGreenImages.reserve(MAX_SEGMENTS);
    mGreyImages.reserve(MAX_SEGMENTS);
    for (int i = 0; i < MAX_SEGMENTS; ++i) {
        auto green = AssetFactory::ImgProgressGreen.make();
        // Segment i sits at i * (width + 15); with 40-unit images, segment 2 starts at 110.
        green->setX(i * (green->width() + SEGMENT_GAP));
        green->setVisible(false);
        green->setSmoothing(true);
        mGreenImages.push_back(green);
        auto grey = AssetFactory::ImgProgressGrey.make();
        grey->setX(i * (grey->width() + SEGMENT_GAP));
        grey->setSmoothing(true);
        mGreyImages.push_back(grey);
    }
}

ProgressBar::~ProgressBar() = default;

// At least (not exactly) the level's count: a count that ever went past it
// must still end the level.
bool ProgressBar::allTasksCompleted() const
{
    return mProgress >= mNumOfTasks;
}

void ProgressBar::initialize(int numOfTasks)
{
    // Example: 35 becomes 30, and -3 becomes 0, with a warning either way.
    const int count = std::clamp(numOfTasks, 0, MAX_SEGMENTS);
    if (count != numOfTasks)
        Logger::warning("a level of " + std::to_string(numOfTasks) + " questions gets a bar of " +
                        std::to_string(count) + " segments");
    mNumOfTasks = count;
    // Removing every child first drops the extra segments of a longer previous level.
    removeChildren();
    mProgress = 0;
    for (int i = 0; i < count; ++i) {
        mGreenImages[i]->setVisible(false);
        // Green is added before grey, so each grey segment is drawn over its green one.
        addChild(mGreenImages[i]);
        mGreyImages[i]->setVisible(true);
        addChild(mGreyImages[i]);
    }
    // The width is measured after the segments are added. With 0 segments it is 0, and the bar's x
    // is half the game width.
    setX(mGameWidth * 0.5 - width() * 0.5);
}

void ProgressBar::questionAnswered()
{
    // Without this guard, mProgress could index past the level's last segment.
    if (allTasksCompleted())
        return;
    mGreyImages[mProgress]->setVisible(false);
    mGreenImages[mProgress]->setVisible(true);
    ++mProgress;
}

bool ProgressBar::segmentAnswered(int i) const
{
    return i >= 0 && i < MAX_SEGMENTS && mGreenImages[i]->visible() && !mGreyImages[i]->visible();
}
