#pragma once

#include "platform/Sprite.h"

#include <memory>
#include <vector>

class Bitmap;

// The row of question segments at the top of the game screen: one grey
// segment per question of the level, turned green one by one as questions
// are answered. All segment images are made once; sizing the bar for a level
// and advancing it only re-add and flip existing images.
class ProgressBar : public Sprite {
public:
    static constexpr int MAX_SEGMENTS = 30;   // the most questions a level can ask
    static constexpr double SEGMENT_GAP = 15; // space between neighbouring segments

    // The bar is centred in a design gameWidth wide.
    ProgressBar(double gameWidth, double gameHeight);
    ~ProgressBar() override;

    // True once every question of the level is answered.
    bool allTasksCompleted() const;
    // Shows numOfTasks grey segments, none answered, centred horizontally;
    // a count outside 0..MAX_SEGMENTS is clamped (and logged).
    void initialize(int numOfTasks);
    // Turns the next segment green; once the bar is full it does nothing.
    void questionAnswered();

    // Whether segment i (from 0, leftmost) shows green.
    bool segmentAnswered(int i) const;

    int mProgress = 0;              // questions answered; index of the next segment to turn green
    int mNumOfTasks = MAX_SEGMENTS; // segments (questions) of the current level

private:
    std::vector<std::shared_ptr<Bitmap>> mGreenImages; // answered segments, index 0 leftmost
    std::vector<std::shared_ptr<Bitmap>> mGreyImages;  // open segments, each above its green one
    double mGameWidth;                                 // design width the bar is centred in
    double mGameHeight;                                // design height; kept for the owner
};
