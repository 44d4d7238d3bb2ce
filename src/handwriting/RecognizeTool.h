#pragma once

#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionRequest.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Vecl;

// The command-line recognizer: reads written answers as JSON lines
// {"strokes": [[[x, y], ...], ...]} (board pixels, y down), groups each
// line's strokes into areas, runs the recognizer on them and writes one JSON
// line per answer: {"reply": [nine integers], "text": "..."}. A bad line (not
// JSON, no strokes, only taps: nothing a board would send) gets
// {"error": "line N: ..."} in its place, quoting at most a short prefix of
// the input, and the run goes on.
class RecognizeTool {
public:
    // How a line's strokes become areas.
    enum class Grouping {
        // The strokes written one after another on a board: the board's
        // stroke recorder splits them into characters (and acts on its
        // erase gestures).
        AsTheBoard,
        // Every stroke of a line in one area.
        OneAreaPerLine,
    };

    explicit RecognizeTool(Grouping grouping = Grouping::AsTheBoard);
    ~RecognizeTool();

    // The words that tell a user which grouping ran.
    static std::string describe(Grouping grouping);
    Grouping grouping() const { return mGrouping; }

    // The output line for one input line (lineNumber counts from 1; no
    // trailing newline). A blank line gives an empty string: it is skipped.
    std::string processLine(const std::string& line, std::size_t lineNumber);
    // Every line of `in` to `out`; the number of bad lines.
    std::size_t run(std::istream& in, std::ostream& out);

    // The answer as the game would show it: a leading "-" for the minus,
    // the digits, "?" for a character that was not recognised, "," at the
    // separator. An unreadable reply without digits is "?".
    static std::string text(const RecognitionReply& reply);
    // The request the board would send for these strokes under the grouping:
    // each stroke a flat x, y list, with the points that repeat the one
    // before dropped (the board records a move only when the position
    // changes) and strokes of fewer than two points (taps) left out.
    static RecognitionRequest group(const std::vector<Stroke>& strokes, Grouping grouping);

private:
    Grouping mGrouping;
    std::unique_ptr<Vecl> mVecl;
};
