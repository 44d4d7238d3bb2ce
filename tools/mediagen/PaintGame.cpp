// Pieces of the physics mini-games: birds, slings, carts, targets, bars and
// explosion effects.

#include "Painters.h"
#include "Palette.h"

#include <cmath>

namespace {

// Runs a drawing made on a 100 x 100 design box, scaled to w x h.
template <typename F>
void onUnitBox(cairo_t* cr, int w, int h, F draw)
{
    cairo_save(cr);
    // Scaling can differ per axis when w ≠ h. Line widths are scaled too, so with w = 50 a 6-unit
    // stroke becomes 3 px.
    cairo_scale(cr, w / 100.0, h / 100.0);
    draw();
    cairo_restore(cr);
}

// Consumes the current path, so a caller that needs the same outline again has to rebuild it.
void strokeRound(cairo_t* cr, double width, const Rgb& c, double alpha = 1)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::setColor(cr, c, alpha);
    cairo_stroke(cr);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer, double alphaIn = 1,
                double alphaOut = 1)
{
    // The focal circle sits up and to the left of the centre (by 0.3r and 0.35r, with radius
    // 0.1r), so the highlight falls at the upper left. The fill uses whatever path the caller
    // built.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alphaIn);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alphaOut);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // After cairo_set_source the context holds its own reference, so the pattern can be released
    // here.
    cairo_pattern_destroy(p);
}

void bullseye(cairo_t* cr, double cx, double cy, double r)
{
    const Rgb red = Rgb::hex(0xF0483E), white = Rgb::hex(0xFFFFFF);
    // Radii r, 0.7r and 0.4r in red, white and red. Drawing largest first lets each smaller disc
    // cover the middle of the one before.
    for (int i = 0; i < 3; ++i) {
        art::circle(cr, cx, cy, r * (1.0 - i * 0.3));
        art::setColor(cr, i % 2 == 0 ? red : white);
        cairo_fill(cr);
    }
}

// A wooden fork arm from (x0, y0) to (x1, y1).
void woodStroke(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, double width)
{
    // The curve is built three times because each strokeRound consumes it: a darker outline 3 px
    // wider, the wood body, then a thin light streak shifted 0.2·width left. Both control points
    // are the same, so the arm bends toward that single point.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    strokeRound(cr, width + 3, palette::kWood.darker(0.35));
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    strokeRound(cr, width, palette::kWood);
    cairo_move_to(cr, x0 - width * 0.2, y0);
    cairo_curve_to(cr, cx - width * 0.2, cy, cx - width * 0.2, cy, x1 - width * 0.2, y1);
    strokeRound(cr, width * 0.3, palette::kWood.lighter(0.35), 0.8);
}

} // namespace

namespace paint {

void bird(cairo_t* cr, int w, int h, bool inSling)
{
    onUnitBox(cr, w, h, [&] {
        const Rgb body = palette::kBird;
        // Tail feathers and tuft first, behind the body.
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 50);
        cairo_line_to(cr, 1, 40);
        cairo_line_to(cr, 4, 58);
        cairo_close_path(cr);
        art::setColor(cr, body.darker(0.35));
        cairo_fill(cr);
        cairo_move_to(cr, 46, 10);
        cairo_curve_to(cr, 44, 0, 56, 0, 56, 8);
        cairo_close_path(cr);
        art::setColor(cr, body.darker(0.2));
        cairo_fill(cr);
        art::circle(cr, 50, 53, 43);
        fillRadial(cr, 50, 53, 43, body.lighter(0.3), body.darker(0.25));
        // Belly.
        cairo_save(cr);
        cairo_translate(cr, 52, 72);
        cairo_scale(cr, 28, 19);
        art::circle(cr, 0, 0, 1);
        cairo_restore(cr);
        art::setColor(cr, palette::kBirdBelly);
        cairo_fill(cr);
        // Eye and brow.
        art::circle(cr, 64, 42, 14);
        art::setColor(cr, Rgb::hex(0xFFFFFF));
        cairo_fill(cr);
        art::circle(cr, 68, 43, 7.5);
        art::setColor(cr, Rgb::hex(0x1B1B2F));
        cairo_fill(cr);
        art::circle(cr, 70, 40, 2.6);
        art::setColor(cr, Rgb::hex(0xFFFFFF));
        cairo_fill(cr);
        // The brow runs above the eye, from (50, 27) to (78, 31).
        cairo_move_to(cr, 50, 27);
        cairo_line_to(cr, 78, 31);
        strokeRound(cr, 6, body.darker(0.5));
        // Beak.
        cairo_move_to(cr, 82, 48);
        cairo_line_to(cr, 99, 56);
        cairo_line_to(cr, 82, 64);
        cairo_close_path(cr);
        art::setColor(cr, Rgb::hex(0xFFB300));
        cairo_fill_preserve(cr);
        strokeRound(cr, 2, Rgb::hex(0xC77800));
        if (inSling) {
            // A small wing raised, ready to go.
            cairo_save(cr);
            cairo_translate(cr, 30, 58);
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, 15, 9);
            art::circle(cr, 0, 0, 1);
            cairo_restore(cr);
            art::setColor(cr, body.darker(0.18));
            cairo_fill(cr);
        }
    });
}

