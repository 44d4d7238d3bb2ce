/*
 * Answers JSON lines of strokes from the command line. run passes each line to processLine, which
 * parses it with parseStrokes and drops taps and repeated points in group. It then groups the
 * strokes with StrokeRecorder::groupStrokes or into one padded area, and asks Vecl::mg for a
 * reply, which is written with its text form. Each failure becomes one {"error": ...} line instead
 * of ending the run, and run counts those lines.
 */
#include "handwriting/RecognizeTool.h"

#include "handwriting/StrokeRecorder.h"
#include "recognizer/Vecl.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

using nlohmann::json;

// The strokes of one input object; throws std::runtime_error naming the fault.
std::vector<Stroke> parseStrokes(const json& j)
{
    if (!j.is_object())
        throw std::runtime_error("not a JSON object");
    const auto it = j.find("strokes");
    if (it == j.end())
        throw std::runtime_error("no \"strokes\"");
    if (!it->is_array())
        throw std::runtime_error("\"strokes\" is not a list");
    std::vector<Stroke> strokes;
    // Each stroke becomes one flat list: [[1, 2], [3, 4]] gives {1, 2, 3, 4}.
    for (std::size_t s = 0; s < it->size(); ++s) {
        const json& stroke = (*it)[s];
        if (!stroke.is_array())
            throw std::runtime_error("stroke " + std::to_string(s) + " is not a list of points");
        Stroke flat;
        for (const json& p : stroke) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                throw std::runtime_error("stroke " + std::to_string(s) + ": a point is not [x, y]");
            const double x = p[0].get<double>(), y = p[1].get<double>();
            // Only finite points go on, so the boxes built from them downstream stay finite.
            if (!std::isfinite(x) || !std::isfinite(y))
                throw std::runtime_error("stroke " + std::to_string(s) + ": a point is not finite");
            flat.push_back(x);
            flat.push_back(y);
        }
        strokes.push_back(std::move(flat));
    }
    return strokes;
}

// The stroke as the board records it: repeated positions dropped.
Stroke recorded(const Stroke& stroke)
{
    Stroke out;
    // Each point is compared with the last one kept, so only consecutive repeats go: {1,1, 1,1,
    // 2,2, 1,1} gives {1,1, 2,2, 1,1}. A trailing odd value is dropped.
    for (std::size_t i = 0; i + 1 < stroke.size(); i += 2) {
        const std::size_t n = out.size();
        if (n >= 2 && out[n - 2] == stroke[i] && out[n - 1] == stroke[i + 1])
            continue;
        out.push_back(stroke[i]);
        out.push_back(stroke[i + 1]);
    }
    return out;
}

// Two or more distinct points; anything less is a tap, which a board ignores.
bool drawsALine(const Stroke& stroke)
{
    // Four values make two points: {5,5, 5,5} records as {5,5} and counts as a tap.
    return recorded(stroke).size() >= 4;
}

// One area holding every stroke, its box padded as the recorder pads it.
AreaRecord oneArea(std::vector<Stroke> strokes)
{
    AreaRecord area;
    // Bounds start at +infinity and -infinity so the first point sets each of them.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const Stroke& s : strokes) {
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            minX = std::min(minX, s[i]), maxX = std::max(maxX, s[i]);
            minY = std::min(minY, s[i + 1]), maxY = std::max(maxY, s[i + 1]);
        }
    }
    area.vectors = std::move(strokes);
    // With points from x 10 to 40, the box runs from 10 - PADDING to 40 + PADDING.
    area.topLeftX = minX - AreaRecord::PADDING;
    area.topLeftY = minY - AreaRecord::PADDING;
    area.bottomRightX = maxX + AreaRecord::PADDING;
    area.bottomRightY = maxY + AreaRecord::PADDING;
    return area;
}

// The parser's message with the input it quotes (a token, which may be the
// whole line) cut to a short prefix: a 100 MB string gives a short line.
std::string withShortQuote(const std::string& message)
{
    constexpr std::size_t shown = 32;
    // The quoted part runs from the first quote to the last. With 100 characters between them, the
    // result keeps the first 32, then "...", then the closing quote and the rest.
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    // A message with no quoted part, or one of 32 characters or fewer, is returned unchanged.
    if (open == std::string::npos || close <= open || close - open - 1 <= shown)
        return message;
    return message.substr(0, open + 1 + shown) + "..." + message.substr(close);
}

// A one-line JSON object whose only key is "error"; run tells error lines apart by that leading
// key.
std::string errorLine(std::size_t lineNumber, const std::string& what)
{
    // The message may quote the line's bytes, which need not be UTF-8: such
    // bytes are written as replacement characters, so the error line itself
    // is valid JSON.
    return json{{"error", "line " + std::to_string(lineNumber) + ": " + what}}.dump(-1, ' ', false,
                                                                                    json::error_handler_t::replace);
}

} // namespace

