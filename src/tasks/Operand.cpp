/*
 * Draws a number or sign as a row of images inside one display object. setFloatValue splits a
 * decimal into digits, a separator position and a count of zeros after the separator, and
 * setIntegerValue turns an integer into up to six digit parts. setValue maps each part to a sign
 * code in the chosen colour, maps the code to an image name for the app's localisation, and places
 * that catalogue image right of the one before. It also keeps its last parts, sign and separator,
 * so the setLastValueIn methods can redraw them in another colour. A value beyond six digits is
 * drawn as a question mark.
 */
#include "tasks/Operand.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/Logger.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/DecimalRounding.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace {

// kAbsent marks a digit slot with nothing to draw; six digit places make 999999 the largest
// magnitude.
constexpr long long kLargestMagnitude = 999999;
constexpr int kMaxDigitPlaces = 6;
constexpr int kAbsent = -1;

// The image of an absent or unknown code: none.
const char* const kDigitNames[] = {"Img0", "Img1", "Img2", "Img3", "Img4", "Img5", "Img6", "Img7", "Img8", "Img9"};
// Indexed by sign code minus 20, as imageName does for codes 20..29; the green table below takes
// codes 30..39.
const char* const kRedDigitNames[] = {"Img0W", "Img1W", "Img2W", "Img3W", "Img4W",
                                      "Img5W", "Img6W", "Img7W", "Img8W", "Img9W"};
const char* const kGreenDigitNames[] = {"Img0R", "Img1R", "Img2R", "Img3R", "Img4R",
                                        "Img5R", "Img6R", "Img7R", "Img8R", "Img9R"};

// The code of a part in the chosen colour: red and green exist for the
// digits only; a question mark stays plain in red. Empty when the colour has
// no image for the part (a green question mark would land on a separator
// code, a red plus on a green digit).
std::optional<int> colouredCode(int part, bool showInRed, bool showInGreen)
{
    const bool digit = part >= 0 && part <= 9;
    if (showInRed) {
        if (part == Operand::QUESTION) {
            return part;
        }
        // A red 7 becomes code 27, and in green below it becomes code 37.
        return digit ? std::optional<int>(part + 20) : std::nullopt;
    }
    if (showInGreen) {
        return digit ? std::optional<int>(part + 30) : std::nullopt;
    }
    return part;
}

// The catalogue's image of a logical name.
const ImageClass& catalogueImage(const std::string& name)
{
    // Built on the first call only, from AssetFactory::images(); the keys are views of the
    // catalogue's names.
    static const std::unordered_map<std::string_view, const ImageClass*> byName = [] {
        std::unordered_map<std::string_view, const ImageClass*> map;
        for (const auto& entry : AssetFactory::images()) {
            map.emplace(entry.name, entry.media);
        }
        return map;
    }();
    // at throws std::out_of_range for a name the catalogue lacks.
    return *byName.at(name);
}

int zeroCode(bool showInRed, bool showInGreen)
{
    return showInRed ? 20 : (showInGreen ? 30 : 0);
}

} // namespace

Operand::Operand(Main* app) : mApp(app)
{
}

std::optional<std::string> Operand::imageName(int signCode, int mathLocalization, int decimalLocalization)
{
    const bool us = mathLocalization == AppSettings::LOCALIZATION_US;
    const bool dot = decimalLocalization == AppSettings::DECIMAL_LOCALIZATION_DOT;
    if (signCode >= 0 && signCode <= 9) {
        return kDigitNames[signCode];
    }
    if (signCode >= 20 && signCode <= 29) {
        return kRedDigitNames[signCode - 20];
    }
    if (signCode >= 30 && signCode <= 39) {
        return kGreenDigitNames[signCode - 30];
    }
    // Under US localisation, multiply and divide use their own images, and under dot localisation
    // the separator does; an unknown code has no name.
    switch (signCode) {
        case QUESTION:
            return "ImgQuestion";
        case PLUS:
            return "ImgPlus";
        case MINUS:
            return "ImgMinus";
        case MULTIPLY:
            return us ? "ImgMultiplyEN" : "ImgMultiply";
        case DIVIDE:
            return us ? "ImgDivideEN" : "ImgDivide";
        case EQUALS:
            return "ImgEquals";
        case MINUS_RED:
            return "ImgMinusRed";
        case MINUS_GREEN:
            return "ImgMinusGreen";
        case COMMA:
            return dot ? "ImgDot" : "ImgComma";
        case COMMA_RED:
            return dot ? "ImgDotRed" : "ImgCommaRed";
        case COMMA_GREEN:
            return dot ? "ImgDotGreen" : "ImgCommaGreen";
        case BRACKET_LEFT:
            return "ImgBracketLeft";
        case BRACKET_RIGHT:
            return "ImgBracketRight";
        default:
            return std::nullopt;
    }
}

