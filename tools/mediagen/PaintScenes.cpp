// Backgrounds, the logo, the play-mode pictures and the number cards.

#include "Painters.h"
#include "Palette.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A small deterministic random source, so every build draws the same art.
struct Lcg {
    // Whole state of the generator: each next() advances it once, so the order of calls fixes
    // every drawn position.
    std::uint32_t s;
    double next()
    {
        s = s * 1664525u + 1013904223u;
        // Keeps the top 24 bits of the state and divides by 2^24, so results lie in [0, 1).
        return (s >> 8) / double(1u << 24);
    }
};

// Builds five circles around (x, y), offset and sized in units of s, as one path and fills it
// once. The overlaps therefore take alpha a single time, so the cloud doesn't darken where circles
// meet.
void cloud(cairo_t* cr, double x, double y, double s, const Rgb& c, double alpha)
{
    const double blobs[][3] = {
        {0, 0, 1.0}, {-1.1, 0.25, 0.7}, {1.1, 0.25, 0.75}, {-0.45, -0.45, 0.75}, {0.5, -0.5, 0.65}};
    cairo_new_path(cr);
    for (auto& b : blobs)
        art::circle(cr, x + b[0] * s, y + b[1] * s, b[2] * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    art::setColor(cr, c, alpha);
    cairo_fill(cr);
}

// Samples the ridge every 10 px up to the last multiple of 10 not past w, at top plus two sines,
// the second a quarter as tall, then closes down to the bottom corners. The ridge stays within top
// ± 1.25·amp: top 800 with amp 34 gives 757.5..842.5.
void hills(cairo_t* cr, int w, int h, double top, const Rgb& c, double phase, double amp)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 10)
        cairo_line_to(cr, x, top + std::sin(x / 260.0 + phase) * amp + std::sin(x / 97.0 + phase * 2) * amp * 0.25);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    art::setColor(cr, c);
    cairo_fill(cr);
}

// Shadows and fills a rounded rectangle inset 2 px with radius 20, then leaves it as the clip of
// cr without restoring. Every shape drawn afterwards in the same call is cut to that outline.
void windowFrame(cairo_t* cr, int w, int h, const Rgb& top, const Rgb& bottom)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 2, 2, w - 4, h - 4, 20); };
    art::softShadow(cr, w, h, path, 0, 2, 2, 0.3);
    art::fillVertical(cr, path, 0, h, top, bottom);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
}

// Runs draw with the origin moved to (x, y) and a uniform scale, so a painter written for a box at
// 0,0 lands there. Save and restore undo the transform and any colour the painter set.
template <typename F>
void at(cairo_t* cr, double x, double y, double scale, F draw)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

// Indexed by card number minus one; numberCard wraps the index into 0..9.
const Rgb kCardColours[10] = {Rgb::hex(0xF25C54), Rgb::hex(0xF7A325), Rgb::hex(0xF2C21B), Rgb::hex(0x7DC24B),
                              Rgb::hex(0x2BB6A3), Rgb::hex(0x33A1E0), Rgb::hex(0x5B7CE6), Rgb::hex(0x9B6BDE),
                              Rgb::hex(0xE061B5), Rgb::hex(0xF07F3C)};

} // namespace

