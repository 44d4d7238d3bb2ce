#pragma once

class Bitmap;
class Fraction;
class Operand;
class SimpleButton;

// How the fraction renderers draw a fraction: the whole part on the top line
// of the row, then the bar centred in the row and stretched to the wider of
// numerator and denominator, the numerator one row height above the bar and
// the denominator right below it, each centred on the bar.
class FractionLayout {
public:
    FractionLayout() = delete;

    // The height of one row of digits: the default, times the reduced
    // rendering scale when that is set.
    static double rowHeight(double defaultHeight);

    // Draws the three parts of the fraction as whole numbers in normal colour.
    static void draw(const Fraction& fraction, Operand& whole, Operand& numerator, Operand& denominator);

    // Places the fraction from x with its row at top. The whole part takes
    // room only when withWholePart. Returns the x where the bar ends.
    static double place(double x, double top, double rowHeight, bool withWholePart, Operand& whole, Operand& numerator,
                        Bitmap& bar, Operand& denominator);

    // Stretches an answer's bar (at its x) to leastWidth or to the wider
    // written part, whichever is more, with a part not shown counting as
    // emptyWidth; centres numerator and denominator on it and puts each input
    // button still shown just right of what its part shows.
    static void centreAnswer(Bitmap& bar, double leastWidth, double emptyWidth, Operand& numerator,
                             SimpleButton& numeratorButton, Operand& denominator, SimpleButton& denominatorButton);

    // The y of a bar centred in a row, and of the numerator and denominator
    // that go with it.
    static double barY(double top, double rowHeight, const Bitmap& bar);
    static double numeratorY(double barY, double rowHeight);
    static double denominatorY(double barY, const Bitmap& bar);
};
