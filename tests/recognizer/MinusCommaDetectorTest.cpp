// The minus and comma detectors on hand-made area boxes: every exit, the
// choice of the minus's reference character and of the comma candidate, and
// the boundaries of their ratios.
#include "recognizer/WrittenAnswers.h"

#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An area whose strokes cover exactly the unpadded box (left, top)-(right, bottom):
// one straight stroke along its diagonal.
AreaRecord box(double left, double top, double right, double bottom)
{
    AreaRecord a;
    Stroke s;
    for (int i = 0; i <= 8; ++i) {
        s.push_back(left + (right - left) * i / 8);
        s.push_back(top + (bottom - top) * i / 8);
    }
    a.vectors = {s};
    a.topLeftX = left - AreaRecord::PADDING;
    a.topLeftY = top - AreaRecord::PADDING;
    a.bottomRightX = right + AreaRecord::PADDING;
    a.bottomRightY = bottom + AreaRecord::PADDING;
    return a;
}

// A digit-sized character 100..250 (150 px high) at column x.
AreaRecord digitAt(double x)
{
    return box(x, 100, x + 80, 250);
}

class Detectors : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecognizerLog::setSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { RecognizerLog::setSink({}); }

    // Runs the minus detector on the areas; mV58 keeps what it leaves.
    int minus(const RecognitionRequest& areas)
    {
        v->mV58 = areas;
        return v->ab();
    }
    int comma(const RecognitionRequest& areas)
    {
        v->mV58 = areas;
        return v->aa();
    }
    bool traced(const std::string& line) const
    {
        for (const auto& l : log)
            if (l == line)
                return true;
        return false;
    }

    std::unique_ptr<Vecl> v = std::make_unique<Vecl>();
    std::vector<std::string> log;
};

struct MinusCase {
    const char* name;
    RecognitionRequest areas;
    int expected;      // ab's answer
    const char* trace; // the exit line, or "" when the minus is taken out
};

} // namespace

TEST_F(Detectors, MinusExitsAndAcceptance)
{
    // Reference digit 100..250: m = 22.5, so the middle band is 122.5..227.5.
    const std::vector<MinusCase> cases = {
        {"a single area", {box(10, 170, 60, 175)}, -1, "Exit M: 001"},
        {"a vertical line first", {box(10, 150, 10, 200), digitAt(100)}, -1, "Exit M: 002"},
        {"not flat", {box(10, 170, 60, 186), digitAt(100)}, -1, "Exit M: 003"},
        {"flat at exactly 0.3", {box(10, 170, 60, 185), digitAt(100)}, 1, ""},
        {"an overline above the band", {box(10, 110, 60, 112), digitAt(100)}, -1, "Exit M: 004"},
        {"low bar below the band", {box(10, 226, 60, 228), digitAt(100)}, -1, "Exit M: 004"},
        {"on the band's top edge", {box(10, 122.5, 60, 127.5), digitAt(100)}, 1, ""},
        {"bar in the middle", {box(10, 170, 60, 175), digitAt(100)}, 1, ""},
    };
    for (const MinusCase& c : cases) {
        log.clear();
        EXPECT_EQ(minus(c.areas), c.expected) << c.name;
        if (c.expected == 1) {
            EXPECT_EQ(v->mV58.size(), c.areas.size() - 1) << c.name;
            EXPECT_EQ(v->mV58.front(), c.areas[1]) << c.name;
            EXPECT_TRUE(log.empty()) << c.name;
        } else {
            EXPECT_EQ(v->mV58, c.areas) << c.name << ": nothing is taken out";
            EXPECT_EQ(log, std::vector<std::string>{c.trace}) << c.name;
        }
    }
}