void Operand::setFloatValue(double value, bool showInRed, bool showInGreen, bool wrapInBrackets,
                            bool inBracketsStartWithSign)
{
    mWrapInBrackets = wrapInBrackets;
    mInBracketsStartWithSign = inBracketsStartWithSign;
    // The sign is dropped here and restored at the end through the sign of the digit count.
    const double c = std::fabs(value);
    if (!std::isfinite(c) || c > kLargestMagnitude) {
        drawBeyondLimits("value " + std::to_string(value) + " is not a number of at most six digits", showInRed,
                         showInGreen);
        return;
    }
    int zeroShift = 0;
    if (c > 0) {
        // zeroShift counts the zeros between the separator and the first digit: 0.05 gives 1, and
        // 0.003 gives 2.
        zeroShift = c < 0.00001 ? 5 : c < 0.0001 ? 4 : c < 0.001 ? 3 : c < 0.01 ? 2 : c < 0.1 ? 1 : 0;
    }
    int commaPosition = -1;
    double digits = std::trunc(c);
    if (c - std::trunc(c) > 0) {
        commaPosition = 0;
        // Counts the digits before the separator by dividing by 10 while the value is above 1:
        // 12.5 gives 2, and 0.5 gives 0.
        for (double e = c; e > 1; e /= 10) {
            ++commaPosition;
        }
        double e = c;
        // Finds the smallest power of ten, up to 10^6, that makes c whole after six-decimal
        // rounding: 12.5 gives 125 at 10^1, and 0.05 gives 5 at 10^2. If none does, the product
        // with 10^6 is truncated.
        for (int i = 1; i <= kMaxDigitPlaces; ++i) {
            e = DecimalRounding::toSixDecimals(c * std::pow(10.0, i));
            if (DecimalRounding::toSixDecimals(e - std::trunc(e)) == 0) {
                break;
            }
        }
        digits = std::trunc(e);
    }
    // 1234.567 needs the digits 1234567, so it is drawn as a question mark.
    if (digits > kLargestMagnitude) {
        drawBeyondLimits("value " + std::to_string(value) + " needs more than six digit places", showInRed,
                         showInGreen);
        return;
    }
    const int signedDigits = static_cast<int>(value < 0 ? -digits : digits);
    setIntegerValue(signedDigits, showInRed, showInGreen, commaPosition, zeroShift, mWrapInBrackets,
                    mInBracketsStartWithSign);
}

void Operand::setIntegerValue(int value, bool showInRed, bool showInGreen, int commaPosition, int zeroShift,
                              bool wrapInBrackets, bool inBracketsStartWithSign)
{
    mWrapInBrackets = wrapInBrackets;
    mInBracketsStartWithSign = inBracketsStartWithSign;
    const long long magnitude = std::llabs(static_cast<long long>(value));
    if (magnitude > kLargestMagnitude) {
        drawBeyondLimits("value " + std::to_string(value) + " has more than six digits", showInRed, showInGreen);
        return;
    }
    std::array<int, 6> parts{kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent};
    int count = 0;
    bool started = false;
    // Leading zeros are skipped but the units digit is always kept: 305 gives the parts 3, 0, 5,
    // and 0 gives the single part 0.
    for (long long power = 100000; power >= 1; power /= 10) {
        const int digit = static_cast<int>(magnitude / power % 10);
        if (digit != 0 || started || power == 1) {
            started = true;
            parts[count++] = digit;
        }
    }
    // Each shift moves the parts one slot right, drops the last one and puts a 0 in front: 5 with
    // zeroShift 1 becomes 0, 5.
    for (int shift = 0; shift < zeroShift; ++shift) {
        for (int k = 5; k > 0; --k) {
            parts[k] = parts[k - 1];
        }
        parts[0] = 0;
    }
    // The sign is passed on as a negative flag of 1, or -1 when the value is not negative.
    setValue(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], showInRed, showInGreen, value < 0 ? 1 : -1,
             commaPosition);
}

void Operand::setLastValueInRedColor()
{
    redrawLastValue(true, false);
}

void Operand::setLastValueInGreenColor()
{
    redrawLastValue(false, true);
}

void Operand::setLastValueInNormalColor()
{
    redrawLastValue(false, false);
}

