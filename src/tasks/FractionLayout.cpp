/*
 * Shared geometry of the fraction renderers: rowHeight scales the row, draw writes the three
 * integer parts, and place or centreAnswer sets the parts' and bar's x. The y helpers centre the
 * bar in a row, put the numerator one row above the bar and the denominator right under it.
 */
#include "tasks/FractionLayout.h"

#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "shell/AppSettings.h"
#include "tasks/Fraction.h"
#include "tasks/Operand.h"

#include <algorithm>

double FractionLayout::rowHeight(double defaultHeight)
{
    // With a reduced scale of 0.5 the default of 131 becomes 65.5.
    if (AppSettings::REDUCED_RENDERING_SCALE != 1) {
        return defaultHeight * AppSettings::REDUCED_RENDERING_SCALE;
    }
    return defaultHeight;
}

void FractionLayout::draw(const Fraction& fraction, Operand& whole, Operand& numerator, Operand& denominator)
{
    whole.setIntegerValue(Fraction::asInteger(fraction.mValueLeft));
    numerator.setIntegerValue(Fraction::asInteger(fraction.mValueTop));
    denominator.setIntegerValue(Fraction::asInteger(fraction.mValueBottom));
}

double FractionLayout::place(double x, double top, double rowHeight, bool withWholePart, Operand& whole,
                             Operand& numerator, Bitmap& bar, Operand& denominator)
{
    // The bar's width ignores the whole part; with a numerator 80 wide and a denominator 120 wide
    // the bar is 120 and the numerator sits 20 right of the bar's x.
    const double barWidth = std::max(numerator.width(), denominator.width());
    bar.setWidth(barWidth);
    if (withWholePart) {
        whole.setX(x);
        whole.setY(top);
        x += whole.width();
    }
    const double y = barY(top, rowHeight, bar);
    bar.setX(x);
    bar.setY(y);
    numerator.setX(x + (barWidth - numerator.width()) * 0.5);
    numerator.setY(numeratorY(y, rowHeight));
    denominator.setX(x + (barWidth - denominator.width()) * 0.5);
    denominator.setY(denominatorY(y, bar));
    return x + barWidth;
}

void FractionLayout::centreAnswer(Bitmap& bar, double leastWidth, double emptyWidth, Operand& numerator,
                                  SimpleButton& numeratorButton, Operand& denominator, SimpleButton& denominatorButton)
{
    // A hidden part counts as emptyWidth, so an empty part keeps the room of its input button;
    // with leastWidth 103, a shown numerator 150 wide and a hidden denominator, the bar is 150 and
    // the denominator goes 23.5 right of the bar's x.
    const double topWidth = numerator.visible() ? numerator.width() : emptyWidth;
    const double bottomWidth = denominator.visible() ? denominator.width() : emptyWidth;
    const double barWidth = std::max({leastWidth, topWidth, bottomWidth});
    bar.setWidth(barWidth);
    const auto place = [&](Operand& part, double width, SimpleButton& button) {
        part.setX(bar.x() + (barWidth - width) / 2);
        if (button.visible()) {
            // While the part is hidden the button stands where the part would begin, filling its
            // place.
            button.setX(part.visible() ? part.x() + part.width() : part.x());
        }
    };
    place(numerator, topWidth, numeratorButton);
    place(denominator, bottomWidth, denominatorButton);
}

double FractionLayout::barY(double top, double rowHeight, const Bitmap& bar)
{
    // With a row of 131 and a bar 11 high the bar's y is top + 60.
    return top + (rowHeight - bar.height()) * 0.5;
}

double FractionLayout::numeratorY(double barY, double rowHeight)
{
    return barY - rowHeight;
}

double FractionLayout::denominatorY(double barY, const Bitmap& bar)
{
    return barY + bar.height();
}
