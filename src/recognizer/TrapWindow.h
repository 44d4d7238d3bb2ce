#pragma once

// A window for the window test Vecl::ad and the window count Vecl::bf: the
// x range minX..maxX and the y range minY..maxY (bounds inclusive) as
// fractions of the slot's RasterBox, or of the whole grid when
// absolutePosition is set. With useOnlyAverage the record's centroid is
// tested, otherwise its whole box. Fractions may lie outside 0..1.
//
// The rule notation writes the four kinds as c[a-b x p-q] (centroid, box
// relative), b[...] (whole box, relative), c[...]abs and b[...]abs; the
// makers below carry those names.
struct TrapWindow {
    double minX = 0;
    double maxX = 1;
    double minY = 0;
    double maxY = 1;
    bool useOnlyAverage = true;    // test the centroid, not the whole box
    bool absolutePosition = false; // fractions of the grid, not of the RasterBox

    // c[a-b x p-q]: centroid inside, fractions of the RasterBox.
    static constexpr TrapWindow c(double a, double b, double p, double q) { return {a, b, p, q, true, false}; }
    // b[a-b x p-q]: whole box inside, fractions of the RasterBox.
    static constexpr TrapWindow b(double a, double b, double p, double q) { return {a, b, p, q, false, false}; }
    // c[a-b x p-q]abs: centroid inside, fractions of the grid.
    static constexpr TrapWindow cAbs(double a, double b, double p, double q) { return {a, b, p, q, true, true}; }
    // b[a-b x p-q]abs: whole box inside, fractions of the grid.
    static constexpr TrapWindow bAbs(double a, double b, double p, double q) { return {a, b, p, q, false, true}; }
};
