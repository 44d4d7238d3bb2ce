// The worker's message handler as a pure function: request in, reply out.
// Reply assembly over one and two batches, refused requests, and written
// answers end to end with the stroke synthesiser.
#include "recognizer/WrittenAnswers.h"

#include "recognizer/RecognizerLog.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Elements = std::array<int, 9>;

// Every test silences the recognizer log through a sink that drops each message, and TearDown puts
// back the empty sink.
class MessageLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecognizerLog::setSink([](const std::string&) {});
    }
    void TearDown() override { RecognizerLog::setSink({}); }

    // Keeps only the nine reply elements, which every test here compares.
    Elements answer(const RecognitionRequest& request) { return v->mg(request).elements; }
    // The digits written in the plain print forms, one area each.
    static RecognitionRequest digits(const std::vector<int>& ds, unsigned seed = 1)
    {
        WrittenAnswer w(seed);
        for (int d : ds)
            w.digit(d);
        return w.request();
    }
    // A dense zigzag that no digit test reads: the gate refuses its ink.
    static AreaRecord scrawl(double left)
    {
        // Thirty-one points alternating between x = left and left + 100 while y climbs from 100 to
        // 250 in steps of 5; the box is that ink padded by PADDING on every side.
        AreaRecord a;
        Stroke s;
        for (int i = 0; i <= 30; ++i) {
            s.push_back(left + (i % 2) * 100);
            s.push_back(100 + i * 5);
        }
        a.vectors = {s};
        a.topLeftX = left - AreaRecord::PADDING;
        a.topLeftY = 100 - AreaRecord::PADDING;
        a.bottomRightX = left + 100 + AreaRecord::PADDING;
        a.bottomRightY = 250 + AreaRecord::PADDING;
        return a;
    }

    std::unique_ptr<Vecl> v = std::make_unique<Vecl>();
};

} // namespace

