// The stroke recorder as pure logic: a recording host in place of the board
// and the game view.
#include "BoardFixture.h"

#include "handwriting/IStrokeRecorderHost.h"
#include "handwriting/StrokeRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

class RecordingRecorder : public StrokeRecorder, public IStrokeRecorderHost {
public:
    RecordingRecorder() : StrokeRecorder(this) {}

    void resetBoard() override
    {
        ++boardResets;
        reset();
    }
    void resetPartial(const Rectangle& r) override { erased.push_back(r); }
    void deactivateBoardResetButton() override { ++resetButtonHidden; }
    void step10HideIncorrectAnswer() override { ++answerHidden; }

    // One stroke as the board hands it in; the answer of saveNewArea.
    bool stroke(const PointerStroke& s)
    {
        startNewVector(s.front().x, s.front().y);
        for (std::size_t i = 1; i < s.size(); ++i)
            updateVector(s[i].x, s[i].y);
        return saveNewArea();
    }
    // The first part of a stroke that never ends (painting disabled).
    void cutStroke(const PointerStroke& s)
    {
        startNewVector(s.front().x, s.front().y);
        for (std::size_t i = 1; i < s.size(); ++i)
            updateVector(s[i].x, s[i].y);
    }

    int boardResets = 0, resetButtonHidden = 0, answerHidden = 0;
    std::vector<Rectangle> erased;
    std::vector<std::string> traces;

protected:
    void debugTrace(const char* line) override { traces.push_back(line); }
};

// No area is empty and every point lies inside
// the area's unpadded box: what the recognizer relies on.
void expectSoundAreas(const RecognitionRequest& areas)
{
    for (const AreaRecord& a : areas) {
        EXPECT_FALSE(a.vectors.empty());
        for (const Stroke& s : a.vectors)
            for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
                EXPECT_GE(s[k], a.topLeftX + AreaRecord::PADDING);
                EXPECT_LE(s[k], a.bottomRightX - AreaRecord::PADDING);
                EXPECT_GE(s[k + 1], a.topLeftY + AreaRecord::PADDING);
                EXPECT_LE(s[k + 1], a.bottomRightY - AreaRecord::PADDING);
            }
    }
}

TEST(StrokeRecorderTest, FirstStrokeMakesAreaZeroWithItsPaddedBoxAndSlotZero)
{
    RecordingRecorder r;
    EXPECT_TRUE(r.stroke(path({{100, 120}, {130, 100}, {140, 200}})));
    ASSERT_EQ(r.mAreas.size(), 1u);
    const AreaRecord& a = r.mAreas[0];
    EXPECT_EQ(a.vectors.size(), 1u);
    EXPECT_EQ(a.vectors[0].front(), 100);
    EXPECT_EQ(a.topLeftX, 88);
    EXPECT_EQ(a.topLeftY, 88);
    EXPECT_EQ(a.bottomRightX, 152);
    EXPECT_EQ(a.bottomRightY, 212);
    EXPECT_EQ(a.spriteIndex, 0);
    EXPECT_TRUE(r.mCurVector.empty());
}

TEST(StrokeRecorderTest, OverlappingBoxesGoToTheEarlierAreaAndEdgesCount)
{
    RecordingRecorder r;
    r.stroke(bar(100));
    r.stroke(bar(120, 300, 400));
    EXPECT_EQ(r.getCurrentArea(88, 88), 0u);
    EXPECT_EQ(r.getCurrentArea(112, 212), 0u);
    EXPECT_EQ(r.getCurrentArea(112.001, 150), StrokeRecorder::NO_AREA_FOUND);
    EXPECT_EQ(r.getCurrentArea(110, 300), 1u);
}

// A stroke cut off (painting disabled) and never saved must not leave its
// points in front of the next stroke, nor its empty area in the list.
TEST(StrokeRecorderTest, CutStrokeDoesNotJoinTheNextOne)
{
    RecordingRecorder r;
    r.cutStroke(bar(500));
    ASSERT_EQ(r.mAreas.size(), 1u); // made at its first move, still empty
    EXPECT_TRUE(r.stroke(bar(100)));
    ASSERT_EQ(r.mAreas.size(), 1u);
    ASSERT_EQ(r.mAreas[0].vectors.size(), 1u);
    EXPECT_EQ(r.mAreas[0].vectors[0], flatten(bar(100)));
    expectSoundAreas(r.mAreas);
}

