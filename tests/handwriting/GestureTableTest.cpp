// The stroke recorder's gestures, written as pointer strokes on a board.
#include "BoardFixture.h"

#include "recognizer/AreaRecord.h"

#include <string>

namespace {

struct GestureCase {
    std::string name;
    std::vector<PointerStroke> strokes;
    int requestsSent;                        // requests the board sent
    std::vector<std::size_t> strokesPerArea; // the final area list, left to right
    std::vector<int> outlineSlots;           // element 5 of each final area
    int outlinesShown;                       // outline sprites on the recorder
    int answerHidden;                        // renderer step 10 and reset-button calls (always together)

    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

// Nine 1s in a row, 40 pixels apart (padded boxes 24 wide, 16 apart).
std::vector<PointerStroke> nineOnes()
{
    std::vector<PointerStroke> s;
    for (int i = 0; i < 9; ++i)
        s.push_back(bar(100 + 40 * i));
    return s;
}

std::vector<GestureCase> cases()
{
    // A 1 at x = 100 has the padded box (88, 88)-(112, 212), one at x = 200
    // (188, 88)-(212, 212).
    const PointerStroke one = bar(100), otherOne = bar(200);
    std::vector<GestureCase> c;
    c.push_back({"Tap", {{{300, 300}}}, 0, {}, {}, 0, 0});
    c.push_back({"SecondStrokeInsideJoinsTheCharacter", {one, line({95, 150}, {130, 150})}, 2, {2}, {0}, 1, 0});
    c.push_back({"TwoCharactersSortedByLeftEdge", {otherOne, one}, 2, {1, 1}, {1, 0}, 2, 0});
    c.push_back({"StrokeFromOneAreaIntoAnotherMergesAndTakesSlot2",
                 {one, otherOne, line({100, 150}, {200, 150})},
                 3,
                 {3},
                 {2},
                 1,
                 0});
    // A strike-through must stay within the ink's width, or it sweeps past
    // the written extent and clears all: a wide character (box 88..172).
    c.push_back({"StrikeThroughTheOnlyAreaSendsNothing",
                 {path({{100, 100}, {160, 100}, {160, 200}, {100, 200}, {100, 104}}), line({105, 60}, {155, 240})},
                 1,
                 {},
                 {},
                 0,
                 1});
    c.push_back(
        {"StrikeThroughOneOfTwoSendsTheOther", {one, otherOne, line({180, 60}, {225, 240})}, 3, {1}, {0}, 1, 0});
    c.push_back(
        {"HorizontalCrossingJoinsTheArea", {one, otherOne, line({60, 150}, {140, 150})}, 3, {2, 1}, {2, 1}, 2, 0});
    c.push_back({"SweepThroughEverythingClears", {one, otherOne, line({50, 150}, {260, 150})}, 2, {}, {}, 0, 1});
    c.push_back(
        {"SweepOverTheTopIsANewArea", {one, otherOne, line({50, 40}, {260, 40})}, 3, {1, 1, 1}, {2, 0, 1}, 3, 0});
    c.push_back({"StrokeWiderThan800ClearsAnEmptyBoard", {line({100, 500}, {950, 500})}, 0, {}, {}, 0, 1});
    c.push_back({"StrokeWiderThan800ClearsWrittenAreas", {one, line({300, 500}, {1150, 500})}, 1, {}, {}, 0, 1});
    {
        auto strokes = nineOnes();
        c.push_back({"NineAreasShowNoOutline",
                     strokes,
                     9,
                     std::vector<std::size_t>(9, 1),
                     {0, 1, 2, 3, 4, 5, 6, 7, AreaRecord::NO_SPRITE},
                     0,
                     0});
        // Strike the last one out, then add a stroke to the first: only its
        // outline comes back.
        strokes.push_back(line({410, 60}, {435, 240}));
        strokes.push_back(line({95, 150}, {105, 150}));
        c.push_back({"BackToEightShowsOnlyTheNextStoredOutline",
                     strokes,
                     11,
                     {2, 1, 1, 1, 1, 1, 1, 1},
                     {0, 1, 2, 3, 4, 5, 6, 7},
                     1,
                     0});
    }
    // After the 1 at x = 300 is struck out, the written extent still reaches
    // to 312: a stroke from left of the remaining 1 to x = 200 that crosses
    // it is no sweep and joins it (with the extent of the 1 alone, 88..112,
    // it would clear the board).
    c.push_back({"ClearAllKeepsTheStaleExtentOfDeletedAreas",
                 {one, bar(300), line({280, 60}, {325, 240}), line({60, 150}, {200, 150})},
                 4,
                 {2},
                 {2},
                 1,
                 0});
    return c;
}

class GestureTable : public testing::TestWithParam<GestureCase> {};

TEST_P(GestureTable, EndsWithTheExpectedAreasAndCalls)
{
    const GestureCase& g = GetParam();
    BoardOnStage<> b;
    b.write(g.strokes);
    const RAM& ram = b.recorder();

    EXPECT_EQ(static_cast<int>(b.host.sent.size()), g.requestsSent);
    ASSERT_EQ(ram.mAreas.size(), g.strokesPerArea.size());
    for (std::size_t i = 0; i < ram.mAreas.size(); ++i) {
        SCOPED_TRACE("area " + std::to_string(i));
        const AreaRecord& a = ram.mAreas[i];
        EXPECT_EQ(a.vectors.size(), g.strokesPerArea[i]);
        EXPECT_EQ(a.spriteIndex, g.outlineSlots[i]);
        if (i > 0) {
            EXPECT_LE(ram.mAreas[i - 1].topLeftX, a.topLeftX);
        }
        // Every point lies inside the unpadded box the recognizer computes.
        for (const Stroke& s : a.vectors) {
            ASSERT_GE(s.size(), 4u);
            for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
                EXPECT_GE(s[k], a.topLeftX + AreaRecord::PADDING);
                EXPECT_LE(s[k], a.bottomRightX - AreaRecord::PADDING);
                EXPECT_GE(s[k + 1], a.topLeftY + AreaRecord::PADDING);
                EXPECT_LE(s[k + 1], a.bottomRightY - AreaRecord::PADDING);
            }
        }
    }
    EXPECT_EQ(ram.numChildren(), g.outlinesShown);
    EXPECT_EQ(b.host.answerHidden, g.answerHidden);
    EXPECT_EQ(b.host.resetButtonHidden, g.answerHidden);
    // What was sent last is the list as it stands (unless the last stroke
    // sent nothing).
    if (!b.host.sent.empty() && !ram.mAreas.empty()) {
        EXPECT_EQ(b.host.sent.back(), ram.mAreas);
    }
    for (const auto& request : b.host.sent)
        EXPECT_FALSE(request.empty());
}

INSTANTIATE_TEST_SUITE_P(Gestures, GestureTable, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
