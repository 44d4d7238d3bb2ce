/*
 * Colour arithmetic on Rgb values in the 0..1 range, plus Cairo helpers that build shapes, fill
 * them with gradients, shadows and highlights, and draw centred text. The shape helpers
 * (roundedRect, starPath, circle) only append a sub-path. The fill helpers take a PathFn so they
 * can replay one shape several times, and each starts from an empty path before calling it.
 * buttonFace layers these helpers in painting order: shadow, darker rim, lighter face, gloss.
 * softShadow renders offscreen and relies on blurSurface, which works directly on the raw ARGB32
 * bytes.
 */
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Takes the low 24 bits as 0xRRGGBB and scales each byte by 1/255; for example, 0xFF8000 gives r
// 1, g 128/255 ≈ 0.502, b 0.
Rgb Rgb::hex(std::uint32_t v)
{
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// Linear interpolation per channel: t 0 returns this colour and t 1 returns o. t is not clamped,
// so values outside 0..1 extrapolate.
Rgb Rgb::mix(const Rgb& o, double t) const
{
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}

// lighter and darker are mixes with white and black; for example, darker(0.18) takes a 0.5 channel
// to 0.5 * 0.82 = 0.41.
Rgb Rgb::lighter(double t) const
{
    return mix({1, 1, 1}, t);
}
Rgb Rgb::darker(double t) const
{
    return mix({0, 0, 0}, t);
}

Rgb Rgb::beforeTransform(double rm, double gm, double bm, double ro, double go, double bo) const
{
    // Solves v*255 = c*m*255 + o for c in each channel, then clamps to 0..1 because some targets
    // cannot be reached. With v 0.5, m 0.5, o 0 this gives 1.0; with v 0.2, m 1, o 102 it gives
    // (51 - 102)/255, clamped to 0.
    auto inv = [](double v, double m, double o) { return std::clamp((v * 255.0 - o) / m / 255.0, 0.0, 1.0); };
    return {inv(r, rm, ro), inv(g, gm, go), inv(b, bm, bo)};
}

namespace art {

void setColor(cairo_t* cr, const Rgb& c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Caps the radius at half the shorter side, so an oversized radius gives a pill or a circle
    // instead of crossing arcs.
    r = std::min({r, w / 2, h / 2});
    // Starting a new sub-path stops the first arc from being joined by a line to any current point
    // already on the path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    // Places 2*points vertices half a point apart, outer on even i and inner on odd i. The -π/2
    // offset puts the first tip straight up in y-down space before rotation is added; with 5
    // points the vertices are 36° apart.
    for (int i = 0; i < points * 2; ++i) {
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double rad = (i % 2 == 0) ? outer : inner;
        double px = cx + std::cos(a) * rad, py = cy + std::sin(a) * rad;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, const Rgb& top, const Rgb& bottom)
{
    // The gradient spans y0..y1 in user space, regardless of the path's own bounds, and Cairo pads
    // the end colours beyond that span.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    // Discards whatever path the caller left, so only the PathFn's shape is filled.
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void blurSurface(cairo_surface_t* s, int radius)
{
    if (radius < 1)
        return;
    // Flushes before touching the raw bytes; mark_dirty at the end tells Cairo that the bytes
    // changed.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    // The pass writes its results in place, so each line is copied first to keep the original
    // samples for the running sum.
    std::vector<int> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            for (int ch = 0; ch < 4; ++ch) {
                auto at = [&](int i) -> unsigned char& {
                    // A horizontal pass walks along row l and a vertical pass walks down column l.
                    // ch 0..3 covers all four bytes of each pixel.
                    return horizontal ? d[l * stride + i * 4 + ch] : d[i * stride + l * 4 + ch];
                };
                for (int i = 0; i < n; ++i)
                    line[i] = at(i);
                // Seeds the window sum with samples 0..radius, the part of output 0's window that
                // lies inside the line.
                int sum = 0, count = 0;
                for (int i = -radius; i <= radius; ++i)
                    if (i >= 0 && i < n) {
                        sum += line[i];
                        ++count;
                    }
                for (int i = 0; i < n; ++i) {
                    // Divides the window sum by the full width 2*radius+1; with radius 2 and
                    // samples 0,0,255,0,0, the middle output is 51.
                    at(i) = static_cast<unsigned char>(sum / (2 * radius + 1));
                    // Slides the window to i+1 by dropping the sample at i-radius and adding the
                    // one at i+radius+1, each only when it lies inside the line.
                    int out = i - radius, in = i + radius + 1;
                    if (out >= 0)
                        sum -= line[out];
                    if (in < n)
                        sum += line[in];
                }
                (void)count;
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    cairo_surface_mark_dirty(s);
}

void softShadow(cairo_t* cr, int w, int h, const PathFn& path, double dx, double dy, int blur, double alpha)
{
    // The shape is drawn on a separate w x h surface shifted by (dx, dy) and blurred there, so the
    // blur cannot touch the caller's drawing.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* c = cairo_create(s);
    cairo_translate(c, dx, dy);
    path(c);
    cairo_set_source_rgba(c, 0.05, 0.08, 0.15, alpha);
    cairo_fill(c);
    cairo_destroy(c);
    blurSurface(s, blur);
    // Painted in the caller's user space, so nested painters get their
    // shadows in place.
    cairo_save(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void gloss(cairo_t* cr, const PathFn& path, double x, double y, double w, double h, double alpha)
{
    // The outer save/restore limits the clip to the shape for this call only.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // The highlight fades from alpha at y to zero at 55% of the height.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    // Builds an ellipse from a scaled unit circle, centred at 18% of the height with half-axes of
    // 62% of the width and 42% of the height; w 100, h 50 gives centre (x+50, y+9) and radii 62 by
    // 21. The restore happens before the fill so the scale does not outlive the ellipse.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h * 0.18);
    cairo_scale(cr, w * 0.62, h * 0.42);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void buttonFace(cairo_t* cr, int w, int h, double x, double y, double bw, double bh, double r, const Rgb& base,
                bool pressed)
{
    // A pressed button lowers its top edge by 2 and drops the shadow.
    double lift = pressed ? 2 : 0;
    auto outer = [=](cairo_t* c) { roundedRect(c, x, y + lift, bw, bh - lift, r); };
    if (!pressed)
        softShadow(cr, w, h, outer, 0, 3, 3, 0.35);
    // Rim: the darker base under the face gives the button its thickness.
    fillVertical(cr, outer, y, y + bh, base.darker(0.18), base.darker(0.32));
    // depth is the band of rim left visible under the face: 6 when raised, 3 when pressed.
    double depth = pressed ? 3 : 6;
    // The face is inset by 3; with bw 192 and bh 148, a raised face is 186 x 139 at (x+3, y+3),
    // and a pressed one is 186 x 140 at (x+3, y+5).
    auto face = [=](cairo_t* c) { roundedRect(c, x + 3, y + 3 + lift, bw - 6, bh - depth - 3 - lift, r - 3); };
    Rgb top = pressed ? base.darker(0.08) : base.lighter(0.16);
    Rgb bottom = pressed ? base.darker(0.02) : base.darker(0.04);
    fillVertical(cr, face, y, y + bh - depth, top, bottom);
    gloss(cr, face, x + 3, y + 3 + lift, bw - 6, bh - depth - 3, pressed ? 0.14 : 0.3);
}

static void selectFont(cairo_t* cr, double size, bool bold)
{
    // Selects the font by family name through Cairo's toy font API.
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void textPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold)
{
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting the bearing and half the extents centres the ink box on (cx, cy), rather than
    // the glyph origin on the baseline.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    // Only appends glyph outlines to the path; the caller decides whether to fill or stroke.
    cairo_text_path(cr, text.c_str());
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold)
{
    // Clears any earlier path so it is not filled along with the text.
    cairo_new_path(cr);
    textPath(cr, text, cx, cy, size, bold);
    cairo_fill(cr);
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double lineWidth,
                  const Rgb& outline, const Rgb& fill)
{
    cairo_new_path(cr);
    // Uses textPath's default, so outlined text is always bold.
    textPath(cr, text, cx, cy, size);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, outline);
    // stroke_preserve keeps the path for the fill that follows. The fill covers the inner half of
    // the stroke, leaving about lineWidth/2 of outline visible.
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill(cr);
}

void knockOut(cairo_t* cr, const PathFn& path)
{
    cairo_save(cr);
    // CLEAR sets every covered pixel to transparent; the restore brings back the caller's
    // operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace art