TEST_F(Detectors, MinusReferenceSkipsALowSecondAreaOnlyWhenAThirdExists)
{
    const AreaRecord bar = box(10, 170, 60, 175);      // centre 172.5
    const AreaRecord lowComma = box(90, 230, 95, 250); // starts below the bar's centre, lowest
    const AreaRecord five = box(120, 100, 200, 250);
    // Minus, comma, 5: the 5 is the reference and the bar lies in its band.
    EXPECT_EQ(minus({bar, lowComma, five}), 1);
    // Minus, comma: the comma itself is the reference, and the bar is above it.
    EXPECT_EQ(minus({bar, lowComma}), -1);
    EXPECT_TRUE(traced("Exit M: 004"));
    // A third area starting lower still than the comma makes it the lowest:
    // then area 1 (the comma) stays the reference.
    EXPECT_EQ(minus({bar, lowComma, box(120, 240, 200, 260)}), -1);
    // Area 1 starting above the bar's centre is the reference as usual.
    EXPECT_EQ(minus({bar, digitAt(100), box(190, 230, 195, 250)}), 1);
}

struct CommaCase {
    const char* name;
    RecognitionRequest areas;
    int expected;
    const char* trace;
};

TEST_F(Detectors, CommaExitsAndAcceptance)
{
    // Two digits 100..250: average bottom 250, height 150, so a candidate must
    // start at 190 or lower and be at most 75 high.
    const std::vector<CommaCase> cases = {
        {"a single area", {digitAt(100)}, -1, "Exit C: 001"},
        {"starts too high", {digitAt(100), box(200, 185, 205, 255), digitAt(230)}, -1, "Exit C: 002"},
        {"too tall", {digitAt(100), box(200, 190, 205, 266), digitAt(230)}, -1, "Exit C: 003"},
        {"on both limits", {digitAt(100), box(200, 190, 205, 265), digitAt(230)}, 1, ""},
        {"a low tick", {digitAt(100), box(195, 235, 200, 265), digitAt(230)}, 1, ""},
        {"the first area", {box(55, 235, 60, 265), digitAt(100), digitAt(230)}, 0, ""},
        {"equal digits: the first is the candidate", {digitAt(100), digitAt(230)}, -1, "Exit C: 002"},
    };
    for (const CommaCase& c : cases) {
        log.clear();
        EXPECT_EQ(comma(c.areas), c.expected) << c.name;
        if (c.expected >= 0) {
            ASSERT_EQ(v->mV58.size(), c.areas.size() - 1) << c.name;
            RecognitionRequest rest = c.areas;
            rest.erase(rest.begin() + c.expected);
            EXPECT_EQ(v->mV58, rest) << c.name;
            EXPECT_TRUE(log.empty()) << c.name;
        } else {
            EXPECT_EQ(v->mV58, c.areas) << c.name;
            EXPECT_EQ(log, std::vector<std::string>{c.trace}) << c.name;
        }
    }
}

TEST_F(Detectors, CommaTieGoesToTheLeftArea)
{
    const AreaRecord left = box(195, 235, 200, 265);
    const AreaRecord right = box(215, 235, 220, 265);
    EXPECT_EQ(comma({digitAt(100), left, right}), 1);
    EXPECT_EQ(v->mV58, (RecognitionRequest{digitAt(100), right}));
}

TEST_F(Detectors, CommaCandidateReadAsADigitIsKept)
{
    // 1, 2 with the 2 written small and low: a 2 is never a comma.
    WrittenAnswer w(2);
    w.digit(1).add(WrittenAnswer::glyph(2), 0.62, 0.42);
    const RecognitionRequest areas = w.request();
    EXPECT_EQ(comma(areas), -1);
    EXPECT_EQ(log, std::vector<std::string>{"Exit C: 005"});
    EXPECT_EQ(v->mV58, areas);
    EXPECT_EQ(v->mSlots[0].result, 2) << "slot 1 keeps the classified candidate";
}

TEST_F(Detectors, CommaCandidateReadAsOneOrUnreadableIsTakenOut)
{
    WrittenAnswer w(2);
    w.digit(3).comma().digit(7);
    EXPECT_EQ(comma(w.request()), 1);
    EXPECT_NE(v->mSlots[0].result, 100) << "the candidate was classified";
    EXPECT_EQ(v->mV58.size(), 2u);
}