void dot(cairo_t* cr, int w, int h, double alpha)
{
    art::circle(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0);
    art::setColor(cr, Rgb::hex(0xFFFFFF), alpha);
    cairo_fill(cr);
    // Inset 0.5 px so the 0.8 px outline stays close to the filled edge. The outline is 0.6 times
    // as opaque as the fill.
    art::circle(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 0.5);
    cairo_set_line_width(cr, 0.8);
    art::setColor(cr, Rgb::hex(0x35506E), alpha * 0.6);
    cairo_stroke(cr);
}

void slingBack(cairo_t* cr, int w, int h)
{
    // The whole Y (trunk and both arms) and the back half of the band; the
    // front image lays the near arm and the pouch over the waiting bird.
    auto trunk = [=](cairo_t* c) { art::roundedRect(c, w / 2.0 - 8, 66, 16, h - 66, 6); };
    art::fillVertical(cr, trunk, 66, h, palette::kWood.lighter(0.1), palette::kWood.darker(0.25));
    woodStroke(cr, w / 2.0, 76, w / 2.0 + 2, 44, w - 9, 12, 11);
    woodStroke(cr, w / 2.0, 76, w / 2.0 - 2, 44, 9, 12, 11);
    cairo_new_path(cr);
    // The back band runs from the right tip to just left of centre, over the two tip caps.
    cairo_move_to(cr, w - 9, 16);
    cairo_line_to(cr, w / 2.0 - 8, 20);
    strokeRound(cr, 4, Rgb::hex(0x5B3A1E));
    for (double x : {9.0, w - 9.0}) {
        art::roundedRect(cr, x - 7, 14, 14, 8, 3);
        art::setColor(cr, Rgb::hex(0x5B3A1E));
        cairo_fill(cr);
    }
}

void slingFront(cairo_t* cr, int w, int h)
{
    // The near arm with its band and the leather pouch (the image sits 4 px
    // lower than the back image).
    woodStroke(cr, w / 2.0, 72, w / 2.0 - 2, 40, 9, 8, 11);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 12);
    cairo_line_to(cr, w / 2.0 - 6, 16);
    strokeRound(cr, 4, Rgb::hex(0x6B4423));
    art::roundedRect(cr, 2, 10, 14, 8, 3);
    art::setColor(cr, Rgb::hex(0x5B3A1E));
    cairo_fill(cr);
    (void)h;
}

void slingNew(cairo_t* cr, int w, int h)
{
    // A silhouette (tinted at run time): a sturdy Y on a small foot.
    art::setColor(cr, palette::kButton);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.5, h * 0.55);
    cairo_curve_to(cr, w * 0.5, h * 0.35, w * 0.16, h * 0.3, w * 0.13, h * 0.06);
    cairo_move_to(cr, w * 0.5, h * 0.55);
    cairo_curve_to(cr, w * 0.5, h * 0.35, w * 0.84, h * 0.3, w * 0.87, h * 0.06);
    cairo_move_to(cr, w * 0.5, h * 0.5);
    cairo_line_to(cr, w * 0.5, h * 0.92);
    strokeRound(cr, w * 0.15, palette::kButton);
    art::roundedRect(cr, w * 0.22, h * 0.86, w * 0.56, h * 0.13, h * 0.06);
    cairo_fill(cr);
}

