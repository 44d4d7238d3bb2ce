// The default captions of range and task-type buttons whose task mode only
// switches the buttons on: number ranges, fraction and mixed-number ranges
// put together from separately placed pieces, and sample equations in the
// multiplication and division signs of the chosen notation.
#include "shell/RangeAndTypeButtonRenderer.h"

#include "platform/Sprite.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr const char* kTimes = "\xC3\x97";  // U+00D7, the US multiplication sign
constexpr const char* kDivide = "\xC3\xB7"; // U+00F7, the US division sign

// ---- Range captions ----

// A fraction range 1/d ... (d-1)/d, or up to the mixed number (d-1) (d-1)/d:
// the x of every piece on a button of that row.
struct FractionCaption {
    int denominator;
    bool mixed;
    double lowerNumeratorX, lowerBarX, lowerDenominatorX;
    double dotsX;
    double wholeX; // mixed captions only
    double upperNumeratorX, upperBarX, upperDenominatorX;
};

// The fraction captions of one group of task modes, by button number 1..n.
struct FractionCaptionRow {
    std::vector<int> modes;
    std::vector<FractionCaption> buttons;
};

constexpr double kNoWhole = 0;

const std::vector<FractionCaptionRow>& fractionCaptions()
{
    static const std::vector<FractionCaptionRow> rows{
        {{83, 84, 85, 132, 133, 160, 161, 186},
         {{10, false, 41, 19, 32, 72, kNoWhole, 114, 95, 107},
          {20, false, 40, 13, 27, 74, kNoWhole, 110, 93, 107},
          {50, false, 39, 10, 26, 73, kNoWhole, 107, 92, 108},
          {100, false, 34, -11, 13, 73, kNoWhole, 113, 83, 108}}},
        {{134, 135, 162, 163},
         {{20, true, 43, 16, 30, 77, 110, 148, 131, 145}, {100, true, 24, -13, 11, 73, 106, 158, 127, 151}}},
        {{136, 137, 141, 164, 165, 170, 176},
         {{10, false, 42, 20, 33, 73, kNoWhole, 115, 96, 108}, {20, false, 41, 14, 28, 75, kNoWhole, 111, 94, 108}}},
        {{139, 140}, {{10, true, 41, 19, 32, 73, 106, 137, 118, 130}, {20, true, 33, 6, 20, 67, 100, 138, 121, 135}}},
        {{167, 168},
         {{10, true, 52, 30, 43, 84, 117, 148, 129, 141},
          {20, true, 43, 16, 30, 77, 110, 148, 131, 145},
          {100, true, 24, -13, 11, 73, 106, 158, 127, 151}}},
        {{169, 174, 175},
         {{6, false, 41, 19, 37, 73, kNoWhole, 117, 98, 114},
          {10, false, 42, 20, 33, 73, kNoWhole, 115, 96, 108},
          {20, false, 40, 13, 27, 74, kNoWhole, 110, 93, 107}}},
        {{171, 172, 173, 177, 191, 193},
         {{6, true, 50, 28, 46, 82, 115, 146, 127, 143},
          {10, true, 51, 29, 42, 83, 116, 147, 128, 140},
          {20, true, 43, 16, 30, 77, 110, 148, 131, 145}}},
        {{187, 188, 189, 190},
         {{10, true, 51, 29, 42, 83, 116, 147, 128, 140},
          {20, true, 44, 17, 31, 78, 111, 149, 132, 146},
          {50, true, 39, 10, 26, 73, 106, 149, 134, 150},
          {100, true, 24, -13, 11, 73, 106, 158, 127, 151}}},
        {{192, 194},
         {{6, true, 51, 29, 47, 83, 116, 147, 128, 144},
          {10, true, 51, 29, 42, 83, 116, 147, 128, 140},
          {20, true, 43, 16, 30, 77, 110, 148, 131, 145},
          {50, true, 39, 10, 26, 73, 106, 149, 134, 150}}},
    };
    return rows;
}

const FractionCaptionRow* fractionRowFor(int mode)
{
    for (const FractionCaptionRow& row : fractionCaptions())
        for (int m : row.modes)
            if (m == mode)
                return &row;
    return nullptr;
}

// The bar is a stretched "-", as wide as the denominator below it.
double barScaleX(int denominator)
{
    switch (denominator) {
        case 20:
            return 4;
        case 50:
            return 4.2;
        case 100:
            return 6;
        default:
            return 3.5; // 6 and 10
    }
}

constexpr double kFractionTextSize = 44;

void drawFraction(Sprite& sprite, const std::string& numerator, int denominator, double numeratorX, double barX,
                  double denominatorX)
{
    AppSettings::drawTextOnSprite(sprite, numerator, numeratorX, -16, kFractionTextSize, 1);
    AppSettings::drawTextOnSprite(sprite, "-", barX, 1, kFractionTextSize, barScaleX(denominator));
    AppSettings::drawTextOnSprite(sprite, std::to_string(denominator), denominatorX, 22, kFractionTextSize, 1);
}

