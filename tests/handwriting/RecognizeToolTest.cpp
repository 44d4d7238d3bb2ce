#include "handwriting/RecognizeTool.h"
#include "handwriting/StrokeRecorder.h"
#include "recognizer/RecognizerLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

RecognitionReply replyOf(std::vector<int> e)
{
    RecognitionReply r;
    for (std::size_t i = 0; i < e.size(); ++i)
        r[i] = e[i];
    return r;
}

// A 7 as one stroke of JSON points: the bar, then the down-stroke.
std::string sevenLine()
{
    nlohmann::json points = nlohmann::json::array();
    for (int x = 100; x <= 190; x += 5)
        points.push_back({x, 100});
    for (int i = 1; i <= 30; ++i)
        points.push_back({190 - i * 2, 100 + i * 5});
    return nlohmann::json{{"strokes", {points}}}.dump();
}

class Tool : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecognizerLog::setSink([](const std::string&) {});
    }
    void TearDown() override { RecognizerLog::setSink({}); }

    // The output lines for the input lines, each parsed; `bad` the tool's count of bad lines.
    std::vector<nlohmann::json> run(const std::string& input, std::size_t& bad)
    {
        std::istringstream in(input);
        std::ostringstream out;
        bad = tool.run(in, out);
        std::istringstream lines(out.str());
        std::vector<nlohmann::json> results;
        for (std::string l; std::getline(lines, l);)
            results.push_back(nlohmann::json::parse(l));
        return results;
    }

    RecognizeTool tool;
};

} // namespace

TEST(RecognizeToolText, ShowsMinusDigitsUnknownsAndSeparator)
{
    struct Case {
        std::vector<int> reply;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{-1, 1, 2, -1, -1, -1, -1, -1, -1}, "12"},  {{-1, 5, -1, -1, -1, -1, -1, 1, -1}, "-5"},
        {{-1, 3, 5, -1, -1, -1, -1, -1, 1}, "3,5"},  {{-1, 0, 7, -1, -1, -1, -1, 1, 1}, "-0,7"},
        {{10, 4, 10, -1, -1, -1, -1, -1, -1}, "4?"}, {{10, 10, -1, -1, -1, -1, -1, -1, -1}, "?"},
        {{-1, 1, 2, 3, 4, 5, 6, -1, 0}, ",123456"},  {{-1, -1, -1, -1, -1, -1, -1, -1, -1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecognizeTool::text(replyOf(c.reply)), c.text);
}

TEST(RecognizeToolGrouping, OneAreaPerLineAsTheBoardRecordsStrokes)
{
    const std::vector<Stroke> strokes = {
        {10, 20, 10, 20, 30, 40, 30, 40, 50, 60}, // repeated positions are one point
        {70, 80, 70, 80},                         // a tap: dropped
        {5, 90, 6, 95},
    };
    const RecognitionRequest request = RecognizeTool::group(strokes, RecognizeTool::Grouping::OneAreaPerLine);
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].vectors, (std::vector<Stroke>{{10, 20, 30, 40, 50, 60}, {5, 90, 6, 95}}));
    EXPECT_EQ(request[0].topLeftX, 5 - 12);
    EXPECT_EQ(request[0].topLeftY, 20 - 12);
    EXPECT_EQ(request[0].bottomRightX, 50 + 12);
    EXPECT_EQ(request[0].bottomRightY, 95 + 12);
    EXPECT_TRUE(RecognizeTool::group({{1, 1, 1, 1}}, RecognizeTool::Grouping::OneAreaPerLine).empty());
}

TEST(RecognizeToolGrouping, ByDefaultSplitsCharactersAsTheBoard)
{
    const std::vector<Stroke> strokes = {
        {130, 100, 100, 170, 150, 170}, // a 4 in two strokes
        {135, 130, 135, 210},
        {200, 100, 250, 100, 215, 210}, // a 7
        {400, 400, 400, 400},           // a tap
    };
    EXPECT_EQ(RecognizeTool().grouping(), RecognizeTool::Grouping::AsTheBoard);
    const RecognitionRequest request = RecognizeTool::group(strokes, RecognizeTool::Grouping::AsTheBoard);
    EXPECT_EQ(request, StrokeRecorder::groupStrokes(strokes));
    ASSERT_EQ(request.size(), 2u);
    EXPECT_EQ(request[0].vectors.size(), 2u);
}