namespace paint {

// Gradient, sun with halo, eleven clouds, then two ridges, the second drawn on top. With
// forTransform, every colour first goes through palette::sky, so the wanted colours appear only
// after the run-time transform.
void sky(cairo_t* cr, int w, int h, bool forTransform)
{
    auto col = [&](std::uint32_t v) { return forTransform ? palette::sky(Rgb::hex(v)) : Rgb::hex(v); };
    auto all = [=](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h); };
    // The design area is the band x 300..1580, y 100..900 of the image.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Rgb a = col(0x4FAEEB), b = col(0x9ED8F7), c = col(0xE4F6FF);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, b.r, b.g, b.b);
    // Past the last stop cairo pads with that colour, so everything below 85 % of the height is
    // the third colour.
    cairo_pattern_add_color_stop_rgb(p, 0.85, c.r, c.g, c.b);
    cairo_new_path(cr);
    all(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Sun with a soft halo, top right of the design area.
    for (int i = 5; i >= 1; --i) {
        // Halo radii are 150, 128, 106, 84 and 62 for i = 5 down to 1, each at alpha 0.09. The
        // centre is covered five times, so the glow grows toward the sun.
        art::circle(cr, 1420, 230, 40 + i * 22);
        art::setColor(cr, col(0xFFF6C8), 0.09);
        cairo_fill(cr);
    }
    art::circle(cr, 1420, 230, 52);
    art::setColor(cr, col(0xFFE36B));
    cairo_fill(cr);
    // With the fixed seed the clouds land in the same places on every run; each cloud consumes
    // three values.
    Lcg rnd{7};
    for (int i = 0; i < 11; ++i) {
        // Clouds step 170 px with up to 60 px of jitter: the first lies at x 80..140, the eleventh
        // at 1780..1840. The y position lies in 150..480 and the size in 34..64.
        double x = 80 + i * 170 + rnd.next() * 60, y = 150 + rnd.next() * 330, s = 34 + rnd.next() * 30;
        cloud(cr, x, y, s, col(0xFFFFFF), 0.8);
    }
    hills(cr, w, h, 800, col(0xA7DB8D), 0.3, 34);
    hills(cr, w, h, 850, col(0x86C96A), 2.1, 22);
}

void bottomStrip(cairo_t* cr, int w, int h)
{
    // A silhouette tinted with the button colour: grass tufts along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, 14);
    // Each 24 px step adds two curves rising from y 14 to a peak at y 2 in its middle and back. A
    // tuft starts whenever x < w, so the last can reach past w.
    for (int x = 0; x < w; x += 24) {
        cairo_curve_to(cr, x + 6, 14, x + 8, 2, x + 12, 2);
        cairo_curve_to(cr, x + 16, 2, x + 18, 14, x + 24, 14);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    art::setColor(cr, palette::kButton);
    cairo_fill(cr);
}

void menuBackground(cairo_t* cr, int w, int h)
{
    art::setColor(cr, palette::kBackground);
    cairo_paint(cr);
    // One generator serves both loops, three values per circle and four per glyph, so changing the
    // circle count moves every glyph.
    Lcg rnd{42};
    const Rgb tints[4] = {Rgb::hex(0xDCEFC8), Rgb::hex(0xFDEBB8), Rgb::hex(0xD5ECF7), Rgb::hex(0xF9DCD4)};
    for (int i = 0; i < 26; ++i) {
        // Radii run 40..150 and centres fall anywhere, so circles may hang over the edges.
        double x = rnd.next() * w, y = rnd.next() * h, r = 40 + rnd.next() * 110;
        art::circle(cr, x, y, r);
        art::setColor(cr, tints[i % 4], 0.45);
        cairo_fill(cr);
    }
    const char* glyphs[] = {"+", "-", "=", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int i = 0; i < 70; ++i) {
        double x = rnd.next() * w, y = rnd.next() * h, s = 40 + rnd.next() * 50;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (rnd.next() - 0.5) * 0.8);
        art::setColor(cr, Rgb::hex(0x628F4A), 0.07);
        art::centredText(cr, glyphs[i % 13], 0, 0, s);
        cairo_restore(cr);
    }
}

void logo(cairo_t* cr, int w, int h)
{
    const char* tiles[] = {"1", "+", "2", "=", "3"};
    const Rgb colours[] = {Rgb::hex(0xF25C54), Rgb::hex(0xF7A325), Rgb::hex(0x33A1E0), Rgb::hex(0x9B6BDE),
                           Rgb::hex(0x7DC24B)};
    // The row is 5·96 + 4·12 = 528 px wide and centred: w = 600 gives x0 = 36. Tiles end 22 px
    // above the bottom.
    const double size = 96, gap = 12, x0 = (w - 5 * size - 4 * gap) / 2, y0 = h - size - 22;
    for (int i = 0; i < 5; ++i) {
        double x = x0 + i * (size + gap), tilt = (i % 2 ? 0.08 : -0.07);
        cairo_save(cr);
        // Turns each tile about its own centre: move there, rotate, move back half a tile. Odd
        // tiles tilt the other way and sit 6 px lower.
        cairo_translate(cr, x + size / 2, y0 + size / 2 + (i % 2 ? 6 : 0));
        cairo_rotate(cr, tilt);
        cairo_translate(cr, -size / 2, -size / 2);
        auto tile = [=](cairo_t* c) { art::roundedRect(c, 0, 0, size, size, 24); };
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // Shadow drawn in place (softShadow works in device space).
        cairo_new_path(cr);
        // The same shape 5 px lower, filled in the rotated frame so the shadow tilts with its
        // tile.
        art::roundedRect(cr, 0, 5, size, size, 24);
        art::setColor(cr, Rgb::hex(0x1B2B3A), 0.18);
        cairo_fill(cr);
        art::fillVertical(cr, tile, 0, size, colours[i].lighter(0.2), colours[i].darker(0.12));
        art::gloss(cr, tile, 0, 0, size, size, 0.35);
        art::outlinedText(cr, tiles[i], size / 2, size / 2, 70, 6, colours[i].darker(0.35), Rgb::hex(0xFFFFFF));
        cairo_restore(cr);
    }
    // Our bird sits on the last tile; stars sparkle over the first.
    at(cr, x0 + 4 * (size + gap) + 20, y0 - 52, 1.0, [&] { bird(cr, 60, 60, true); });
    at(cr, x0 - 6, y0 - 58, 1.0, [&] { star(cr, 48, 48); });
    at(cr, x0 + 50, y0 - 84, 1.0, [&] { star(cr, 36, 36); });
    at(cr, x0 + 2 * (size + gap) + 20, y0 - 70, 1.0, [&] { star(cr, 42, 42); });
}

// Every case starts with windowFrame, whose clip then bounds the rest of that picture.
void modePicture(cairo_t* cr, int w, int h, Mode m)
{
    switch (m) {
        case Mode::Trainer: {
            windowFrame(cr, w, h, Rgb::hex(0x3E8E5A), Rgb::hex(0x2C6B43));
            art::setColor(cr, Rgb::hex(0xFFFFFF));
            art::centredText(cr, "2+3=5", w / 2.0, h * 0.42, 62);
            for (int i = 0; i < 8; ++i) {
                at(cr, 22 + i * 27, h - 34, 1.0, [&] { progress(cr, 22, 16, i < 5); });
            }
            break;
        }
        case Mode::Sling:
            windowFrame(cr, w, h, Rgb::hex(0x6EC3F2), Rgb::hex(0xD8F1FF));
            hills(cr, w, h, h - 26, Rgb::hex(0x86C96A), 0.5, 6);
            // Back half, bird, front half: this order puts the bird between the sling's two
            // halves.
            at(cr, 26, h - 118, 0.7, [&] { slingBack(cr, 56, 148); });
            at(cr, 37, h - 112, 1.0, [&] { bird(cr, 28, 28, true); });
            at(cr, 26, h - 115, 0.7, [&] { slingFront(cr, 56, 144); });
            at(cr, 150, h - 62, 0.8, [&] { target(cr, 54, 54, false); });
            at(cr, 128, h - 38, 0.9, [&] { brick(cr, 110, 12); });
            at(cr, 140, h - 34, 1.0, [&] { wheel(cr, 20, 20); });
            at(cr, 200, h - 34, 1.0, [&] { wheel(cr, 20, 20); });
            for (int i = 0; i < 5; ++i)
                at(cr, 72 + i * 14, h - 112 - std::sin(i * 0.6) * 30, 1.5, [&] { dot(cr, 4, 4, 0.9); });
            break;
        case Mode::Gravity:
            windowFrame(cr, w, h, Rgb::hex(0x1C2452), Rgb::hex(0x38306E));
            for (int i = 0; i < 25; ++i) {
                // Stars are scattered without randomness, at i·73 mod w and i·41 mod h.
                art::circle(cr, std::fmod(i * 73.0, w), std::fmod(i * 41.0, h), 1.2);
                art::setColor(cr, Rgb::hex(0xFFFFFF), 0.7);
                cairo_fill(cr);
            }
            art::circle(cr, w * 0.58, h * 0.5, 58);
            art::setColor(cr, Rgb::hex(0x7A9BFF), 0.25);
            cairo_fill(cr);
            art::circle(cr, w * 0.58, h * 0.5, 34);
            art::setColor(cr, Rgb::hex(0xF7A325));
            cairo_fill(cr);
            at(cr, w * 0.58 + 44, h * 0.5 - 12, 0.45, [&] { target(cr, 54, 54, false); });
            at(cr, 22, h - 46, 1.0, [&] { bird(cr, 26, 26, false); });
            break;
        case Mode::TrickShot:
            windowFrame(cr, w, h, Rgb::hex(0x8FD3F4), Rgb::hex(0xE9F7FF));
            // Each bar gets its own save and restore around the turn, so the -0.5 rad of the first
            // doesn't carry into the second. at then offsets and scales inside the turned frame.
            cairo_save(cr);
            cairo_translate(cr, w * 0.42, h * 0.35);
            cairo_rotate(cr, -0.5);
            at(cr, -60, -16, 0.8, [&] { trickBar(cr, 150, 40, false); });
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, w * 0.72, h * 0.62);
            cairo_rotate(cr, 0.4);
            at(cr, -45, -12, 0.6, [&] { trickBar(cr, 150, 40, false); });
            cairo_restore(cr);
            at(cr, w - 56, h - 48, 0.75, [&] { target(cr, 54, 54, true); });
            at(cr, 18, h - 44, 1.0, [&] { bird(cr, 26, 26, false); });
            break;
        case Mode::AirShot:
            windowFrame(cr, w, h, Rgb::hex(0x6EC3F2), Rgb::hex(0xD8F1FF));
            at(cr, w * 0.5, 20, 0.9, [&] { flyingTarget(cr, 94, 66); });
            at(cr, w * 0.5 - 40, h - 46, 1.0, [&] { bird(cr, 30, 30, false); });
            break;
        case Mode::Attack:
            windowFrame(cr, w, h, Rgb::hex(0x4FAEEB), Rgb::hex(0xC9EBFF));
            for (int i = 0; i < 3; ++i)
                at(cr, 20 + i * 78, 14 + (i % 2) * 26, 0.62, [&] { flyingTarget(cr, 94, 66); });
            at(cr, w / 2.0 - 24, h - 62, 0.45, [&] { slingNew(cr, 100, 135); });
            at(cr, w / 2.0 - 12, h - 80, 1.0, [&] { bird(cr, 24, 24, true); });
            break;
        case Mode::DragDrop:
            windowFrame(cr, w, h, Rgb::hex(0xFFF3D6), Rgb::hex(0xFCE3B0));
            at(cr, 18, 30, 0.42, [&] { numberCard(cr, 200, 200, 3); });
            at(cr, 102, 64, 0.5, [&] { cardSign(cr, 100, 80, Sign::Plus); });
            at(cr, 160, 30, 0.42, [&] { numberCard(cr, 200, 200, 2); });
            break;
    }
}

