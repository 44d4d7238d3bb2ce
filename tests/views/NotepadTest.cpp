// The notepad's chalk: one stamp per touch, moves filled in every 4 units,
// stamps that only ever make the drawing more opaque, and nothing painted
// where a stamp would cross the surface's edge.
#include "views/Notepad.h"

#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class NotepadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pad = std::make_shared<Notepad>(nullptr, [this] {
            ++draws;
            return grain;
        });
        runtime.stage().addChild(pad);
        pad->enablePainting();
    }

    // Stamps made by a gesture: each stamp draws once to pick its stamp.
    int stampsOf(const std::function<void()>& gesture)
    {
        const int before = draws;
        gesture();
        return draws - before;
    }
    std::uint32_t alphaAt(int x, int y) const { return pad->drawing()->getPixel32(x, y) >> 24; }
    std::size_t paintedPixels() const
    {
        std::size_t n = 0;
        const auto& d = *pad->drawing();
        for (std::uint32_t p : d.getVector(d.rect()))
            n += (p >> 24) != 0;
        return n;
    }

    HeadlessRuntime runtime;
    std::shared_ptr<Notepad> pad;
    int draws = 0;
    double grain = 0; // no grain: the full alpha of each stamp
};

} // namespace

TEST_F(NotepadTest, MovesAreFilledInEveryFourUnits)
{
    struct Move {
        const char* name;
        double dx, dy;
        int stamps;
    };
    const Move moves[] = {
        {"20 units right: at 4, 8, 12, 16 and the end", 20, 0, 5},
        {"exactly 4 units: only the end", 4, 0, 1},
        {"20 units up", 0, -20, 5},
        {"equal dx and dy: steps along y", 12, 12, 3},
        {"no move at all", 0, 0, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        runtime.pointerDown(400, 400);
        EXPECT_EQ(stampsOf([&] { runtime.pointerMove(400 + m.dx, 400 + m.dy); }), m.stamps);
        runtime.pointerUp(400 + m.dx, 400 + m.dy);
    }
    EXPECT_EQ(stampsOf([this] { runtime.pointerMove(300, 300); }), 0) << "no stroke without a touch";
}

// A tap stamps one chalk dot of radius 5: opaque at its centre, nothing
// beyond its rim. Stamping it again with a fainter grain lowers nothing.
TEST_F(NotepadTest, TapStampsOneDotThatNeverFades)
{
    runtime.pointerDown(400, 400);
    runtime.pointerUp(400, 400);
    EXPECT_TRUE(pad->mSomethingPainted);
    EXPECT_EQ(alphaAt(400, 400), 255u);
    EXPECT_GT(alphaAt(403, 400), 0u);
    EXPECT_EQ(alphaAt(406, 400), 0u);
    EXPECT_EQ(alphaAt(400, 406), 0u);
    const std::size_t dot = paintedPixels();

    const std::uint32_t rim = alphaAt(403, 400);
    grain = 0.99;
    for (int i = 0; i < 5; ++i) {
        runtime.pointerDown(400, 400);
        runtime.pointerUp(400, 400);
    }
    EXPECT_EQ(alphaAt(400, 400), 255u);
    EXPECT_EQ(alphaAt(403, 400), rim);
    EXPECT_EQ(paintedPixels(), dot);

    pad->resetBoard();
    EXPECT_EQ(paintedPixels(), 0u);
    EXPECT_FALSE(pad->mSomethingPainted);
}

// A stamp whose square would leave the surface paints nothing at all.
TEST_F(NotepadTest, NoStampAcrossTheSurfaceEdge)
{
    const auto tap = [this](double x, double y) {
        runtime.pointerDown(x, y);
        runtime.pointerUp(x, y);
    };
    tap(3, 400);
    tap(400, 2);
    // The far edges brought onto the stage.
    pad->setX(1280 - pad->drawing()->width());
    pad->setY(800 - pad->drawing()->height());
    tap(1277, 400);
    tap(400, 798);
    pad->setX(0);
    pad->setY(0);
    EXPECT_EQ(paintedPixels(), 0u);
    runtime.pointerDown(5, 5);
    runtime.pointerUp(5, 5);
    EXPECT_GT(paintedPixels(), 0u) << "a square just inside is painted";
}

TEST_F(NotepadTest, DisabledPadListensToNothing)
{
    pad->disablePainting();
    EXPECT_FALSE(runtime.stage().hasEventListener("mouseUp"));
    EXPECT_FALSE(runtime.stage().hasEventListener("mouseOut"));
    EXPECT_EQ(stampsOf([this] { runtime.pointerDown(400, 400); }), 0);
}