TEST_F(Tool, ReadsALineAndReportsBadLinesByNumber)
{
    std::size_t bad = 0;
    const auto results = run(sevenLine() + "\n" + "not json\n" + "\n" + R"({"strokes": [[[1, 2], [3]]]})" + "\n" +
                                 R"({"lines": []})" + "\n" + R"({"strokes": [[[1, 1]]]})" + "\n" + sevenLine() + "\n",
                             bad);
    EXPECT_EQ(bad, 4u);
    ASSERT_EQ(results.size(), 6u) << "the blank line is skipped";
    EXPECT_EQ(results[0]["reply"], nlohmann::json({-1, 7, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(results[0]["text"], "7");
    EXPECT_TRUE(results[1]["error"].get<std::string>().starts_with("line 2: not JSON"));
    EXPECT_EQ(results[2]["error"], "line 4: stroke 0: a point is not [x, y]");
    EXPECT_EQ(results[3]["error"], "line 5: no \"strokes\"");
    EXPECT_EQ(results[4]["error"], "line 6: no strokes: only taps, which the board does not send");
    EXPECT_EQ(results[5], results[0]) << "the tool goes on after bad lines, and answers alike";
}

// A line that is not valid UTF-8 gets its error line, itself valid JSON, and
// the lines after it are still answered.
TEST_F(Tool, ALineWithAnInvalidUtf8ByteGetsItsErrorLineAndTheRunGoesOn)
{
    std::size_t bad = 0;
    const auto results = run(std::string("{\"strokes\": \xff}\n") + "{\"strokes\": [], \"note\": \"\xc3\x28\"}\n" +
                                 "\xfe\xff\n" + sevenLine() + "\n",
                             bad);
    EXPECT_EQ(bad, 3u);
    ASSERT_EQ(results.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(results[i]["error"].get<std::string>().starts_with("line " + std::to_string(i + 1) + ": not JSON"))
            << results[i];
    EXPECT_EQ(results[3]["text"], "7");
}

// What the README lists as errors is an error line: nothing written, or
// strokes that a board would have wiped, is no request a board would send,
// so there is no reply to give; the error says which it was.
TEST_F(Tool, NoStrokesIsAnError)
{
    std::size_t bad = 0;
    const auto results = run(std::string(R"({"strokes": []})") + "\n" +
                                 R"({"strokes": [[[200, 100], [250, 100], [215, 210]], [[0, 150], [3000, 160]]]})" +
                                 "\n" + sevenLine() + "\n",
                             bad);
    EXPECT_EQ(bad, 2u);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], nlohmann::json({{"error", "line 1: no strokes"}}));
    EXPECT_TRUE(results[1]["error"].get<std::string>().starts_with("line 2: no characters left")) << results[1];
    EXPECT_NE(results[1]["error"].get<std::string>().find("clear-all sweep"), std::string::npos);
    EXPECT_EQ(results[2]["text"], "7");
}

// An error line quotes at most a short prefix of the bad input, however long
// the bad token is.
TEST_F(Tool, AnErrorLineQuotesOnlyAShortPrefixOfTheBadToken)
{
    const std::size_t huge = 200 * 1000;
    const std::string cases[] = {
        "{\"strokes\": \"" + std::string(huge, 'x'),               // a string never closed
        "{\"strokes\": [[[1, 2" + std::string(huge, '0') + "]]]}", // a number beyond a double
        std::string(huge, 'y'),                                    // no JSON at all
        "{\"strokes\": \"" + std::string(huge, '\xff') + "\"}",    // bytes that are not UTF-8
    };
    for (const std::string& line : cases) {
        std::size_t bad = 0;
        const auto results = run(line + "\n", bad);
        EXPECT_EQ(bad, 1u);
        ASSERT_EQ(results.size(), 1u);
        const std::string error = results[0]["error"].get<std::string>();
        EXPECT_TRUE(error.starts_with("line 1: not JSON")) << error.substr(0, 200);
        EXPECT_LT(error.size(), 300u) << error.substr(0, 200);
    }
}