void slingFull(cairo_t* cr, int w, int h)
{
    cairo_save(cr);
    // The x scale maps the 56-unit design to w. The y factor equals h/92.5, so the 92-unit back
    // image fills nearly all of h; at h = 148 the factor is 1.6.
    cairo_scale(cr, w / 56.0, h / 148.0 * 1.6);
    slingBack(cr, 56, 92);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.26, h * 0.02);
    // The bird is drawn between the back and front images, so the near arm and pouch overlap it.
    // Its box is a 0.5w square at (0.26w, 0.02h).
    bird(cr, int(w * 0.5), int(w * 0.5), true);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, w / 56.0, h / 148.0 * 1.6);
    // This translate is applied after the scale, so the 4 units become 4·h/92.5 px.
    cairo_translate(cr, 0, 4);
    slingFront(cr, 56, 88);
    cairo_restore(cr);
}

void brick(cairo_t* cr, int w, int h)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 0.5, 0.5, w - 1, h - 1, 3); };
    art::fillVertical(cr, path, 0, h, Rgb::hex(0x4FA3E0), Rgb::hex(0x2467A8));
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 3);
    cairo_line_to(cr, w - 5, 3);
    strokeRound(cr, 1.6, Rgb::hex(0xFFFFFF), 0.45);
    art::setColor(cr, Rgb::hex(0xFFD54F));
    // Three rivets at fixed x positions 20, 55 and 90, on the vertical centre line.
    for (int i = 0; i < 3; ++i) {
        art::circle(cr, 20 + i * 35, h / 2.0 + 1, 1.6);
        cairo_fill(cr);
    }
}

void wheel(cairo_t* cr, int w, int h)
{
    // Only w sets the centre and radius, so the wheel assumes a square image.
    double c = w / 2.0, r = w / 2.0 - 0.5;
    art::circle(cr, c, c, r);
    fillRadial(cr, c, c, r, Rgb::hex(0x5B6470), Rgb::hex(0x22262C));
    art::circle(cr, c, c, r * 0.5);
    fillRadial(cr, c, c, r * 0.5, Rgb::hex(0xF5F7FA), Rgb::hex(0xA8B2BD));
    for (int i = 0; i < 4; ++i) {
        // Four bolts on a ring of 0.26r, turned 0.4 rad away from the axes.
        double a = i * M_PI / 2 + 0.4;
        art::circle(cr, c + std::cos(a) * r * 0.26, c + std::sin(a) * r * 0.26, 0.9);
        art::setColor(cr, Rgb::hex(0x5B6470));
        cairo_fill(cr);
    }
    (void)h;
}

void defence(cairo_t* cr, int w, int h)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 0.5, 0.5, w - 1, h - 1, 2.5); };
    // A horizontal gradient, lightest at 40% of the width, gives the plate a rounded metal look.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.62, 0.70);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 0.88, 0.92, 0.96);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.48, 0.56);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    art::setColor(cr, Rgb::hex(0x4A5563));
    // Rivets down the centre line, every 10 px from y = 5.
    for (int y = 5; y < h; y += 10) {
        art::circle(cr, w / 2.0, y, 1.3);
        cairo_fill(cr);
    }
}

void target(cairo_t* cr, int w, int h, bool trickShot)
{
    // trickShot only swaps the frame colour; the bullseye and outline are the same.
    Rgb frame = trickShot ? Rgb::hex(0x1E9BD7) : palette::kTarget;
    auto box = [=](cairo_t* c) { art::roundedRect(c, 1, 1, w - 2, h - 2, 9); };
    art::fillVertical(cr, box, 0, h, frame.lighter(0.2), frame.darker(0.2));
    art::gloss(cr, box, 1, 1, w - 2, h - 2, 0.3);
    bullseye(cr, w / 2.0, h / 2.0, w * 0.34);
    cairo_new_path(cr);
    box(cr);
    // The outline is stroked last, over the gloss and the bullseye.
    cairo_set_line_width(cr, 2);
    art::setColor(cr, frame.darker(0.4));
    cairo_stroke(cr);
}

