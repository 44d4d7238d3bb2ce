#pragma once

#include "recognizer/RecognitionReply.h"

#include <limits>
#include <memory>
#include <optional>

class GameView;
class Main;
class Operand;

// One equation a op b = c drawn as five Operands, left to right, with one
// number left open. While the child writes into the open place, the parts
// to its right jump ahead of the pen; the written answer is then centred in
// the gap (right operand), right-aligned to the operator (left operand) or
// written after the equals sign (result), and pushes the following parts
// right when it is wider than the gap. The renderers of the two-operand
// families are built on it.
class TwoOperandRow {
public:
    // rightMargin keeps the following parts that far left of the design
    // width's right edge while they follow the pen.
    TwoOperandRow(Main* app, double rightMargin = 0);
    ~TwoOperandRow();

    // Inserts the five parts into the view, each at child index 1, left to
    // right: a later part lies below the earlier ones.
    void addTo(GameView& view) const;
    void setVisible(bool visible) const;
    // Draws the sign, unless the operator shows it already (same notation and
    // scale): a redraw would only make the same bitmap anew, on every task
    // and every retry of the repeat search.
    void setOperatorSign(int signCode);
    // Writes the task's numbers (and the equals sign); only a negative right
    // operand is wrapped in brackets, and only when asked to.
    void drawNumbers(double a, double b, double c, bool bracketNegativeRightOperand) const;

    // Lays all five parts out edge to edge from left: a complete equation.
    void layOutComplete(double left, double top) const;
    // Lays the parts out for this asked place from left at top: the open
    // place is emptied, hidden and put at x = 0; the parts right of it leave
    // room to write in. An unknown asked place leaves the row unplaced.
    void layOutAsked(int askedPlace, double left, double top);

    // The pen moved further right, to x (board coordinates).
    void followPen(double x);
    // Places the parts right of the open place at the current pen shift.
    void positionShiftable() const;
    // Draws the written answer into the open place, where it stands.
    void drawAnswer(const RecognitionReply& result, bool showInRed, bool showInGreen) const;
    // Moves the written answer to its final place and shows it.
    void placeAnswer();
    // Clears and hides the answer; nothing moves.
    void hideAnswer() const;

    // The Operand of the asked number, null for an unknown asked place.
    Operand* openPlace() const;

    std::shared_ptr<Operand> mOperand1; // left operand a
    std::shared_ptr<Operand> mOperator; // operator sign
    std::shared_ptr<Operand> mOperand2; // right operand b
    std::shared_ptr<Operand> mEquals;   // equals sign
    std::shared_ptr<Operand> mResult;   // result c

private:
    void layOutLeftOperandAsked(double left, double top);
    void layOutRightOperandAsked(double left, double top);
    void layOutResultAsked(double left, double top);
    void hideOpenPlaceAt(Operand& open, double top) const;

    // What the operator was drawn with: the sign code, both notations and
    // the rendering scale.
    struct DrawnSign {
        int signCode;
        int mathLocalization;
        int decimalLocalization;
        double scale;
        bool operator==(const DrawnSign&) const = default;
    };

    Main* mApp;
    double mRightMargin;
    std::optional<DrawnSign> mDrawnSign;                              // empty until the first sign
    int mAskedPlace = -1;                                             // asked place of the last layout
    double mLeft = 0;                                                 // left edge of the last layout
    double mShiftMaxX = std::numeric_limits<double>::quiet_NaN();     // largest x of the first shiftable part
    double mShiftCurrentX = std::numeric_limits<double>::quiet_NaN(); // current x of the first shiftable part
    double mShift1 = std::numeric_limits<double>::quiet_NaN();        // offset of the second shiftable part
    double mShift2 = std::numeric_limits<double>::quiet_NaN();        // offset of the third shiftable part
    double mShift3 = std::numeric_limits<double>::quiet_NaN();        // offset of the fourth shiftable part
};
