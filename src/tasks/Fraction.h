#pragma once

// A mixed number: whole part, numerator and denominator, with exact
// comparison of its parts, comparison of its value, reduction and the four
// operations. The fraction families keep their operands, results and the
// child's answer in it; the renderers read the three fields and draw them.
//
// No invariant holds beyond a denominator that is never set to 0: a Fraction
// may be improper with any whole part, have a numerator of 0 (1 0/4), be
// unreduced, or have a negative numerator (a difference). Intermediate values
// are rounded to twelve decimals where noted, so that 0.1 × 3 is 0.3.
class Fraction {
public:
    // A denominator of 0 becomes 1; Fraction() is 0 0/1.
    explicit Fraction(double valueTop = 0, double valueBottom = 1, double valueLeft = 0);

    // Sets the three parts as the constructor does.
    void setFration(double valueTop = 0, double valueBottom = 1, double valueLeft = 0);
    // Sets valueTop/valueBottom with whole part 0, then extracts the whole
    // part (calcLeft) when the fraction is improper.
    void setFrationCalcLeft(double valueTop, double valueBottom);
    // The three parts are exactly these (no reduction, no rounding).
    bool compareExact(double valueTop = 0, double valueBottom = 1, double valueLeft = 0) const;
    // The value equals valueLeft valueTop/valueBottom (2/4 equals 1/2, 5/3
    // equals 1 2/3); false for a denominator of 0.
    bool compare(double valueTop = 0, double valueBottom = 1, double valueLeft = 0) const;
    // Numerator and denominator divided by their greatest common divisor, as
    // whole numbers; a numerator below 2 and a whole part are left alone.
    void reduceFractionAsInteger();
    // For an improper fraction: the whole part becomes the integer quotient
    // (replacing the old whole part) and the numerator the remainder.
    void calcLeft();
    // Each part (truncated to a whole number) multiplied by value: 2/5 → 6/15.
    void multiplyAsInteger(int value);

    // mValueLeft + mValueTop / mValueBottom.
    double value() const;

    // The results are new Fractions; the arguments stay as they are.
    // f1 + f2 with the whole part extracted; reduced unless preserveDenominator
    // and both denominators are equal (then the result keeps that denominator).
    static Fraction add(const Fraction& f1, const Fraction& f2, bool preserveDenominator = false);
    // f1 − f2 as add does; a negative difference keeps a negative numerator.
    static Fraction subtract(const Fraction& f1, const Fraction& f2, bool preserveDenominator = false);
    // The improper, unreduced products and quotients with whole part 0. A
    // division by a value of 0 is a caller's fault: it stops Debug builds and
    // otherwise gives a Fraction without a value (NaN numerator) that equals
    // nothing.
    static Fraction multiply(const Fraction& f1, const Fraction& f2);
    static Fraction divide(const Fraction& f1, const Fraction& f2);
    static Fraction multiplyByInteger(const Fraction& f1, double mutiplyBy);
    static Fraction divideByInteger(const Fraction& f1, double divideBy);
    static Fraction divideIntegerByFraction(double intNum, const Fraction& f1);

    // int(x): truncated toward zero, wrapped to 32 bits, 0 for NaN and the
    // infinities (so no stored value makes the conversion undefined).
    static int asInteger(double value);

    double mValueTop = 0;    // numerator
    double mValueBottom = 1; // denominator, never set to 0
    double mValueLeft = 0;   // whole part

private:
    // The numerator of the fraction written as an improper one.
    double improperNumerator() const;
    static Fraction addOrSubtract(const Fraction& f1, const Fraction& f2, double sign, bool preserveDenominator);
    static Fraction refusedDivision(const char* operation);
};