void flyingTarget(cairo_t* cr, int w, int h)
{
    onUnitBox(cr, w, h, [&] {
        // Dome with a bullseye window.
        cairo_save(cr);
        cairo_translate(cr, 50, 42);
        cairo_scale(cr, 24, 26);
        art::circle(cr, 0, 0, 1);
        cairo_restore(cr);
        // Both stops use 0.95 alpha, so the dome stays slightly see-through.
        fillRadial(cr, 50, 38, 26, Rgb::hex(0xD9F4FF), Rgb::hex(0x7CC8F0), 0.95, 0.95);
        bullseye(cr, 50, 40, 13);
        // Saucer.
        cairo_save(cr);
        cairo_translate(cr, 50, 64);
        cairo_scale(cr, 48, 17);
        art::circle(cr, 0, 0, 1);
        cairo_restore(cr);
        art::fillVertical(
            cr,
            [](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, 50, 64);
                cairo_scale(c, 48, 17);
                art::circle(c, 0, 0, 1);
                cairo_restore(c);
            },
            47, 81, palette::kTarget.lighter(0.3), palette::kTarget.darker(0.3));
        for (int i = 0; i < 5; ++i) {
            // Five lights from x = 18 to 82, with the two end lights raised 2 units to follow the
            // saucer's curve.
            art::circle(cr, 18 + i * 16, 66 + (i == 0 || i == 4 ? -2 : 0), 4);
            art::setColor(cr, Rgb::hex(0xFFE066));
            cairo_fill(cr);
        }
        // Little legs.
        cairo_move_to(cr, 32, 78);
        cairo_line_to(cr, 26, 95);
        cairo_move_to(cr, 68, 78);
        cairo_line_to(cr, 74, 95);
        strokeRound(cr, 4, palette::kTarget.darker(0.4));
    });
}

void trickBar(cairo_t* cr, int w, int h, bool back)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 1, 1, w - 2, h - 2, 12); };
    // The back variant draws only a translucent, dashed outline and returns before the solid bar
    // is drawn.
    if (back) {
        // The ghost that shows where the bar stood before the last turn.
        cairo_new_path(cr);
        path(cr);
        art::setColor(cr, Rgb::hex(0xFFFFFF), 0.35);
        cairo_fill_preserve(cr);
        cairo_set_dash(cr, (const double[]){8, 6}, 2, 0);
        cairo_set_line_width(cr, 2.5);
        art::setColor(cr, Rgb::hex(0x4A6A8A), 0.7);
        cairo_stroke(cr);
        return;
    }
    art::softShadow(cr, w, h, path, 0, 2, 2, 0.3);
    art::fillVertical(cr, path, 0, h, Rgb::hex(0xFFB547), Rgb::hex(0xF07C1B));
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // Each stripe is an 11 px wide parallelogram slanting up and right, repeated every 26 px.
    // Starting at x = -h makes the first stripe's top edge reach x = 0. The clip keeps the stripes
    // inside the rounded bar.
    for (int x = -h; x < w; x += 26) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
        cairo_line_to(cr, x + h + 11, 0);
        cairo_line_to(cr, x + 11, h);
        cairo_close_path(cr);
    }
    art::setColor(cr, Rgb::hex(0xFFFFFF), 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    art::gloss(cr, path, 1, 1, w - 2, h - 2, 0.35);
    // Grip dots show that the bar can be turned.
    art::setColor(cr, Rgb::hex(0x8A3E00), 0.7);
    for (int i = -1; i <= 1; ++i) {
        art::circle(cr, w / 2.0 + i * 12, h / 2.0, 3.2);
        cairo_fill(cr);
    }
}

void blocker(cairo_t* cr, int w, int h)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 0.5, 0.5, w - 1, h - 1, 4); };
    art::fillVertical(cr, path, 0, h, Rgb::hex(0x9AA7B8), Rgb::hex(0x5E6B7D));
    cairo_new_path(cr);
    // Vertical seams every 20 px and one horizontal seam at mid-height, all stroked in a single
    // 1.5 px pass.
    for (int x = 20; x < w; x += 20) {
        cairo_move_to(cr, x, 1);
        cairo_line_to(cr, x, h - 1);
    }
    cairo_move_to(cr, 1, h / 2.0);
    cairo_line_to(cr, w - 1, h / 2.0);
    cairo_set_line_width(cr, 1.5);
    art::setColor(cr, Rgb::hex(0x46505E), 0.6);
    cairo_stroke(cr);
}