TEST(StrokeRecorderTest, CutStrokeThatMergedTwoAreasLeavesABoxHoldingBoth)
{
    RecordingRecorder r;
    r.stroke(bar(100));
    r.stroke(bar(200));
    r.cutStroke(line({100, 150}, {200, 150})); // merges the two, never saved
    r.stroke(bar(400));
    ASSERT_EQ(r.mAreas.size(), 2u);
    EXPECT_EQ(r.mAreas[0].vectors.size(), 2u);
    expectSoundAreas(r.mAreas);
}

TEST(StrokeRecorderTest, ResetInTheMiddleOfAStrokeDropsIt)
{
    RecordingRecorder r;
    r.stroke(bar(100));
    r.cutStroke(bar(300));
    r.reset();
    r.updateVector(300, 250);
    r.updateVector(300, 260);
    EXPECT_FALSE(r.saveNewArea());
    EXPECT_TRUE(r.mAreas.empty());
    EXPECT_TRUE(r.mCurVector.empty());
    EXPECT_TRUE(r.stroke(bar(100)));
    EXPECT_EQ(r.mAreas.size(), 1u);
}

TEST(StrokeRecorderTest, NonFinitePointsAreIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    RecordingRecorder r;
    r.startNewVector(nan, 100);
    r.updateVector(100, 100);
    EXPECT_FALSE(r.saveNewArea());
    EXPECT_TRUE(r.mAreas.empty());

    r.startNewVector(100, 100);
    r.updateVector(inf, 120);
    r.updateVector(100, nan);
    r.updateVector(100, 200);
    EXPECT_TRUE(r.saveNewArea());
    ASSERT_EQ(r.mAreas.size(), 1u);
    EXPECT_EQ(r.mAreas[0].vectors[0], (Stroke{100, 100, 100, 200}));
}

// Striking out a tall character whose short right neighbour the stroke
// passes below: the big erase stops at the neighbour's left edge, and the
// stroke's parts above and below the neighbour are erased on their own.
TEST(StrokeRecorderTest, StrikeThroughCutsAroundTheNeighbour)
{
    RecordingRecorder r;
    r.stroke(path({{200, 100}, {240, 100}, {240, 300}, {200, 300}})); // box 188..252 x 88..312
    r.stroke(bar(262, 180, 220));                                     // box 250..274 x 168..232
    r.erased.clear();
    EXPECT_TRUE(r.stroke(line({205, 60}, {265, 340})));
    ASSERT_EQ(r.mAreas.size(), 1u);
    EXPECT_EQ(r.mAreas[0].topLeftX, 250);
    ASSERT_EQ(r.erased.size(), 3u);
    auto expectRect = [](const Rectangle& got, double x, double y, double w, double h) {
        EXPECT_DOUBLE_EQ(got.x, x);
        EXPECT_DOUBLE_EQ(got.y, y);
        EXPECT_DOUBLE_EQ(got.width, w);
        EXPECT_DOUBLE_EQ(got.height, h);
    };
    expectRect(r.erased[0], 250, 53, 22, 115);  // above the neighbour
    expectRect(r.erased[1], 250, 232, 22, 115); // below it
    expectRect(r.erased[2], 188, 48, 62, 304);  // the character, up to the neighbour
    EXPECT_EQ(r.traces, std::vector<std::string>{"SPECIAL CLEAR"});
    EXPECT_EQ(r.answerHidden, 0);
}

TEST(StrokeRecorderTest, OutlineSlotsWrapAfterEight)
{
    RecordingRecorder r;
    for (int i = 0; i < 8; ++i)
        r.stroke(bar(100 + 40 * i));
    r.stroke(line({60, 150}, {140, 150})); // into area 0 from outside: new slot
    EXPECT_EQ(r.mAreas[0].spriteIndex, 0);
    EXPECT_EQ(r.mSpritePoolIndex, 1u);
}

