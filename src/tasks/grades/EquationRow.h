#pragma once

#include "recognizer/RecognitionReply.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class GameView;
class Operand;

// One row of an equation drawn from Operands laid edge to edge from a left
// edge, with one part left open for the child's answer. The parts before the
// open place stand still; the parts after it (the shiftable parts) start a
// given space right of it, run ahead of the pen while the child writes, never
// past the design width, and are pushed further right by an answer wider
// than the space. With the last part open nothing follows the pen.
//
// The renderers of the grade families own one row each and tell it, at every
// step, which part their manager asks (none for an unknown asked place).
class EquationRow {
public:
    // The parts, left to right.
    explicit EquationRow(std::vector<std::shared_ptr<Operand>> parts);

    const std::vector<std::shared_ptr<Operand>>& parts() const { return mParts; }

    // Inserts each part into the game view at child index 1, in row order, so
    // each later part lies below the earlier ones.
    void addTo(GameView& gameView) const;
    void setVisible(bool visible) const;

    // Lays the row out from (left, top) with the part at `open` left open
    // (cleared, hidden, at x 0 until placeAnswer): the parts before it edge to
    // edge, the parts after it starting openSpace right of them. Nothing is
    // placed without an open part.
    void layOut(double left, double top, std::optional<std::size_t> open, double openSpace);
    // The pen reached x: once it is more than 70 right of the shiftable parts
    // they jump to 60 left of it, never past mShiftMaxX.
    void followPen(double x, std::optional<std::size_t> open);
    // Places the shiftable parts from mShiftCurrentX.
    void positionShiftableParts(std::optional<std::size_t> open) const;
    // Draws a reply into the open part: the written characters left to
    // right (unrecognised ones as the question mark), the minus and the
    // separator; position and visibility stay.
    void drawAnswer(std::optional<std::size_t> open, const RecognitionReply& result, bool showInRed,
                    bool showInGreen) const;
    // Moves the written answer into the open place and shows it: the first
    // part right-aligned to the part after it (never left of the row's left
    // edge), the last part directly after the part before it, a middle part
    // centred in the gap the pen opened or, when the gap is too narrow,
    // directly after the part before it with the shiftable parts pushed right.
    void placeAnswer(std::optional<std::size_t> open);
    // Clears and hides the open part.
    void hideAnswer(std::optional<std::size_t> open) const;

    double mShiftMaxX = std::numeric_limits<double>::quiet_NaN();     // largest x of the first shiftable part
    double mShiftCurrentX = std::numeric_limits<double>::quiet_NaN(); // x of the first shiftable part
    std::vector<double> mShift; // offsets of the further shiftable parts from mShiftCurrentX

private:
    // The sum of the widths of the parts before index `end`.
    double widthBefore(std::size_t end) const;

    std::vector<std::shared_ptr<Operand>> mParts;
    double mLeft = 0; // left edge of the last layout
};
