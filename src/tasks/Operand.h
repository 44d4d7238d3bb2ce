#pragma once

#include "platform/Sprite.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class Bitmap;
class Main;

// One element of an equation drawn from the digit and sign images: a number
// of up to six digits with an optional minus, decimal separator and brackets,
// or a single sign. Images are laid edge to edge from the left, top edges on
// the Operand's top, in normal colour, red (a wrong answer) or green (a right
// one). The last value is kept so it can be redrawn in another colour. The
// renderer that owns an Operand positions it; it never moves itself.
class Operand : public Sprite {
public:
    static constexpr int COLOR_NORMAL = 1;
    static constexpr int COLOR_RED = 2;
    static constexpr int COLOR_GREEN = 3;

    // Sign codes (0..9 are the digits, 20..29 the red and 30..39 the green
    // digits; no other value has an image).
    static constexpr int QUESTION = 10;
    static constexpr int PLUS = 11;
    static constexpr int MINUS = 12;
    static constexpr int MULTIPLY = 13;
    static constexpr int DIVIDE = 14;
    static constexpr int EQUALS = 15;
    static constexpr int MINUS_RED = 16;
    static constexpr int MINUS_GREEN = 17;
    static constexpr int COMMA = 40;
    static constexpr int COMMA_RED = 41;
    static constexpr int COMMA_GREEN = 42;
    static constexpr int BRACKET_LEFT = 1000;
    static constexpr int BRACKET_RIGHT = 1001;

    explicit Operand(Main* app);

    // Draws a decimal number: up to six digit places, cut (not rounded)
    // after them.
    void setFloatValue(double value, bool showInRed = false, bool showInGreen = false, bool wrapInBrackets = false,
                       bool inBracketsStartWithSign = false);
    // Draws a whole number; commaPosition puts a separator after that many
    // digits, zeroShift writes that many zeros in front (the zeros after the
    // separator of a small decimal).
    void setIntegerValue(int value, bool showInRed = false, bool showInGreen = false, int commaPosition = -1,
                         int zeroShift = 0, bool wrapInBrackets = false, bool inBracketsStartWithSign = false);
    void setLastValueInRedColor();
    void setLastValueInGreenColor();
    void setLastValueInNormalColor();
    // Draws up to six parts (sign codes, -1 for an absent part) with an
    // optional minus (negativeFlag 1) and separator position (-1: none).
    void setValue(int part1, int part2 = -1, int part3 = -1, int part4 = -1, int part5 = -1, int part6 = -1,
                  bool showInRed = false, bool showInGreen = false, int negativeFlag = -1, int commaPosition = -1);
    // Removes every image; the scale is kept.
    void clear();

    // The logical image name of a sign code in the given notations; empty
    // for a value that is not a sign code.
    static std::optional<std::string> imageName(int signCode, int mathLocalization, int decimalLocalization);

    // The logical names of the images drawn, left to right (for tests and
    // diagnostics).
    const std::vector<std::string>& drawnImages() const { return mDrawnImages; }

    bool mClear = true;    // nothing is drawn
    int mCurrentColor = 0; // colour of the last drawing: 0 nothing, else COLOR_NORMAL, COLOR_RED or COLOR_GREEN

private:
    void resetScale();
    void setScale();
    void placeComma(int position, int commaPosition, int numRecognizedSigns, bool showInRed, bool showInGreen);
    void addBitmap(int value, double x, double y);
    void addSign(int value);
    void redrawLastValue(bool showInRed, bool showInGreen);
    void drawBeyondLimits(const std::string& why, bool showInRed, bool showInGreen);
    static void rejectSign(const std::string& why);

    Main* mApp;
    std::array<int, 6> mLastValueParts{0, 0, 0, 0, 0, 0}; // mLastValuePart1 .. mLastValuePart6
    int mLastValueNegativeFlag = 0;
    int mLastValueCommaPosition = 0;
    bool mWrapInBrackets = false;
    bool mInBracketsStartWithSign = false;
    double mNextX = 0.0; // right edge of what is drawn, at scale 1
    std::vector<std::string> mDrawnImages;
};