// The grouping a tool can run on recorded strokes is the board's own.
TEST(StrokeRecorderTest, GroupStrokesMatchesTheBoard)
{
    const std::vector<PointerStroke> strokes = {
        path({{130, 100}, {100, 170}, {150, 170}}),
        bar(135, 130, 210),                         // a 4 in two strokes
        path({{200, 100}, {250, 100}, {215, 210}}), // a 7
        {{400, 400}},                               // a tap
        line({350, 60}, {355, 90}),                 // a tick of its own
    };
    BoardOnStage<> b;
    b.write(strokes);

    std::vector<Stroke> flat;
    for (const auto& s : strokes)
        flat.push_back(flatten(s));
    const RecognitionRequest grouped = StrokeRecorder::groupStrokes(flat);
    EXPECT_EQ(grouped, b.recorder().mAreas);
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_EQ(grouped[0].vectors.size(), 2u);
}

} // namespace

// The area lookup answers what a scan of the list from the left answers, and
// the list stays sorted by left edge, after hundreds of strokes of every
// kind: new characters, joins, merges, strike-throughs, cut strokes, sweeps.
TEST(StrokeRecorderTest, AreaLookupFindsTheFirstAreaHoldingThePoint)
{
    RecordingRecorder r;
    auto firstHolding = [&r](double x, double y) {
        for (std::size_t i = 0; i < r.mAreas.size(); ++i) {
            const AreaRecord& a = r.mAreas[i];
            if (a.topLeftX <= x && x <= a.bottomRightX && a.topLeftY <= y && y <= a.bottomRightY)
                return static_cast<unsigned>(i);
        }
        return StrokeRecorder::NO_AREA_FOUND;
    };
    std::mt19937 random(16);
    std::uniform_real_distribution<double> x(0, 1200), y(0, 700), reach(-70, 70);
    for (int n = 0; n < 600; ++n) {
        const Pt a{x(random), y(random)};
        const PointerStroke s =
            n % 5 == 4
                ? path({a, {a.x + reach(random), a.y + 2 * reach(random)}, {a.x + reach(random), a.y + reach(random)}})
                : line(a, {a.x + reach(random) / 3, a.y + 2 * reach(random)});
        if (n % 31 == 30)
            r.cutStroke(s);
        else
            r.stroke(s);
        if (!r.strokeOpen()) {
            EXPECT_TRUE(std::is_sorted(r.mAreas.begin(), r.mAreas.end(), [](const AreaRecord& p, const AreaRecord& q) {
                return p.topLeftX < q.topLeftX;
            }));
        }
        std::vector<Pt> probes = {{x(random), y(random)}};
        for (const AreaRecord& area : r.mAreas)
            for (double px :
                 {area.topLeftX - 0.5, area.topLeftX, (area.topLeftX + area.bottomRightX) / 2, area.bottomRightX})
                for (double py : {area.topLeftY, (area.topLeftY + area.bottomRightY) / 2, area.bottomRightY + 0.5})
                    probes.push_back({px, py});
        for (const Pt& p : probes)
            ASSERT_EQ(r.getCurrentArea(p.x, p.y), firstHolding(p.x, p.y))
                << "stroke " << n << " at " << p.x << ", " << p.y;
    }
    EXPECT_GT(r.boardResets + static_cast<int>(r.erased.size()), 0) << "the strokes included erasing gestures";
}

// Past 9 999 areas a position equals NO_AREA_FOUND, and is still an area:
// each of 10 020 characters, written one stroke each, keeps an area of its
// own, and no area is left empty, whether grouped at once or on a board.
TEST(StrokeRecorderTest, TenThousandCharactersKeepOneAreaEach)
{
    std::vector<PointerStroke> written;
    for (int i = 0; i < 10020; ++i)
        written.push_back(bar(100 + 40 * (i / 100), 100 + 200 * (i % 100), 140 + 200 * (i % 100)));
    std::vector<Stroke> flat;
    RecordingRecorder board;
    for (const PointerStroke& s : written) {
        flat.push_back(flatten(s));
        board.stroke(s);
    }
    for (const RecognitionRequest& areas : {StrokeRecorder::groupStrokes(flat), board.mAreas}) {
        ASSERT_EQ(areas.size(), written.size());
        for (const AreaRecord& a : areas)
            ASSERT_EQ(a.vectors.size(), 1u) << a.topLeftX << ", " << a.topLeftY;
    }
}