void Operand::setValue(int part1, int part2, int part3, int part4, int part5, int part6, bool showInRed,
                       bool showInGreen, int negativeFlag, int commaPosition)
{
    mCurrentColor = showInRed ? COLOR_RED : (showInGreen ? COLOR_GREEN : COLOR_NORMAL);
    // Kept so that redrawLastValue can draw the same value in another colour.
    mLastValueParts = {part1, part2, part3, part4, part5, part6};
    mLastValueNegativeFlag = negativeFlag;
    mLastValueCommaPosition = commaPosition;

    removeChildren();
    mNextX = 0.0;
    mDrawnImages.clear();
    // The images are laid out at scale 1; setScale at the end applies the reduced rendering scale
    // to the whole row.
    resetScale();

    // The first slot always counts and later slots count when present, so the parts 0, 5 give a
    // count of 2.
    int digitCount = 1;
    for (int k = 1; k < 6; ++k) {
        digitCount += mLastValueParts[k] != kAbsent ? 1 : 0;
    }
    const bool loneQuestion = part1 == QUESTION && digitCount == 1;

    if (mWrapInBrackets) {
        addSign(BRACKET_LEFT);
        // With mInBracketsStartWithSign, a non-negative 3 is drawn as (+3) and a negative one as
        // (-3).
        if (mInBracketsStartWithSign && negativeFlag != 1) {
            addSign(PLUS);
        }
    }
    if (negativeFlag == 1 && !loneQuestion) {
        addSign(showInRed ? MINUS_RED : (showInGreen ? MINUS_GREEN : MINUS));
    }
    if (!loneQuestion) {
        // Position 0 puts the separator before the first digit, and position k puts it after the
        // k-th part. For the parts 0, 5 at position 0 the row is 0, separator, 0, 5, which reads
        // 0.05.
        placeComma(0, commaPosition, digitCount, showInRed, showInGreen);
    }
    for (int k = 1; k <= 6; ++k) {
        const int part = mLastValueParts[k - 1];
        // Absent slots after the first are skipped; the first slot is always drawn.
        if (k > 1 && part == kAbsent) {
            continue;
        }
        const std::optional<int> code = colouredCode(part, showInRed, showInGreen);
        if (code) {
            addSign(*code);
        } else {
            rejectSign("part " + std::to_string(part) + " has no image in " + (showInRed ? "red" : "green"));
        }
        if (!loneQuestion) {
            placeComma(k, commaPosition, digitCount, showInRed, showInGreen);
        }
    }
    if (mWrapInBrackets) {
        addSign(BRACKET_RIGHT);
    }
    setScale();
}

void Operand::clear()
{
    removeChildren();
    mNextX = 0.0;
    mDrawnImages.clear();
    mClear = true;
    mCurrentColor = 0;
}

void Operand::resetScale()
{
    setScaleX(1.0);
    setScaleY(1.0);
}

void Operand::setScale()
{
    // At a scale of 1.0, the row keeps the scale that resetScale gave it.
    if (AppSettings::REDUCED_RENDERING_SCALE != 1.0) {
        setScaleX(AppSettings::REDUCED_RENDERING_SCALE);
        setScaleY(AppSettings::REDUCED_RENDERING_SCALE);
    }
}

// The separator rule for position k: only at the separator's own position;
// a separator before the first digit gets a zero in front of it, one after
// the last digit a zero behind it.
void Operand::placeComma(int position, int commaPosition, int numRecognizedSigns, bool showInRed, bool showInGreen)
{
    if (commaPosition != position) {
        return;
    }
    if (commaPosition == 0) {
        addSign(zeroCode(showInRed, showInGreen));
    }
    addSign(showInRed ? COMMA_RED : (showInGreen ? COMMA_GREEN : COMMA));
    // With the two digits 1, 2 and position 2, the row reads 12, separator, 0.
    if (commaPosition == numRecognizedSigns) {
        addSign(zeroCode(showInRed, showInGreen));
    }
}

void Operand::addBitmap(int value, double x, double y)
{
    const std::optional<std::string> name = imageName(value, mApp->mMathLocalization, mApp->mDecimalLocalization);
    if (!name) {
        rejectSign("sign code " + std::to_string(value) + " has no image");
        return;
    }
    mClear = false;
    std::shared_ptr<Bitmap> bitmap = catalogueImage(*name).make();
    bitmap->setSmoothing(true);
    bitmap->setX(x);
    bitmap->setY(y);
    addChild(bitmap);
    // The next sign starts at this image's right edge, with no gap between signs.
    mNextX = x + bitmap->width();
    mDrawnImages.push_back(*name);
}

// Every sign goes right of what is drawn, top edges on the Operand's top.
void Operand::addSign(int value)
{
    addBitmap(value, mNextX, 0.0);
}

void Operand::redrawLastValue(bool showInRed, bool showInGreen)
{
    const std::array<int, 6>& p = mLastValueParts;
    // setValue reads mWrapInBrackets and mInBracketsStartWithSign, so the brackets of the last set
    // call are kept.
    setValue(p[0], p[1], p[2], p[3], p[4], p[5], showInRed, showInGreen, mLastValueNegativeFlag,
             mLastValueCommaPosition);
}

// A value the display cannot hold shows one question mark rather than a
// wrong number.
void Operand::drawBeyondLimits(const std::string& why, bool showInRed, bool showInGreen)
{
    Logger::warning("Operand: " + why + "; drawn as a question mark");
    // Green is not passed on because colouredCode has no green question mark; red keeps the plain
    // question-mark code.
    setValue(QUESTION, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, showInRed, false);
    if (showInGreen && !showInRed) {
        mCurrentColor = COLOR_GREEN; // the question mark has no green image
    }
}

// A part or code without an image is a caller's fault: stop in Debug builds;
// in Release draw nothing for it and say so.
void Operand::rejectSign(const std::string& why)
{
    Logger::warning("Operand: " + why + "; nothing drawn for it");
    assert(!"Operand: a sign without an image");
}
