#pragma once
// Small drawing kit shared by the image painters: colours, rounded shapes,
// soft shadows, glossy fills and centred text, all on Cairo.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

struct Rgb {
    double r = 0, g = 0, b = 0;

    static Rgb hex(std::uint32_t v);
    Rgb lighter(double t) const; // mix towards white by t (0..1)
    Rgb darker(double t) const;  // mix towards black by t (0..1)
    Rgb mix(const Rgb& o, double t) const;
    // The colour that a colour transform (c * mult + offset, per channel)
    // turns into this one: images recoloured at run time are drawn in it.
    Rgb beforeTransform(double rm, double gm, double bm, double ro, double go, double bo) const;
};

using PathFn = std::function<void(cairo_t*)>;

namespace art {

void setColor(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double rotation = 0);
void circle(cairo_t* cr, double cx, double cy, double r);

// Fills the path with a vertical gradient from top (lighter) to bottom.
void fillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, const Rgb& top, const Rgb& bottom);
// Soft drop shadow of a path: rendered apart, blurred, then painted.
void softShadow(cairo_t* cr, int w, int h, const PathFn& path, double dx, double dy, int blur, double alpha);
// White highlight over the upper part of a shape (clipped to the path).
void gloss(cairo_t* cr, const PathFn& path, double x, double y, double w, double h, double alpha = 0.28);

// Glossy rounded button face with a darker rim, in one colour family.
void buttonFace(cairo_t* cr, int w, int h, double x, double y, double bw, double bh, double r, const Rgb& base,
                bool pressed);

// Text in the children's font, bold, centred on (cx, cy) by its ink.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold = true);
void textPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold = true);
// Bold centred text filled in `fill` inside a round-joined `outline` of `lineWidth`.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double lineWidth,
                  const Rgb& outline, const Rgb& fill);

// Punches a path out of what is already drawn (transparent there).
void knockOut(cairo_t* cr, const PathFn& path);

// Box blur of an ARGB32 surface in place (three passes approximate a Gaussian).
void blurSurface(cairo_surface_t* s, int radius);

} // namespace art
