// Digits and signs of the equations. Every digit shares one cell height and
// one baseline so that numbers line up whatever their colour; the signs sit
// on the middle of the digit height (the maths axis).

#include "Painters.h"

#include <cmath>
#include <string>

namespace {

constexpr double kFontSize = 118;       // Andika Bold: digits about 82 px high
// A 150 px cell puts the baseline at y = 118.5.
constexpr double kBaselineShare = 0.79; // baseline at 79 % of the cell height

// Layout of one cell: glyphs stand on baseline, and most signs are centred on axis.
struct DigitMetrics {
    double baseline;
    double height;
    double axis; // y of the middle of a digit
};

// Sets the font on cr as well as measuring it, and glyph's own measuring right after relies on
// that. With a 150 px cell and an 82 px "0", the baseline is 118.5 and the axis 77.5.
DigitMetrics metrics(cairo_t* cr, int h)
{
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "0", &e);
    DigitMetrics m;
    m.baseline = h * kBaselineShare;
    m.height = e.height;
    m.axis = m.baseline - e.height / 2;
    return m;
}

// Fills the current path with the ink's soft shading and a soft shadow.
void inkFill(cairo_t* cr, int w, int h, const PathFn& path, const Rgb& c, double top, double bottom)
{
    // Shadow first, then the shaded fill over it. Both helpers call path to build the shape.
    art::softShadow(cr, w, h, path, 0, 3, 2, 0.22);
    art::fillVertical(cr, path, top, bottom, c.lighter(0.18), c.darker(0.12));
}

void glyph(cairo_t* cr, int w, int h, const std::string& text, const Rgb& c)
{
    DigitMetrics m = metrics(cr, h);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the ink box rather than the advance: subtracting x_bearing cancels the left side
    // bearing.
    double x = (w - e.width) / 2 - e.x_bearing;
    // Captures by reference, so it must be used before glyph returns. It selects the font itself
    // so it doesn't depend on the state of the context it gets.
    auto path = [&](cairo_t* c2) {
        cairo_select_font_face(c2, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(c2, kFontSize);
        cairo_move_to(c2, x, m.baseline);
        cairo_text_path(c2, text.c_str());
    };
    // The shading spans one digit height above the baseline for any text, so different glyphs
    // shade alike.
    inkFill(cr, w, h, path, c, m.baseline - m.height, m.baseline);
}

// The path is fixed in device space as it is built, so restoring the transform keeps the turned
// bar. A radius of thick/2 makes the ends round.
void bar(cairo_t* c2, double cx, double cy, double len, double thick, double angle)
{
    cairo_save(c2);
    cairo_translate(c2, cx, cy);
    cairo_rotate(c2, angle);
    art::roundedRect(c2, -len / 2, -thick / 2, len, thick, thick / 2);
    cairo_restore(c2);
}

} // namespace

namespace paint {

void digit(cairo_t* cr, int w, int h, int d, const Rgb& c)
{
    glyph(cr, w, h, std::to_string(d), c);
}

void sign(cairo_t* cr, int w, int h, Sign s, const Rgb& c)
{
    DigitMetrics m = metrics(cr, h);
    const double cx = w / 2.0, ay = m.axis, t = 13; // stroke thickness of the signs
    // Bars are 16 px shorter than the cell, capped at 56: w = 60 gives 44.
    const double len = std::min(w - 16.0, 56.0);
    PathFn path;
    switch (s) {
        case Sign::Plus:
            path = [=](cairo_t* c2) {
                bar(c2, cx, ay, len, t, 0);
                bar(c2, cx, ay, len, t, M_PI / 2);
            };
            break;
        case Sign::Minus:
            path = [=](cairo_t* c2) { bar(c2, cx, ay, len, t, 0); };
            break;
        case Sign::Equals:
            path = [=](cairo_t* c2) {
                // Centres 26 px apart with a thickness of 13 leave a 13 px gap.
                bar(c2, cx, ay - 13, len, t, 0);
                bar(c2, cx, ay + 13, len, t, 0);
            };
            break;
        case Sign::TimesEn:
            path = [=](cairo_t* c2) {
                bar(c2, cx, ay, len * 0.82, t, M_PI / 4);
                bar(c2, cx, ay, len * 0.82, t, -M_PI / 4);
            };
            break;
        case Sign::Times: // the raised dot of the European notation
            path = [=](cairo_t* c2) { art::circle(c2, cx, ay, 9.5); };
            break;
        case Sign::Divide: // the colon of the European notation
            path = [=](cairo_t* c2) {
                art::circle(c2, cx, ay - 20, 9);
                art::circle(c2, cx, ay + 20, 9);
            };
            break;
        case Sign::DivideEn:
            path = [=](cairo_t* c2) {
                bar(c2, cx, ay, len, t * 0.9, 0);
                art::circle(c2, cx, ay - 23, 8);
                art::circle(c2, cx, ay + 23, 8);
            };
            break;
        case Sign::Dot:
            path = [=](cairo_t* c2) { art::circle(c2, cx, m.baseline - 9, 9.5); };
            break;
        case Sign::Comma:
            path = [=](cairo_t* c2) {
                art::circle(c2, cx, m.baseline - 9, 9.5);
                // A new subpath keeps the tail from joining the end of the circle.
                cairo_new_sub_path(c2);
                cairo_move_to(c2, cx + 2, m.baseline - 6);
                cairo_curve_to(c2, cx + 12, m.baseline + 4, cx + 4, m.baseline + 20, cx - 7, m.baseline + 25);
                cairo_curve_to(c2, cx - 2, m.baseline + 15, cx - 3, m.baseline + 6, cx - 8, m.baseline - 3);
                cairo_close_path(c2);
            };
            break;
        case Sign::Question:
            // Text signs are filled by glyph and return before the shared fill below.
            glyph(cr, w, h, "?", c);
            return;
        case Sign::BracketLeft:
            glyph(cr, w, h, "(", c);
            return;
        case Sign::BracketRight:
            glyph(cr, w, h, ")", c);
            return;
    }
    // For every drawn sign the shading spans 35 px each side of the axis.
    inkFill(cr, w, h, path, c, ay - 35, ay + 35);
}

void fractionLine(cairo_t* cr, int w, int h, const Rgb& c)
{
    // A pill: a radius of half its height rounds both ends, so h = 11 gives a bar 8 px high with
    // radius 4. Unlike the digits it has no shadow.
    auto path = [=](cairo_t* c2) { art::roundedRect(c2, 2, 1, w - 4, h - 3, (h - 3) / 2.0); };
    art::fillVertical(cr, path, 1, h - 2, c.lighter(0.15), c.darker(0.12));
}

} // namespace paint