void numberCard(cairo_t* cr, int w, int h, int n)
{
    // n = 1 gives index 0 and n = 10 gives 9; n = 0 also wraps to 9.
    Rgb c = kCardColours[(n - 1 + 10) % 10];
    auto card = [=](cairo_t* c2) { art::roundedRect(c2, 6, 4, w - 12, h - 12, 30); };
    art::softShadow(cr, w, h, card, 0, 4, 3, 0.3);
    art::fillVertical(cr, card, 4, h - 8, c.lighter(0.22), c.darker(0.1));
    art::gloss(cr, card, 6, 4, w - 12, h - 12, 0.3);
    art::outlinedText(cr, std::to_string(n), w / 2.0, h * 0.4, 110, 10, c.darker(0.4), Rgb::hex(0xFFFFFF));
    // A ten-frame of dots below the numeral, for counting.
    double d = 22, x0 = w / 2.0 - 2 * d, y0 = h - 56;
    for (int i = 0; i < 10; ++i) {
        double x = x0 + (i % 5) * d, y = y0 + (i / 5) * d;
        art::circle(cr, x, y, 8);
        // For n = 3 the first three dots of the top row are white; n above 10 whitens all ten.
        if (i < n)
            art::setColor(cr, Rgb::hex(0xFFFFFF));
        else
            art::setColor(cr, c.darker(0.25), 0.5);
        cairo_fill(cr);
    }
}