void puff(cairo_t* cr, int w, int h)
{
    onUnitBox(cr, w, h, [&] {
        // Six overlapping blobs as x, y and radius in the 100-unit box, each with its own radial
        // shading.
        const double blobs[][3] = {{50, 50, 26}, {30, 42, 18}, {70, 42, 18}, {38, 66, 18}, {64, 66, 18}, {50, 30, 16}};
        for (auto& b : blobs) {
            art::circle(cr, b[0], b[1], b[2]);
            fillRadial(cr, b[0], b[1], b[2], Rgb::hex(0xFFFFFF), Rgb::hex(0xCFD8E3), 0.95, 0.85);
        }
        // Eight specks on a ring of radius 44, every π/4.
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            art::circle(cr, 50 + std::cos(a) * 44, 50 + std::sin(a) * 44, 4);
            art::setColor(cr, Rgb::hex(0xFFFFFF), 0.8);
            cairo_fill(cr);
        }
    });
}

void blast(cairo_t* cr, int w, int h, Blast b)
{
    onUnitBox(cr, w, h, [&] {
        switch (b) {
            case Blast::Cloud: {
                const double blobs[][3] = {{50, 52, 28}, {28, 50, 20}, {72, 50, 20}, {38, 32, 18},
                                           {62, 32, 18}, {36, 70, 18}, {64, 70, 18}};
                for (auto& c : blobs) {
                    art::circle(cr, c[0], c[1], c[2]);
                    fillRadial(cr, c[0], c[1], c[2], Rgb::hex(0xF2F2F2), Rgb::hex(0x9AA3AE), 0.95, 0.9);
                }
                break;
            }
            // Spark and Fire each lay a smaller star over a larger one; Cloud is built from
            // overlapping blobs instead.
            case Blast::Spark:
                art::starPath(cr, 50, 50, 49, 20, 8, 0.2);
                fillRadial(cr, 50, 50, 49, Rgb::hex(0xFFFFFF), Rgb::hex(0xFFE14D));
                art::starPath(cr, 50, 50, 30, 12, 8, 0.6);
                art::setColor(cr, Rgb::hex(0xFFFFFF), 0.9);
                cairo_fill(cr);
                break;
            case Blast::Fire:
                art::starPath(cr, 50, 50, 49, 30, 12, 0);
                fillRadial(cr, 50, 50, 49, Rgb::hex(0xFFE066), Rgb::hex(0xF03E1E));
                art::starPath(cr, 50, 50, 30, 18, 10, 0.3);
                fillRadial(cr, 50, 50, 30, Rgb::hex(0xFFFFFF), Rgb::hex(0xFFB300));
                break;
        }
    });
}

void hint(cairo_t* cr, int w, int h)
{
    // A bold arrow bending down to the lower left, where the bird waits,
    // with a ring that says "touch here".
    cairo_new_path(cr);
    // The arrow runs from the top-right corner down to (34, h-34) near the lower-left corner.
    cairo_move_to(cr, w - 14, 12);
    cairo_curve_to(cr, w - 10, h * 0.55, w * 0.55, h * 0.75, 34, h - 34);
    cairo_set_line_width(cr, 17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::setColor(cr, Rgb::hex(0xFFFFFF));
    // stroke_preserve keeps the path so the 10 px orange line can be laid over the 17 px white
    // one, which leaves a white border.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 10);
    art::setColor(cr, Rgb::hex(0xFF7A1A));
    cairo_stroke(cr);
    cairo_save(cr);
    // The head is built around (26, h-26) under a 0.8π rotation. The restore comes before the
    // fill, and the path keeps the rotated shape.
    cairo_translate(cr, 26, h - 26);
    cairo_rotate(cr, M_PI * 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, 10, -20);
    cairo_line_to(cr, 10, 20);
    cairo_close_path(cr);
    cairo_restore(cr);
    art::setColor(cr, Rgb::hex(0xFF7A1A));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::setColor(cr, Rgb::hex(0xFFFFFF));
    cairo_stroke(cr);
}

} // namespace paint