TEST_F(MessageLoop, NoMessageAndEmptyRequestAreUnreadable)
{
    // The unreadable reply is 10 in the first two positions and -1 in all others.
    const Elements unreadable{10, 10, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(v->mg(std::nullopt).elements, unreadable);
    // A board never sends an empty request; it is answered, not loaded.
    EXPECT_EQ(answer({}), unreadable);
}

TEST_F(MessageLoop, RepliesFillOnePositionPerAreaOverTwoBatches)
{
    struct Case {
        std::vector<int> written;
        Elements reply;
    };
    // Positions 1..6 take the areas' digits in order, and a seventh digit makes the whole reply
    // unreadable; with three slots per batch, four or more areas need a second batch.
    const std::vector<Case> cases = {
        {{7}, {-1, 7, -1, -1, -1, -1, -1, -1, -1}},
        {{1, 0, 7}, {-1, 1, 0, 7, -1, -1, -1, -1, -1}},
        {{1, 0, 7, 2}, {-1, 1, 0, 7, 2, -1, -1, -1, -1}},
        {{1, 0, 7, 2, 3, 9}, {-1, 1, 0, 7, 2, 3, 9, -1, -1}},
        {{1, 0, 7, 2, 3, 9, 6}, {10, 10, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answer(digits(c.written)), c.reply) << c.written.size() << " areas";
}

TEST_F(MessageLoop, AMinusMakesRoomForSixDigits)
{
    // The minus is taken out, leaving six digit areas, and position 7 is set to 1.
    WrittenAnswer w(4);
    w.minus();
    for (int d : {1, 0, 7, 2, 3, 9})
        w.digit(d);
    ASSERT_EQ(w.request().size(), 7u);
    EXPECT_EQ(answer(w.request()), (Elements{-1, 1, 0, 7, 2, 3, 9, 1, -1}));
}

TEST_F(MessageLoop, SevenDigitsAfterTheDetectorsStillCarryTheirResults)
{
    WrittenAnswer w(5);
    w.minus();
    for (int d : {1, 0, 7, 2, 3, 9, 6})
        w.digit(d);
    // The reply is unreadable because seven digits remain, yet position 7 still records the minus.
    EXPECT_EQ(answer(w.request()), (Elements{10, 10, -1, -1, -1, -1, -1, 1, -1}));
}

TEST_F(MessageLoop, AnUnreadableCharacterFlagsTheReplyAndKeepsTheOthers)
{
    RecognitionRequest request = digits({1, 0, 7, 2});
    // The scrawl goes in as the third area, 40 px right of the second; every later area moves 200
    // px right, its box and its even-indexed stroke values, which are the x coordinates.
    request.insert(request.begin() + 2, scrawl(request[1].bottomRightX + 40));
    for (std::size_t i = 3; i < request.size(); ++i) { // keep the areas sorted by left edge
        request[i].topLeftX += 200, request[i].bottomRightX += 200;
        for (Stroke& s : request[i].vectors)
            for (std::size_t j = 0; j < s.size(); j += 2)
                s[j] += 200;
    }
    // Position 0 and the scrawl's own position hold 10, while the four digits keep their results
    // around it.
    EXPECT_EQ(answer(request), (Elements{10, 1, 0, 10, 7, 2, -1, -1, -1}));
}

TEST_F(MessageLoop, AnAreaWithoutStrokesStaysAnEmptySlot)
{
    RecognitionRequest request = digits({1, 0, 7, 2});
    // Positions 2 and 4 stay -1 without flagging the reply, unlike the scrawl above.
    request[1].vectors.clear();
    request[3].vectors.clear();
    EXPECT_EQ(answer(request), (Elements{-1, 1, -1, 7, -1, -1, -1, -1, -1}));
}

TEST_F(MessageLoop, AnswersDependOnlyOnTheRequest)
{
    const RecognitionRequest request = digits({2, 0, 7, 1}, 9);
    // The first answer is compared after a null message, a scrawl, a comma answer and a fresh
    // Vecl, so any state left between requests would show as a difference.
    const Elements first = answer(request);
    answer(digits({8, 8, 8, 6, 6}, 3));
    v->mg(std::nullopt);
    answer({scrawl(100)});
    WrittenAnswer w(6);
    w.digit(3).comma().digit(9);
    answer(w.request());
    EXPECT_EQ(answer(request), first);
    EXPECT_EQ(std::make_unique<Vecl>()->mg(request).elements, first);
}

TEST_F(MessageLoop, WrittenNumbersEndToEnd)
{
    struct Case {
        const char* name;
        std::function<void(WrittenAnswer&)> write;
        Elements reply;
    };
    const std::vector<Case> cases = {
        {"10", [](WrittenAnswer& w) { w.digit(1).digit(0); }, {-1, 1, 0, -1, -1, -1, -1, -1, -1}},
        {"245", [](WrittenAnswer& w) { w.digit(2).digit(4).digit(5); }, {-1, 2, 4, 5, -1, -1, -1, -1, -1}},
        {"-7", [](WrittenAnswer& w) { w.minus().digit(7); }, {-1, 7, -1, -1, -1, -1, -1, 1, -1}},
        {"3,5", [](WrittenAnswer& w) { w.digit(3).comma().digit(5); }, {-1, 3, 5, -1, -1, -1, -1, -1, 1}},
        {"open 4", [](WrittenAnswer& w) { w.add(WrittenAnswer::fourOpen()); }, {-1, 4, -1, -1, -1, -1, -1, -1, -1}},
        {"closed 4", [](WrittenAnswer& w) { w.add(WrittenAnswer::fourClosed()); }, {-1, 4, -1, -1, -1, -1, -1, -1, -1}},
        {"5 in one stroke",
         [](WrittenAnswer& w) { w.add(WrittenAnswer::fiveOneStroke()); },
         {-1, 5, -1, -1, -1, -1, -1, -1, -1}},
        {"5 in two strokes",
         [](WrittenAnswer& w) { w.add(WrittenAnswer::fiveTwoStrokes()); },
         {-1, 5, -1, -1, -1, -1, -1, -1, -1}},
    };
    // Each case runs with three seeds.
    for (unsigned seed : {1u, 2u, 3u}) {
        for (const Case& c : cases) {
            WrittenAnswer w(seed);
            c.write(w);
            EXPECT_EQ(answer(w.request()), c.reply) << c.name << ", seed " << seed;
        }
    }
}

TEST_F(MessageLoop, MinusThenCommaIndexCountsOnlyTheDigitsLeftOfIt)
{
    WrittenAnswer w(7);
    w.minus().digit(0).comma().digit(7);
    // Position 8 is 1 because one digit, the 0, stands left of the comma; the minus is not
    // counted.
    EXPECT_EQ(answer(w.request()), (Elements{-1, 0, 7, -1, -1, -1, -1, 1, 1}));
}