// Question gets a pale card with a dashed border and an outlined "?". Every other sign is built
// from round-ended bars in shaded ink.
void cardSign(cairo_t* cr, int w, int h, Sign s)
{
    if (s == Sign::Question) {
        Rgb c = Rgb::hex(0x8796A8);
        auto card = [=](cairo_t* c2) { art::roundedRect(c2, 6, 4, w - 12, h - 12, 30); };
        art::softShadow(cr, w, h, card, 0, 4, 3, 0.25);
        art::fillVertical(cr, card, 4, h - 8, c.lighter(0.5), c.lighter(0.25));
        cairo_new_path(cr);
        card(cr);
        cairo_set_dash(cr, (const double[]){14, 10}, 2, 0);
        cairo_set_line_width(cr, 5);
        art::setColor(cr, c);
        cairo_stroke(cr);
        // Turns dashing off again so later strokes on cr are solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        art::outlinedText(cr, "?", w / 2.0, h / 2.0 - 4, 120, 10, c.darker(0.2), Rgb::hex(0xFFFFFF));
        return;
    }
    const Rgb ink = Rgb::hex(0x4A5AD0);
    const double t = 20, len = w - 24, cx = w / 2.0, cy = h / 2.0;
    auto bar = [&](cairo_t* c2, double x, double y, double bw, double bh) {
        art::roundedRect(c2, x, y, bw, bh, std::min(bw, bh) / 2);
    };
    PathFn path;
    // For w = 100 and h = 80, len is 76: the horizontal bar spans y 30..50 and the vertical one x
    // 40..60, y 5..75.
    if (s == Sign::Plus)
        path = [=](cairo_t* c2) {
            bar(c2, cx - len / 2, cy - t / 2, len, t);
            bar(c2, cx - t / 2, cy - (h - 10) / 2.0, t, h - 10);
        };
    else if (s == Sign::Minus)
        path = [=](cairo_t* c2) { bar(c2, cx - len / 2, cy - t / 2, len, t); };
    else
        path = [=](cairo_t* c2) {
            // Every sign other than Plus, Minus and Question reaches this branch and gets two
            // bars. For h = 80 they span y 6..26 and 51..71.
            bar(c2, cx - len / 2, 6, len, t);
            bar(c2, cx - len / 2, h - 6 - t - 3, len, t);
        };
    art::softShadow(cr, w, h, path, 0, 3, 2, 0.3);
    art::fillVertical(cr, path, 0, h, ink.lighter(0.2), ink.darker(0.15));
    art::gloss(cr, path, 0, 0, w, h, 0.3);
}

} // namespace paint