RecognizeTool::RecognizeTool(Grouping grouping) : mGrouping(grouping), mVecl(std::make_unique<Vecl>())
{
}

RecognizeTool::~RecognizeTool() = default;

std::string RecognizeTool::describe(Grouping grouping)
{
    switch (grouping) {
        case Grouping::AsTheBoard:
            return "areas as the board's stroke recorder makes them";
        case Grouping::OneAreaPerLine:
            return "one area per line";
    }
    // Reached only for a value outside the enum's two members.
    return "unknown";
}

RecognitionRequest RecognizeTool::group(const std::vector<Stroke>& strokes, Grouping grouping)
{
    // Taps are dropped before grouping, and the kept strokes are already free of repeated points,
    // so groupStrokes' own repeat check finds nothing to drop.
    std::vector<Stroke> kept;
    for (const Stroke& s : strokes)
        if (drawsALine(s))
            kept.push_back(recorded(s));
    RecognitionRequest request;
    // An empty request, which processLine turns into an error line.
    if (kept.empty())
        return request;
    switch (grouping) {
        case Grouping::AsTheBoard:
            // The result can still be empty when the strokes erase one another as board gestures.
            request = StrokeRecorder::groupStrokes(kept);
            break;
        case Grouping::OneAreaPerLine:
            request.push_back(oneArea(std::move(kept)));
            break;
    }
    return request;
}

std::string RecognizeTool::text(const RecognitionReply& reply)
{
    // The digits are the reply's slots from FIRST_DIGIT to LAST_DIGIT that are not ABSENT, kept in
    // order.
    std::vector<int> digits;
    for (std::size_t i = RecognitionReply::FIRST_DIGIT; i <= RecognitionReply::LAST_DIGIT; ++i)
        if (reply[i] != RecognitionReply::ABSENT)
            digits.push_back(reply[i]);
    if (digits.empty())
        return reply.unreadable() ? "?" : "";
    std::string out = reply[RecognitionReply::MINUS] == RecognitionReply::MINUS_PRESENT ? "-" : "";
    // The separator counts the digits before the comma. Digits 1, 2, 5 with separator 1 give
    // "1,25". A separator at or past the digit count puts the comma at the end, and a negative one
    // puts none.
    const int separator = reply[RecognitionReply::SEPARATOR];
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (separator >= 0 && static_cast<std::size_t>(separator) == i)
            out += ',';
        // A digit value outside 0 to 9 is shown as "?".
        out += digits[i] >= 0 && digits[i] <= 9 ? static_cast<char>('0' + digits[i]) : '?';
    }
    if (separator >= 0 && static_cast<std::size_t>(separator) >= digits.size())
        out += ',';
    return out;
}

std::string RecognizeTool::processLine(const std::string& line, std::size_t lineNumber)
{
    // A line of only spaces, tabs or carriage returns gives no output line.
    if (line.find_first_not_of(" \t\r") == std::string::npos)
        return {};
    std::vector<Stroke> strokes;
    try {
        // Parse errors from the JSON library and shape errors from parseStrokes are caught apart,
        // so the message says which kind it was.
        strokes = parseStrokes(json::parse(line));
    } catch (const json::exception& e) {
        return errorLine(lineNumber, "not JSON: " + withShortQuote(e.what()));
    } catch (const std::runtime_error& e) {
        return errorLine(lineNumber, e.what());
    }
    // A board sends nothing when nothing was written, nor for taps alone:
    // there is no request to answer.
    if (strokes.empty())
        return errorLine(lineNumber, "no strokes");
    const RecognitionRequest request = group(strokes, mGrouping);
    // The message tells taps alone apart from strokes that the grouping's gestures erased.
    if (request.empty())
        return errorLine(lineNumber, std::any_of(strokes.begin(), strokes.end(), drawsALine)
                                         ? "no characters left: the strokes erased one another as on a board (a "
                                           "clear-all sweep, an over-wide stroke or a strike-through), and a board "
                                           "sends nothing then"
                                         : "no strokes: only taps, which the board does not send");
    try {
        const RecognitionReply reply = mVecl->mg(request);
        // The reply's elements go out as a list next to their text form.
        return json{{"reply", reply.elements}, {"text", text(reply)}}.dump();
    } catch (const std::exception& e) {
        // One line that cannot be answered must not cost the lines after it.
        return errorLine(lineNumber, std::string("cannot be recognised: ") + e.what());
    }
}

std::size_t RecognizeTool::run(std::istream& in, std::ostream& out)
{
    std::size_t bad = 0;
    std::string line;
    // Every line read is numbered, blank ones included, so an error line names the input's own
    // line.
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        const std::string result = processLine(line, number);
        if (result.empty())
            continue;
        // Only errorLine writes lines that begin with the "error" key, so each counts as one bad
        // line.
        if (result.rfind("{\"error\"", 0) == 0)
            ++bad;
        out << result << '\n';
    }
    return bad;
}