void drawFractionCaption(Sprite& sprite, const FractionCaption& c)
{
    const std::string upper = std::to_string(c.denominator - 1);
    drawFraction(sprite, "1", c.denominator, c.lowerNumeratorX, c.lowerBarX, c.lowerDenominatorX);
    AppSettings::drawTextOnSprite(sprite, "...", c.dotsX, -9, kFractionTextSize, 1);
    if (c.mixed)
        AppSettings::drawTextOnSprite(sprite, upper, c.wholeX, 4, kFractionTextSize, 1);
    drawFraction(sprite, upper, c.denominator, c.upperNumeratorX, c.upperBarX, c.upperDenominatorX);
}

// ---- Task-type captions ----

enum class SampleSign { None, Multiply, Divide };

// The sample equations of one group of task modes. In the captions "*"
// stands for the multiplication sign and "/" for the division sign; the
// European multiplication caption puts a blank there and draws a centred
// dot over it at dotX.
struct TypeCaptionRow {
    std::vector<int> modes;
    double size;
    SampleSign sign;
    std::array<const char*, 4> captions;
    std::array<double, 4> dotX;
    bool otherNumbersAsButton4; // button numbers above 4 repeat button 4
};

const std::vector<TypeCaptionRow>& typeCaptions()
{
    static const std::vector<TypeCaptionRow> rows{
        {{0}, 60, SampleSign::None, {"1+2=?", "1+?=3", "?+2=3", "?+?=?"}, {}, false},
        {{1}, 60, SampleSign::None, {"3-2=?", "3-?=1", "?-2=1", "?-?=?"}, {}, false},
        {{2}, 60, SampleSign::Multiply, {"2*3=?", "2*?=6", "?*3=6", "?*?=?"}, {58, 56, 50, 56}, false},
        {{3, 125}, 45, SampleSign::Divide, {"6/3=?", "6/?=2", "?/3=2", "?/?=?"}, {}, false},
        {{90, 91}, 45, SampleSign::Multiply, {"3*2=?", "3*?=6", "?*2=6", "?*?=?"}, {65, 65, 61, 65}, true},
        {{170, 191, 198}, 45, SampleSign::Multiply, {"a*b=?", "a*?=c", "?*b=c", "?*?=?"}, {69, 71, 67, 69}, true},
        {{176, 193, 199}, 45, SampleSign::Divide, {"a/b=?", "a/?=c", "?/b=c", "?/?=?"}, {}, false},
    };
    return rows;
}

const TypeCaptionRow* typeRowFor(int mode)
{
    for (const TypeCaptionRow& row : typeCaptions())
        for (int m : row.modes)
            if (m == mode)
                return &row;
    return nullptr;
}

std::string withSign(const char* caption, SampleSign sign, bool us)
{
    std::string text;
    for (const char* p = caption; *p; ++p) {
        if (sign == SampleSign::Multiply && *p == '*')
            text += us ? kTimes : " ";
        else if (sign == SampleSign::Divide && *p == '/')
            text += us ? kDivide : ":";
        else
            text += *p;
    }
    return text;
}

// The European multiplication dot: a narrowed "-" raised to the middle of
// the line, sized for the caption it belongs to.
void drawEuropeanDot(Sprite& sprite, double x, double captionSize)
{
    if (captionSize == 60)
        AppSettings::drawTextOnSprite(sprite, "-", x, -18, 74, 0.31);
    else
        AppSettings::drawTextOnSprite(sprite, "-", x, 6, 45, 0.42);
}

bool usNotation()
{
    return AppSettings::mApp && AppSettings::mApp->mMathLocalization == AppSettings::LOCALIZATION_US;
}

} // namespace

void RangeAndTypeButtonRenderer::renderRangeButtonText(Sprite& sprite, int range)
{
    const int mode = AppSettings::GAME_MODE;
    if (mode >= 0 && mode <= 3) {
        static constexpr std::array<const char*, 6> kLimits{"10", "20", "50", "100", "200", "1000"};
        if (range >= 1 && range <= 6)
            AppSettings::drawCenteredTextOnSprite(sprite, kLimits[static_cast<std::size_t>(range - 1)], 60, 1);
        return;
    }
    if (const FractionCaptionRow* row = fractionRowFor(mode)) {
        if (range >= 1 && range <= static_cast<int>(row->buttons.size()))
            drawFractionCaption(sprite, row->buttons[static_cast<std::size_t>(range - 1)]);
        return;
    }
    AppSettings::drawCenteredTextOnSprite(sprite, "Range " + std::to_string(range), 40, 1);
}

void RangeAndTypeButtonRenderer::renderTypeButtonText(Sprite& sprite, int type)
{
    const TypeCaptionRow* row = typeRowFor(AppSettings::GAME_MODE);
    if (!row) {
        AppSettings::drawCenteredTextOnSprite(sprite, "Type " + std::to_string(type), 50, 1);
        return;
    }
    int button = type;
    if (button > 4 && row->otherNumbersAsButton4)
        button = 4;
    if (button < 1 || button > 4)
        return;
    const auto i = static_cast<std::size_t>(button - 1);
    // The notation is read when drawing: the option bar redraws after every switch.
    const bool us = usNotation();
    AppSettings::drawCenteredTextOnSprite(sprite, withSign(row->captions[i], row->sign, us), row->size, 1);
    if (row->sign == SampleSign::Multiply && !us)
        drawEuropeanDot(sprite, row->dotX[i], row->size);
}
