// The answer board: ink, pen reports, keep-alive and sending.
#include "BoardFixture.h"

#include "platform/BitmapData.h"
#include "platform/MouseEvent.h"
#include "shell/AppSettings.h"

#include <limits>

namespace {

// With every random number 0 the seven brushes are alike and each stamp is
// the same dot, so a stamp's place can be checked against a reference board.
Board::RandomSource plain()
{
    // Cycling over one value gives 0.0 on every call, so all seven brushes are built from the same
    // numbers.
    return cycling({0.0});
}

// Reads the ink bitmap over r, the whole board by default, so comparing two results compares every
// pixel in that rectangle.
std::vector<std::uint32_t> pixels(const Board& b,
                                  const Rectangle& r = Rectangle(0, 0, Board::BOARD_WIDTH, Board::BOARD_HEIGHT))
{
    return b.ink()->getVector(r);
}

std::size_t inkedPixels(const Board& b)
{
    std::size_t n = 0;
    // A pixel counts as inked when its top byte is nonzero; a board that was never painted counts
    // 0.
    for (std::uint32_t p : pixels(b))
        n += (p >> 24) != 0;
    return n;
}

// A single move from `from` to `to`, with the stamp centres the board should paint along it.
struct Interpolation {
    const char* name;
    Pt from, to;
    std::vector<Pt> stamps;
};

TEST(BoardTest, StampsEveryFivePixelsOnTheDominantAxisAndRecordsOnlyTheEventPoint)
{
    // Worked case: for leftwards and up, dx = -12 and dy = -4, so x dominates and each 5 px of x
    // lowers y by 4 * 5 / 12, about 1.67, and the end point is stamped last. The short move is
    // under 5 px on both axes, so only its end is stamped.
    const std::vector<Interpolation> cases = {
        {"a 12 px line", {100, 100}, {112, 100}, {{105, 100}, {110, 100}, {112, 100}}},
        {"a diagonal counts as y-dominant", {100, 100}, {110, 110}, {{105, 105}, {110, 110}}},
        {"a short move", {100, 100}, {103, 104}, {{103, 104}}},
        {"leftwards and up",
         {200, 200},
         {188, 196},
         {{195, 200 - 4.0 * 5 / 12}, {190, 200 - 4.0 * 10 / 12}, {188, 196}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board per case, with the same plain() source as the reference, so both boards'
        // brushes match pixel for pixel.
        BoardOnStage<> b(plain());
        b.runtime.pointerDown(c.from.x, c.from.y);
        EXPECT_EQ(inkedPixels(*b.board), 0u); // nothing at the down point
        b.runtime.pointerMove(c.to.x, c.to.y);

        RecordingBoardHost unused;
        Board reference(nullptr, &unused, plain());
        for (Pt p : c.stamps)
            reference.directPaint(p.x, p.y);
        EXPECT_EQ(pixels(*b.board), pixels(reference));
        // The recorder keeps the down and move event points only, never the interpolated stamp
        // centres.
        EXPECT_EQ(b.recorder().mCurVector, (std::vector<double>{c.from.x, c.from.y, c.to.x, c.to.y}));
    }
}

TEST(BoardTest, MoveToTheLastPointDoesNothing)
{
    BoardOnStage<> b(plain());
    b.runtime.pointerDown(100, 100);
    b.runtime.pointerMove(100, 100);
    EXPECT_EQ(inkedPixels(*b.board), 0u);
    // Two values are the down point alone: a move onto the same spot adds nothing.
    EXPECT_EQ(b.recorder().mCurVector.size(), 2u);
    EXPECT_TRUE(b.host.penX.empty());
}

TEST(BoardTest, StampWhoseSquareLeavesTheBitmapIsSkipped)
{
    // Each pair sits just inside and just outside one edge of the bitmap: a centre needs 7 pixels
    // of bitmap on every side, so 7 fits and 6 or 6.5 do not.
    const std::vector<std::pair<Pt, bool>> cases = {
        {{7, 100}, true},    {{6, 100}, false},    {{100, 7}, true},   {{100, 6.5}, false},
        {{1472, 100}, true}, {{1473, 100}, false}, {{100, 992}, true}, {{100, 993}, false},
    };
    for (const auto& [p, inked] : cases) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        RecordingBoardHost host;
        Board board(nullptr, &host, plain());
        board.directPaint(p.x, p.y);
        EXPECT_EQ(inkedPixels(board) > 0, inked);
    }
    // The pointer position is recorded all the same.
    BoardOnStage<> b(plain());
    b.runtime.pointerDown(5, 5);
    // The stamp at (3, 2) would leave the bitmap, so nothing is drawn, yet the point is still
    // recorded.
    b.runtime.pointerMove(3, 2);
    EXPECT_EQ(inkedPixels(*b.board), 0u);
    EXPECT_EQ(b.recorder().mCurVector, (std::vector<double>{5, 5, 3, 2}));
}

TEST(BoardTest, StampsNeverMakeTheInkLighter)
{
    RecordingBoardHost host;
    // Varied random values give brushes of differing shape and strength, so the overlapping stamps
    // below mix brushes.
    Board board(nullptr, &host, cycling({0.05, 0.93, 0.41, 0.67, 0.18, 0.79, 0.3, 0.55}));
    const Rectangle around(90, 90, 25, 25);
    std::vector<std::uint32_t> before = pixels(board, around);
    for (int i = 0; i < 12; ++i) {
        board.directPaint(100 + i % 3, 100 + i % 2);
        const std::vector<std::uint32_t> after = pixels(board, around);
        for (std::size_t k = 0; k < after.size(); ++k)
            ASSERT_GE(after[k] >> 24, before[k] >> 24);
        before = after;
    }
    // The same brush again at the same place changes nothing.
    Board same(nullptr, &host, plain());
    same.directPaint(100, 100);
    const auto once = pixels(same, around);
    same.directPaint(100, 100);
    EXPECT_EQ(pixels(same, around), once);
}

TEST(BoardTest, BrushesFadeFromTheCentreToTheRim)
{
    RecordingBoardHost host;
    // Values at 0.999, 0.0 and 0.5 drive the brush building to high, zero and middle values.
    Board board(nullptr, &host, cycling({0.999, 0.0, 0.5}));
    for (int i = 0; i < 7; ++i) {
        const auto& brush = board.brush(i);
        ASSERT_EQ(brush.size(), 225u);
        // A brush is 15 × 15 pixels stored row by row, so index 7 + 15 * 7 = 112 is the centre.
        const std::uint32_t centre = brush[7 + 15 * 7];
        EXPECT_GE(centre >> 24, 135u);
        EXPECT_EQ(centre & 0xFFFFFF, AppSettings::DESIGN_RAM_PAINT_COLOR);
        EXPECT_EQ(brush[0], 0u);        // outside the circle
        EXPECT_EQ(brush[14] >> 24, 0u); // corner
        EXPECT_EQ(brush[7] >> 24, 0u);  // on the rim
        EXPECT_EQ(brush[7] & 0xFFFFFF, AppSettings::DESIGN_RAM_PAINT_COLOR);
    }
}

TEST(BoardTest, KeepAliveStampsBrushOneOverItsSquareEvery500ms)
{
    BoardOnStage<> b;
    // The line at x = 17 runs through the square (10, 10)-(24, 24); the pointer up at its end
    // starts the keep-alive.
    b.write(line({17, 9}, {17, 60})); // ink over the keep-alive square
    EXPECT_TRUE(b.board->keepAliveRunning());
    const Rectangle square(10, 10, 15, 15);

    // Brush one goes through a bitmap so the expected pixels are in the same form the board
    // returns.
    BitmapData expected(15, 15, true, 0);
    expected.setVector(Rectangle(0, 0, 15, 15), b.board->brush(1));
    const auto brushOne = expected.getVector(Rectangle(0, 0, 15, 15));

    b.runtime.advance(499);
    EXPECT_NE(pixels(*b.board, square), brushOne);
    b.runtime.advance(1);
    // Equality with brush one alone means the tick replaces the stroke's ink inside the square
    // rather than adding to it.
    EXPECT_EQ(pixels(*b.board, square), brushOne);
    EXPECT_GT(pixels(*b.board, Rectangle(17, 30, 1, 1))[0] >> 24, 100u); // the stroke below it stays

    // A new stroke stops it, its end restarts it; a tap restarts it too.
    b.runtime.pointerDown(300, 300);
    EXPECT_FALSE(b.board->keepAliveRunning());
    b.runtime.pointerUp(300, 300);
    EXPECT_TRUE(b.board->keepAliveRunning());
    EXPECT_EQ(b.host.sent.size(), 1u);
}

TEST(BoardTest, ReportsThePenOnlyWhenItGoesFurtherRight)
{
    BoardOnStage<> b;
    b.runtime.pointerDown(90, 100);
    for (double x : {100, 140, 120, 180})
        b.runtime.pointerMove(x, 100);
    b.runtime.pointerUp(180, 100);
    // 120 is left of 140, so it is not reported.
    EXPECT_EQ(b.host.penX, (std::vector<double>{100, 140, 180}));
    b.runtime.pointerDown(50, 300);
    b.runtime.pointerMove(60, 300);
    b.runtime.pointerMove(55, 310);
    b.runtime.pointerUp(55, 310);
    // The rightmost x is kept per stroke: 60 is reported though it is left of 180, and 55 is not,
    // being left of 60.
    EXPECT_EQ(b.host.penX, (std::vector<double>{100, 140, 180, 60}));
}

TEST(BoardTest, FractionBoardNeverReportsThePen)
{
    BoardOnStage<FractionBoard> b;
    b.write(line({100, 100}, {300, 100}));
    EXPECT_TRUE(b.host.penX.empty());
    EXPECT_EQ(b.host.sent.size(), 1u);
    EXPECT_GT(inkedPixels(*b.board), 0u);
}

TEST(BoardTest, SendsOnlyWhenTheRecorderSaysSoAndOncePerStroke)
{
    BoardOnStage<> b;
    b.write(PointerStroke{{100, 100}}); // a tap
    EXPECT_TRUE(b.host.sent.empty());
    b.write(bar(100)); // mouseUp reaches the board and the stage: one send
    ASSERT_EQ(b.host.sent.size(), 1u);
    EXPECT_EQ(b.host.sent[0], b.recorder().mAreas);

    // A further stopPaint finds no stroke: no send, and the keep-alive is
    // not restarted (its tick stays 500 ms after the real end).
    b.runtime.advance(300);
    MouseEvent up(MouseEvent::MOUSE_UP);
    // This stopPaint comes 300 ms after the real end; had it restarted the keep-alive, the square
    // would not change at the 500 ms mark checked below.
    b.board->stopPaint(up);
    EXPECT_EQ(b.host.sent.size(), 1u);
    const auto before = pixels(*b.board, Rectangle(10, 10, 15, 15));
    b.runtime.advance(200);
    EXPECT_NE(pixels(*b.board, Rectangle(10, 10, 15, 15)), before);
}

TEST(BoardTest, LeavingTheBoardEndsTheStrokeAndComingBackPaintsNothing)
{
    BoardOnStage<> b(plain(), 100, 100); // board at (100, 100) on the stage
    b.runtime.pointerDown(150, 150);
    b.runtime.pointerMove(150, 250);
    // Stage (150, 150) less the board's offset of (100, 100) gives board (50, 50).
    EXPECT_EQ(b.recorder().mCurVector, (std::vector<double>{50, 50, 50, 150})); // board pixels
    // Stage x 50 is left of the board, which starts at 100; leaving ends the stroke and sends it.
    b.runtime.pointerMove(50, 250);                                             // off the board
    EXPECT_EQ(b.host.sent.size(), 1u);
    const auto ink = pixels(*b.board);
    b.runtime.pointerMove(300, 250);
    b.runtime.pointerMove(300, 400);
    b.runtime.pointerUp(300, 400);
    // Coming back with the button still down neither paints nor sends, and the up sends nothing
    // either.
    EXPECT_EQ(pixels(*b.board), ink);
    EXPECT_EQ(b.host.sent.size(), 1u);
}

TEST(BoardTest, DisabledBoardIgnoresThePointer)
{
    BoardOnStage<> b;
    b.board->disablePainting();
    b.write(bar(100));
    EXPECT_EQ(inkedPixels(*b.board), 0u);
    EXPECT_TRUE(b.recorder().mAreas.empty());
    // The up never reached a painting board, so the keep-alive was not started.
    EXPECT_FALSE(b.board->keepAliveRunning());
}

// A second down while a stroke runs ends the first stroke instead of
// running both into one.
TEST(BoardTest, DownDuringAStrokeEndsThatStrokeFirst)
{
    BoardOnStage<> b;
    b.runtime.pointerDown(100, 100);
    b.runtime.pointerMove(100, 200);
    b.runtime.pointerDown(300, 100);
    b.runtime.pointerMove(300, 200);
    b.runtime.pointerUp(300, 200);
    ASSERT_EQ(b.host.sent.size(), 2u);
    const auto& areas = b.recorder().mAreas;
    ASSERT_EQ(areas.size(), 2u);
    // Each area holds only its own stroke, so the second down closed the first before recording.
    EXPECT_EQ(areas[0].vectors[0], (Stroke{100, 100, 100, 200}));
    EXPECT_EQ(areas[1].vectors[0], (Stroke{300, 100, 300, 200}));
}

TEST(BoardTest, ResetInTheMiddleOfAStrokeDiscardsIt)
{
    BoardOnStage<> b;
    b.write(bar(100));
    b.runtime.pointerDown(300, 100);
    b.runtime.pointerMove(300, 150);
    b.board->resetBoard();
    b.runtime.pointerMove(300, 200);
    b.runtime.pointerUp(300, 200);
    EXPECT_EQ(inkedPixels(*b.board), 0u);
    // After the reset the rest of that stroke, its up included, adds no ink and no area, and sends
    // nothing.
    EXPECT_TRUE(b.recorder().mAreas.empty());
    EXPECT_EQ(b.host.sent.size(), 1u);
    b.write(bar(500));
    ASSERT_EQ(b.recorder().mAreas.size(), 1u);
    // The discarded stroke at x = 300 leaves nothing behind that mixes into this one.
    EXPECT_EQ(b.recorder().mAreas[0].vectors[0], flatten(bar(500)));
}

TEST(BoardTest, StrokeCutByDisablingDoesNotLeakIntoTheNextRequest)
{
    BoardOnStage<> b;
    b.runtime.pointerDown(300, 100);
    b.runtime.pointerMove(300, 150);
    b.board->disablePainting();
    b.runtime.pointerUp(300, 150);
    b.board->enablePainting();
    b.write(bar(100));
    ASSERT_EQ(b.host.sent.size(), 1u);
    ASSERT_EQ(b.host.sent[0].size(), 1u);
    // Only the bar's stroke is sent; the points recorded before disablePainting are gone.
    EXPECT_EQ(b.host.sent[0][0].vectors, std::vector<Stroke>{flatten(bar(100))});
}

TEST(BoardTest, NonFinitePointerPositionIsIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    BoardOnStage<> b(plain());
    b.runtime.pointerDown(100, 100);
    const auto ink = pixels(*b.board);
    for (auto [x, y] : {std::pair{nan, 100.0}, std::pair{100.0, inf}, std::pair{-inf, nan}}) {
        // Dispatched to the board directly, so the non-finite position reaches its move handler.
        MouseEvent move(MouseEvent::MOUSE_MOVE, true, false, x, y, true);
        b.board->dispatchEvent(move); // must return: nothing to interpolate towards
    }
    EXPECT_EQ(pixels(*b.board), ink);
    EXPECT_EQ(b.recorder().mCurVector, (std::vector<double>{100, 100}));
    EXPECT_TRUE(b.host.penX.empty());
    b.runtime.pointerMove(100, 150);
    b.runtime.pointerUp(100, 150);
    ASSERT_EQ(b.host.sent.size(), 1u);
    // The next finite move runs from the down point, as if the non-finite moves never happened.
    EXPECT_EQ(b.host.sent[0][0].vectors[0], (Stroke{100, 100, 100, 150}));
}

} // namespace
