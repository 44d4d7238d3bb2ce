// The progress bar: segments per level, centred, turned green one by one,
// and always able to end its level.
#include "views/ProgressBar.h"

#include "platform/HeadlessRuntime.h"
#include "platform/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BarCase {
    std::string name;
    int previous;  // segments of the level before (-1: none)
    int asked;     // questions the level asks
    int answered;  // questionAnswered calls
    int segments;  // segments shown
    int progress;  // mProgress afterwards
    bool complete; // allTasksCompleted afterwards
};

} // namespace

TEST(ProgressBarTest, SegmentsCentredAndTurnedGreenOneByOne)
{
    HeadlessRuntime runtime;
    const BarCase cases[] = {
        {"ten questions, none answered", -1, 10, 0, 10, 0, false},
        {"ten questions, nine answered", -1, 10, 9, 10, 9, false},
        {"ten questions, all answered", -1, 10, 10, 10, 10, true},
        {"no questions: complete at once", -1, 0, 0, 0, 0, true},
        {"a shorter level after a longer one", 20, 12, 3, 12, 3, false},
        {"a count past the full bar stays full", -1, 3, 5, 3, 3, true},
        {"more questions than segments", -1, 40, 30, 30, 30, true},
        {"a negative count", -1, -4, 1, 0, 0, true},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ProgressBar bar(1280, 800);
        if (c.previous >= 0)
            bar.initialize(c.previous);
        bar.initialize(c.asked);
        for (int i = 0; i < c.answered; ++i)
            bar.questionAnswered();
        EXPECT_EQ(bar.numChildren(), 2 * c.segments) << "a green and a grey image per segment";
        EXPECT_EQ(bar.mProgress, c.progress);
        EXPECT_EQ(bar.allTasksCompleted(), c.complete);
        for (int i = 0; i < c.segments; ++i)
            EXPECT_EQ(bar.segmentAnswered(i), i < c.progress) << "segment " << i;
        EXPECT_NEAR(bar.x() + bar.width() / 2, 640, 1e-9) << "centred in the design width";
        EXPECT_EQ(log.lines().empty(), c.asked >= 0 && c.asked <= ProgressBar::MAX_SEGMENTS);
    }
}
