// The debug statistics overlay the level screen adds at start-up.
#include "views/MyStats.h"

#include "platform/Event.h"
#include "platform/ProcessMemory.h"
#include "platform/TextField.h"

#include "LevelScreenFixture.h"

#include <sstream>

namespace {

// Saves SHOW_DEBUG_STATS and COMPRESS_METHOD in its member initialisers and restores them in
// TearDown before the base tears down, so a test that changes these globals leaves them as it
// found them.
class MyStatsTest : public LevelScreenFixture {
protected:
    void TearDown() override
    {
        AppSettings::SHOW_DEBUG_STATS = mSavedShow;
        AppSettings::COMPRESS_METHOD = mSavedCompress;
        LevelScreenFixture::TearDown();
    }

    // The overlay is found by name among the application's direct children; an absent overlay, or
    // a child of another type with that name, gives null.
    std::shared_ptr<MyStats> overlay() const
    {
        for (const auto& child : app->children())
            if (child->name() == MyStats::NAME)
                return std::dynamic_pointer_cast<MyStats>(child);
        return nullptr;
    }

    bool mSavedShow = AppSettings::SHOW_DEBUG_STATS;
    std::string mSavedCompress = AppSettings::COMPRESS_METHOD;
};

// Converts the kernel's byte count into the MiB the overlay shows.
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

} // namespace

TEST_F(MyStatsTest, ExistsOnlyWithTheDebugSetting)
{
    AppSettings::SHOW_DEBUG_STATS = false;
    view->addStats();
    EXPECT_EQ(overlay(), nullptr);

    AppSettings::SHOW_DEBUG_STATS = true;
    view->addStats();
    auto stats = overlay();
    ASSERT_NE(stats, nullptr);
    // Added as the last child, so it is drawn above every view.
    EXPECT_EQ(app->getChildAt(app->numChildren() - 1), stats) << "above every view";
    EXPECT_DOUBLE_EQ(stats->x(), 1000);
    EXPECT_DOUBLE_EQ(stats->y(), 0);
}

TEST_F(MyStatsTest, ShowsTheFramesOfASecondAndTheProcesssMemory)
{
    AppSettings::SHOW_DEBUG_STATS = true;
    view->addStats();
    auto stats = overlay();
    ASSERT_NE(stats, nullptr);
    runtime.advance(990);
    // The text is first written once a full second has passed, so it is still empty at 990 ms.
    EXPECT_EQ(stats->statsText->text(), "") << "nothing before the first second";

    runtime.advance(40);
    int frames = 0;
    double mem = 0, memMax = 0;
    char slash = 0;
    // The text reads as frames, memory, a slash and the peak; 1030 ms at 60 frames a second gives
    // about 61 frames.
    std::istringstream(stats->statsText->text()) >> frames >> mem >> slash >> memMax;
    EXPECT_NEAR(frames, 61, 1) << "a little more than a second at 60 frames a second";
    EXPECT_EQ(slash, '/');
    EXPECT_DOUBLE_EQ(mem, stats->mem);
    const double kernel = rssAnonBytes() / kBytesPerMiB;
    // Checked against the kernel's anonymous resident memory of the process, within 10 percent.
    EXPECT_NEAR(mem, kernel, kernel * 0.1) << "what the system counts as this process's own";
    EXPECT_GE(memMax, mem);

    // The largest figure stays when the memory goes down again.
    stats->memMax = mem + 1000;
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(stats->memMax, mem + 1000);
    EXPECT_LE(stats->mem, stats->memMax);

    // Off the stage it counts no frames.
    app->removeChild(stats);
    // Taken off the stage, it drops its ENTER_FRAME listener; added back, it listens again.
    EXPECT_FALSE(stats->hasEventListener(Event::ENTER_FRAME));
    app->addChild(stats);
    EXPECT_TRUE(stats->hasEventListener(Event::ENTER_FRAME));
}
