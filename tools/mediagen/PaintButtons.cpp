// Buttons, symbols, stars and panel pictures.

#include "Painters.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace {

using palette::kBackground;
using palette::kButton;

// Draws a symbol centred on (cx, cy) within a box of side s with the current
// source and operator (so the same drawing can paint or punch out).
void drawSymbol(cairo_t* cr, paint::Symbol sym, double cx, double cy, double s)
{
    using paint::Symbol;
    // The save pairs with the restore at the end, so the caps, joins, widths and the translate and
    // rotate done by Pencil and Eraser never leak to the caller. The source and operator are left
    // as the caller set them, which is how the same call can paint or erase.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The base stroke is 14% of the box side, so s = 100 gives 14 px lines. Clock and Split use
    // 0.8 times that and Check uses 1.1 times.
    const double lw = s * 0.14;
    cairo_set_line_width(cr, lw);
    // Builds a triangle whose tip lies 0.9·size along the rotated x axis and whose base lies
    // 0.5·size behind it, 1.5·size wide. Angle 0 points right and π points left. The restore comes
    // before the fill, but the path was already built under the rotation, so it keeps its shape.
    auto arrowHead = [&](double x, double y, double angle, double size) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_new_path(cr);
        cairo_move_to(cr, size * 0.9, 0);
        cairo_line_to(cr, -size * 0.5, -size * 0.75);
        cairo_line_to(cr, -size * 0.5, size * 0.75);
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_fill(cr);
    };
    // Radius is 0.32·s and both arcs sweep 1.6π, which leaves a 0.4π gap at the top. Clockwise
    // runs from -0.35π to 1.25π. Counter-clockwise runs from 1.35π down to -0.25π with
    // cairo_arc_negative.
    auto circularArrow = [&](bool clockwise) {
        double r = s * 0.32;
        cairo_new_path(cr);
        double a0 = clockwise ? -M_PI * 0.35 : M_PI * 1.35, a1 = clockwise ? M_PI * 1.25 : -M_PI * 0.25;
        if (clockwise)
            cairo_arc(cr, cx, cy, r, a0, a1);
        else
            cairo_arc_negative(cr, cx, cy, r, a0, a1);
        cairo_stroke(cr);
        // The end point is where the arc stops at a1. Adding ±π/2 gives the direction of travel
        // there, so the head continues the arc. For example, clockwise a1 = 1.25π gives a heading
        // of 1.75π.
        double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
        double tangent = a1 + (clockwise ? M_PI / 2 : -M_PI / 2);
        arrowHead(ex, ey, tangent, s * 0.17);
    };
    switch (sym) {
        // Shaft from +0.3s to -0.12s, capped at its left end by a head pointing at angle π.
        case Symbol::Back:
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * 0.3, cy);
            cairo_line_to(cr, cx - s * 0.12, cy);
            cairo_stroke(cr);
            arrowHead(cx - s * 0.12, cy, M_PI, s * 0.26);
            break;
        case Symbol::Info:
            // A dot above a rounded bar: the dot is centred 0.26s up and the bar spans from -0.1s
            // to +0.34s.
            art::circle(cr, cx, cy - s * 0.26, s * 0.09);
            cairo_fill(cr);
            art::roundedRect(cr, cx - s * 0.075, cy - s * 0.1, s * 0.15, s * 0.44, s * 0.07);
            cairo_fill(cr);
            break;
        case Symbol::Clock:
            cairo_new_path(cr);
            cairo_set_line_width(cr, lw * 0.8);
            cairo_arc(cr, cx, cy, s * 0.36, 0, 2 * M_PI);
            cairo_stroke(cr);
            // Two hands from the centre: one straight up, 0.24s long, and one toward the lower
            // right.
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx, cy - s * 0.24);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + s * 0.17, cy + s * 0.08);
            cairo_stroke(cr);
            // i takes 0, 3, 6 and 9, so only four marks are drawn, at angles 0, π/2, π and 3π/2,
            // on a radius of 0.27s.
            for (int i = 0; i < 12; i += 3) {
                double a = i * M_PI / 6;
                art::circle(cr, cx + std::cos(a) * s * 0.27, cy + std::sin(a) * s * 0.27, s * 0.03);
                cairo_fill(cr);
            }
            break;
        // Recreate and Restart share the clockwise arrow; ResetArrow is its mirror.
        case Symbol::Recreate:
        case Symbol::Restart:
            circularArrow(true);
            break;
        case Symbol::ResetArrow:
            circularArrow(false);
            break;
        // All three close variants draw the same X, with its diagonals reaching ±0.25s.
        case Symbol::Close:
        case Symbol::CloseTop:
        case Symbol::NotepadClose:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - s * 0.25, cy - s * 0.25);
            cairo_line_to(cr, cx + s * 0.25, cy + s * 0.25);
            cairo_move_to(cr, cx + s * 0.25, cy - s * 0.25);
            cairo_line_to(cr, cx - s * 0.25, cy + s * 0.25);
            cairo_stroke(cr);
            break;
        case Symbol::Pencil:
            // Moves the origin to the centre and turns it by -45°, so the body and tip below use
            // centre-relative coordinates. The final restore undoes this.
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -M_PI / 4);
            cairo_new_path(cr);
            art::roundedRect(cr, -s * 0.2, -s * 0.11, s * 0.5, s * 0.22, s * 0.04);
            cairo_fill(cr);
            cairo_move_to(cr, -s * 0.24, -s * 0.11);
            cairo_line_to(cr, -s * 0.42, 0);
            cairo_line_to(cr, -s * 0.24, s * 0.11);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Symbol::Check:
            cairo_new_path(cr);
            cairo_set_line_width(cr, lw * 1.1);
            cairo_move_to(cr, cx - s * 0.3, cy + s * 0.02);
            cairo_line_to(cr, cx - s * 0.08, cy + s * 0.24);
            cairo_line_to(cr, cx + s * 0.32, cy - s * 0.22);
            cairo_stroke(cr);
            break;
        case Symbol::Split:
            cairo_new_path(cr);
            cairo_set_line_width(cr, lw * 0.8);
            // Stem from -0.4s to -0.05s, then three branches with k = -1, 0, 1 ending at (0.22s,
            // k·0.26s).
            cairo_move_to(cr, cx - s * 0.4, cy);
            cairo_line_to(cr, cx - s * 0.05, cy);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, cx - s * 0.05, cy);
                cairo_line_to(cr, cx + s * 0.22, cy + k * s * 0.26);
            }
            cairo_stroke(cr);
            // Each head sits just past its branch end and is turned to atan2(k·0.26, 0.27). For k
            // = 1 that is about 0.77 rad, and k = 0 gives 0.
            for (int k = -1; k <= 1; ++k)
                arrowHead(cx + s * 0.24, cy + k * s * 0.27, std::atan2(k * s * 0.26, s * 0.27), s * 0.14);
            break;
        case Symbol::WheelArrow:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - s * 0.35, cy);
            cairo_line_to(cr, cx + s * 0.05, cy);
            cairo_stroke(cr);
            arrowHead(cx + s * 0.05, cy, 0, s * 0.3);
            break;
        case Symbol::Notepad:
            cairo_new_path(cr);
            art::roundedRect(cr, cx - s * 0.28, cy - s * 0.3, s * 0.56, s * 0.66, s * 0.06);
            cairo_fill(cr);
            break;
        case Symbol::Eraser:
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -M_PI / 6);
            art::roundedRect(cr, -s * 0.34, -s * 0.16, s * 0.68, s * 0.32, s * 0.07);
            cairo_fill(cr);
            break;
        case Symbol::ArrowUp:
        case Symbol::ArrowDown: {
            // dir = -1 puts the tip 0.32s above the centre and the base 0.3s below; ArrowDown
            // flips both.
            double dir = sym == Symbol::ArrowUp ? -1 : 1;
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy + dir * s * 0.32);
            cairo_line_to(cr, cx - s * 0.45, cy - dir * s * 0.3);
            cairo_line_to(cr, cx + s * 0.45, cy - dir * s * 0.3);
            cairo_close_path(cr);
            cairo_set_line_width(cr, s * 0.12);
            // Filling and then stroking the same triangle with the round join set at the top gives
            // it rounded corners 0.06s out from the fill.
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            break;
        }
        // Both scroll symbols draw nothing here; symbolButton returns before it reaches drawSymbol
        // for them.
        case Symbol::ScrollUp:
        case Symbol::ScrollDown:
            break;
    }
    cairo_restore(cr);
}

// Details punched into a symbol after it was drawn (holes that give it shape).
void symbolHoles(cairo_t* cr, paint::Symbol sym, double cx, double cy, double s)
{
    using paint::Symbol;
    // Only Notepad gets holes. Four lines are erased at offsets -0.12s, 0, 0.12s and 0.24s from
    // cy. CLEAR removes pixels whatever the source is.
    if (sym == Symbol::Notepad) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_set_line_width(cr, s * 0.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 4; ++i) {
            double y = cy - s * 0.12 + i * s * 0.12;
            cairo_move_to(cr, cx - s * 0.17, y);
            cairo_line_to(cr, cx + s * 0.17, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void withButtonColour(cairo_t* cr, const Rgb& c)
{
    art::setColor(cr, c);
}

void goldStar(cairo_t* cr, int w, int h, double cx, double cy, double r, bool earned)
{
    // Captured by value so that softShadow, fillVertical and gloss can each rebuild the same
    // outline. The star is nudged down by 0.06r and its inner radius is half of r.
    auto path = [=](cairo_t* c) { art::starPath(c, cx, cy + r * 0.06, r, r * 0.5); };
    if (earned) {
        // The blur is at least 1: with r = 10, int(0.6) is 0 and is raised to 1.
        art::softShadow(cr, w, h, path, 0, r * 0.06, std::max(1, int(r * 0.06)), 0.3);
        art::fillVertical(cr, path, cy - r, cy + r, palette::kGold.lighter(0.25), palette::kGoldDeep);
        art::gloss(cr, path, cx - r, cy - r, 2 * r, 2 * r, 0.45);
        cairo_new_path(cr);
        path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, std::max(1.0, r * 0.08));
        art::setColor(cr, palette::kGoldDeep.darker(0.15));
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
        path(cr);
        art::setColor(cr, Rgb::hex(0xFFFFFF), 0.75);
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, std::max(1.0, r * 0.09));
        art::setColor(cr, Rgb::hex(0xA9B3BE));
        cairo_stroke(cr);
    }
}

void lockAt(cairo_t* cr, int w, int h, double x, double y, double lw, double lh)
{
    // Shackle.
    cairo_new_path(cr);
    cairo_set_line_width(cr, lw * 0.16);
    // Arc from π to 2π, which is the upper half in cairo's y-down space. It is stroked first so
    // that the body drawn next covers the shackle's ends.
    cairo_arc(cr, x + lw / 2, y + lh * 0.42, lw * 0.3, M_PI, 2 * M_PI);
    art::setColor(cr, Rgb::hex(0x8A96A3));
    cairo_stroke(cr);
    // Body.
    auto body = [=](cairo_t* c) { art::roundedRect(c, x + lw * 0.06, y + lh * 0.4, lw * 0.88, lh * 0.58, lw * 0.14); };
    art::softShadow(cr, w, h, body, 0, 2, 2, 0.3);
    art::fillVertical(cr, body, y + lh * 0.4, y + lh, palette::kGold.lighter(0.1), palette::kGoldDeep);
    art::gloss(cr, body, x, y + lh * 0.4, lw, lh * 0.58, 0.4);
    art::setColor(cr, Rgb::hex(0x7A4A00));
    // Keyhole: a round head at 0.64·lh with a slot under it, in one dark colour.
    art::circle(cr, x + lw / 2, y + lh * 0.64, lw * 0.09);
    cairo_fill(cr);
    cairo_rectangle(cr, x + lw / 2 - lw * 0.04, y + lh * 0.66, lw * 0.08, lh * 0.17);
    cairo_fill(cr);
}

} // namespace

namespace paint {

void levelButton(cairo_t* cr, int w, int h, int n, bool pressed)
{
    using palette::levelButton;
    Rgb face = levelButton(pressed ? Rgb::hex(0xF29A2E) : Rgb::hex(0x7CB342));
    // The face is inset 2 px and is 6 px shorter than the image. The label centre below drops 3 px
    // when pressed.
    art::buttonFace(cr, w, h, 2, 2, w - 4, h - 6, 30, face, pressed);
    double cy = (h - 6) / 2.0 + (pressed ? 3 : 0);
    art::outlinedText(cr, std::to_string(n), w / 2.0, cy, 92, 9,
                      levelButton(pressed ? Rgb::hex(0x9A4A06) : Rgb::hex(0x3C6A1E)), levelButton(Rgb::hex(0xFFFA86)));
}

void levelButtonDisabled(cairo_t* cr, int w, int h, int n)
{
    Rgb face = palette::kLocked;
    art::buttonFace(cr, w, h, 2, 2, w - 4, h - 6, 30, face, false);
    art::setColor(cr, Rgb::hex(0xFFFFFF), 0.55);
    art::centredText(cr, std::to_string(n), w / 2.0, (h - 6) / 2.0, 88);
    // A 44 × 52 lock whose top-left is at (w-58, h-70), so it ends 14 px from the right edge and
    // 18 px from the bottom.
    lockAt(cr, w, h, w - 58, h - 70, 44, 52);
}

void starButton(cairo_t* cr, int w, int h, bool filled, bool pressed)
{
    using palette::levelButton;
    Rgb face = levelButton(pressed ? Rgb::hex(0xF29A2E) : Rgb::hex(0x7CB342));
    art::buttonFace(cr, w, h, 2, 2, w - 4, h - 6, 30, face, pressed);
    // Fixed radius 54; like the number on a level button, the star drops 3 px when pressed.
    double cx = w / 2.0, cy = (h - 6) / 2.0 + (pressed ? 3 : 0), r = 54;
    auto path = [=](cairo_t* c) { art::starPath(c, cx, cy + 4, r, r * 0.5); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A filled star gets a shadow, a vertical gradient and a 5 px rim. An empty one is only an 8
    // px outline.
    if (filled) {
        art::softShadow(cr, w, h, path, 0, 3, 2, 0.35);
        art::fillVertical(cr, path, cy - r, cy + r, levelButton(Rgb::hex(0xFFF06A)), levelButton(Rgb::hex(0xF5A300)));
        cairo_new_path(cr);
        path(cr);
        cairo_set_line_width(cr, 5);
        art::setColor(cr, levelButton(Rgb::hex(0xB86A00)));
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
        path(cr);
        cairo_set_line_width(cr, 8);
        art::setColor(cr, levelButton(Rgb::hex(0xFFFA86)));
        cairo_stroke(cr);
    }
}

void starButtonDisabled(cairo_t* cr, int w, int h)
{
    art::buttonFace(cr, w, h, 2, 2, w - 4, h - 6, 30, palette::kLocked, false);
    double cx = w / 2.0, cy = (h - 6) / 2.0;
    cairo_new_path(cr);
    // Smaller than on the active button (radius 50, inner 25) and never shifted, because a
    // disabled button is never shown pressed.
    art::starPath(cr, cx, cy + 4, 50, 25);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 7);
    art::setColor(cr, Rgb::hex(0xFFFFFF), 0.6);
    cairo_stroke(cr);
    lockAt(cr, w, h, w - 58, h - 70, 44, 52);
}

void buttonBacking(cairo_t* cr, int w, int h)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 2, 2, w - 4, h - 4, 34); };
    // A shadow with no offset, under an 85% white plate.
    art::softShadow(cr, w, h, path, 0, 0, 2, 1.0);
    cairo_new_path(cr);
    path(cr);
    art::setColor(cr, Rgb::hex(0xFFFFFF), 0.85);
    cairo_fill(cr);
}

void starRow(cairo_t* cr, int w, int h, int earned, double starSize)
{
    // The outer stars use a box 0.82 times the size of the middle one. With starSize = 100, the
    // outer radius is 39, centred 43 px in from each side and 42 px above the bottom, and the
    // middle radius is 48 at y = 51.
    double side = starSize * 0.82;
    double cxs[3] = {side / 2 + 2, w / 2.0, w - side / 2 - 2};
    double rs[3] = {side / 2 - 2, starSize / 2 - 2, side / 2 - 2};
    double cys[3] = {h - side / 2 - 1, starSize / 2 + 1, h - side / 2 - 1};
    // The left star has k = 0, the middle k = 1 and the right k = 2, so earned = 1 lights the left
    // star, 2 adds the middle and 3 lights all three. Zero or less lights none.
    int order[3] = {0, 2, 1}; // the middle star overlaps its neighbours
    for (int k : order)
        goldStar(cr, w, h, cxs[k], cys[k], rs[k], k < earned);
}

void star(cairo_t* cr, int w, int h)
{
    // Fills the image: half the smaller side minus 3, raised 1 px.
    goldStar(cr, w, h, w / 2.0, h / 2.0 - 1, std::min(w, h) / 2.0 - 3, true);
}

void bigStar(cairo_t* cr, int w, int h)
{
    // Soft rays behind the star.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Rotations accumulate, so ray i points at (i+1)·30° and twelve rays close the circle. Each
    // ray is a 16 px wide wedge reaching w/2 - 2 from the centre. Only w is used, so the rays fit
    // a square image.
    for (int i = 0; i < 12; ++i) {
        cairo_rotate(cr, M_PI / 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -8, -w / 2.0 + 2);
        cairo_line_to(cr, 8, -w / 2.0 + 2);
        cairo_close_path(cr);
        art::setColor(cr, palette::kGold, 0.25);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    goldStar(cr, w, h, w / 2.0, h / 2.0, w * 0.4, true);
}

void lock(cairo_t* cr, int w, int h)
{
    // The lock box is the whole image.
    lockAt(cr, w, h, 0, 0, w, h);
}

void plainSilhouette(cairo_t* cr, int w, int h, double radius)
{
    auto path = [=](cairo_t* c) { art::roundedRect(c, 1, 1, w - 2, h - 2, radius); };
    // Equal end colours make the gradient a flat fill.
    art::fillVertical(cr, path, 0, h, kButton, kButton);
}

void symbolButton(cairo_t* cr, int w, int h, Symbol s)
{
    // A silhouette in the button colour with the symbol cut out: tinting
    // keeps the alpha, so the symbol shows the background through it.
    bool round = s == Symbol::Restart || s == Symbol::Close || s == Symbol::Info;
    // Restart, Close and Info get a disc with radius min/2 - 1. Every other symbol gets a rounded
    // square with corners 0.24 of the smaller side.
    if (round) {
        art::circle(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1);
    } else {
        art::roundedRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.24);
    }
    withButtonColour(cr, kButton);
    cairo_fill(cr);
    // The return comes after the base fill, so for these symbols the image is only the plain
    // silhouette.
    if (s == Symbol::Close || s == Symbol::ScrollUp || s == Symbol::ScrollDown)
        return; // these bases get their symbol from a separate image
    // With CLEAR set, every stroke and fill in drawSymbol erases the base. drawSymbol's save and
    // restore keep this operator, so it must be switched back to OVER right after.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    drawSymbol(cr, s, w / 2.0, h / 2.0, std::min(w, h) * 0.92);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (s == Symbol::Notepad) {
        // Give the page back its lines and spiral rings in the button colour.
        withButtonColour(cr, kButton);
        // Uses the same 0.92 box as the cut-out. The page spans cy ± 0.3·sz, so the rings at
        // -0.3·sz sit on its top edge and the three lines at -0.08, 0.04 and 0.16 fall inside the
        // page.
        double sz = std::min(w, h) * 0.92, cx = w / 2.0, cy = h / 2.0;
        cairo_set_line_width(cr, sz * 0.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 3; ++i) {
            double y = cy - sz * 0.08 + i * sz * 0.12;
            cairo_move_to(cr, cx - sz * 0.17, y);
            cairo_line_to(cr, cx + sz * 0.17, y);
        }
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            art::circle(cr, cx - sz * 0.14 + i * sz * 0.14, cy - sz * 0.3, sz * 0.045);
            cairo_fill(cr);
        }
    }
}

void symbol(cairo_t* cr, int w, int h, Symbol s)
{
    // Painted with OVER in the background colour at the full smaller side. symbolHoles then erases
    // Notepad's lines, since a solid page would otherwise have none.
    art::setColor(cr, kBackground);
    drawSymbol(cr, s, w / 2.0, h / 2.0, std::min(w, h));
    symbolHoles(cr, s, w / 2.0, h / 2.0, std::min(w, h));
}

void switchHalf(cairo_t* cr, int w, int h, bool left)
{
    // Two halves make one pill of 2w x h; each half is rounded on its outer side.
    double r = 41;
    cairo_new_path(cr);
    if (left) {
        // The left half starts at the top of its inner edge, runs to the outer side, turns the two
        // corners counter-clockwise and returns; close_path draws the straight inner edge. The
        // right half mirrors this with clockwise arcs.
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, r, 0);
        cairo_arc_negative(cr, r, r, r, -M_PI / 2, -M_PI);
        cairo_line_to(cr, 0, h - r);
        cairo_arc_negative(cr, r, h - r, r, M_PI, M_PI / 2);
        cairo_line_to(cr, w, h);
    } else {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w - r, 0);
        cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
        cairo_line_to(cr, w, h - r);
        cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
        cairo_line_to(cr, 0, h);
    }
    cairo_close_path(cr);
    withButtonColour(cr, kButton);
    cairo_fill(cr);
}

void splitWheel(cairo_t* cr, int w, int h)
{
    // A petal pointing east (the unrotated button): a translucent body with a
    // solid rim, so that the symbol drawn over it in the same tint stands out.
    auto petal = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        // The petal starts near the left edge at 30% of the height, bulges to within 1 px of the
        // right edge, and closes back at 70%.
        cairo_move_to(c, 4, h * 0.3);
        cairo_curve_to(c, 4, 6, w * 0.55, 2, w - 4, h * 0.28);
        cairo_curve_to(c, w - 1, h * 0.4, w - 1, h * 0.6, w - 4, h * 0.72);
        cairo_curve_to(c, w * 0.55, h - 2, 4, h - 6, 4, h * 0.7);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    petal(cr);
    withButtonColour(cr, kButton);
    // The 42% alpha source exists only between this save and restore. The preserved path can then
    // be stroked with the solid colour as a 4 px rim.
    cairo_save(cr);
    cairo_set_source_rgba(cr, kButton.r, kButton.g, kButton.b, 0.42);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    withButtonColour(cr, kButton);
    cairo_stroke(cr);
}

void progress(cairo_t* cr, int w, int h, bool done)
{
    Rgb c = done ? Rgb::hex(0x5CC43B) : Rgb::hex(0xC9CFD6);
    // The corner radius is half the bar's height, so the ends are full half-circles. For example,
    // h = 23 gives a 20 px bar with radius 10.
    auto path = [=](cairo_t* c2) { art::roundedRect(c2, 1, 1, w - 2, h - 3, (h - 3) / 2.0); };
    art::softShadow(cr, w, h, path, 0, 1, 1, 0.25);
    art::fillVertical(cr, path, 1, h - 2, c.lighter(0.2), c.darker(0.12));
    art::gloss(cr, path, 1, 1, w - 2, h - 3, 0.5);
}

void lostFace(cairo_t* cr, int w, int h)
{
    // A friendly round face: try again, no drama. The game tints it to one
    // flat colour (alpha kept), so like the symbols on the buttons its eyes
    // and smile are holes in the disc and its cheeks thinner alpha.
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 4;
    art::circle(cr, cx, cy, r);
    withButtonColour(cr, kButton);
    cairo_fill(cr);
    const double eyeX = r * 0.34, eyeY = cy - r * 0.2;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (double side : {-1.0, 1.0}) {
        // The unit circle is scaled to an ellipse 0.12r wide and 0.16r tall. The restore comes
        // before the fill, and the path keeps the scaled shape.
        cairo_save(cr);
        cairo_translate(cr, cx + side * eyeX, eyeY);
        cairo_scale(cr, r * 0.12, r * 0.16);
        art::circle(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    // A gentle smile.
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // In y-down space the arc from 0.22π to 0.78π passes through π/2, below the centre, so it
    // curves as a smile.
    cairo_arc(cr, cx, cy + r * 0.02, r * 0.5, M_PI * 0.22, M_PI * 0.78);
    cairo_stroke(cr);
    // Rosy cheeks: the disc half seen through.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    for (double side : {-1.0, 1.0}) {
        art::circle(cr, cx + side * r * 0.62, cy + r * 0.2, r * 0.13);
        cairo_fill(cr);
    }
    // Brings back OVER and the caller's line state, so the glints below paint instead of erase.
    cairo_restore(cr);
    // A glint in each eye, so the face looks at the child.
    withButtonColour(cr, kButton);
    for (double side : {-1.0, 1.0}) {
        // Each glint sits inside its eye hole, 0.035r right of and 0.05r above the hole's centre.
        art::circle(cr, cx + side * eyeX + r * 0.035, eyeY - r * 0.05, r * 0.045);
        cairo_fill(cr);
    }
}

void resetStars(cairo_t* cr, int w, int h)
{
    // Two side stars with radius 0.25w, then the larger middle one last, so it overlaps both.
    goldStar(cr, w, h, w * 0.32, h * 0.62, w * 0.25, true);
    goldStar(cr, w, h, w * 0.68, h * 0.62, w * 0.25, true);
    goldStar(cr, w, h, w * 0.5, h * 0.36, w * 0.3, true);
}

void resetQuestion(cairo_t* cr, int w, int h)
{
    // The question without words: three stars fly along a dotted arc into
    // an open bin, whose lid leans beside it.
    const Rgb tin = Rgb::hex(0x8A96A3), tinDeep = Rgb::hex(0x5F6B78), trail = palette::kGoldDeep;
    const double binX = w * 0.6, binW = w * 0.24, binTop = h * 0.45, binBottom = h - 6;
    // The flight: from the first star up and over, straight down into the
    // bin's mouth, ending in an arrowhead.
    const double px[4] = {w * 0.12, w * 0.3, binX + binW * 0.5, binX + binW * 0.5};
    const double py[4] = {h * 0.62, h * 0.12, h * 0.02, binTop - 30};
    // Evaluates the same cubic with Bernstein weights, so the stars placed with it sit on the
    // trail that curve_to strokes. t = 0 gives (px[0], py[0]) and t = 1 gives (px[3], py[3]).
    auto along = [&](double t, double* x, double* y) {
        const double u = 1 - t, k[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
        *x = *y = 0;
        for (int i = 0; i < 4; ++i) {
            *x += k[i] * px[i];
            *y += k[i] * py[i];
        }
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    // A near-zero dash with round caps draws 7 px dots, one every 16.1 px.
    const double dash[] = {0.1, 16};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, px[0], py[0]);
    cairo_curve_to(cr, px[1], py[1], px[2], py[2], px[3], py[3]);
    art::setColor(cr, trail, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The trail ends at binTop - 30 and the arrowhead's base sits at binTop - 32, so the head
    // covers the trail's end. Its tip points down at binTop - 8.
    const double ax = px[3], ay = binTop - 8;
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax - 15, ay - 24);
    cairo_line_to(cr, ax + 15, ay - 24);
    cairo_close_path(cr);
    art::setColor(cr, trail, 0.8);
    cairo_fill(cr);
    // The bin: a tapering tin with ribs and a rim, open.
    auto body = [=](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, binX, binTop);
        cairo_line_to(c, binX + binW, binTop);
        cairo_line_to(c, binX + binW * 0.9, binBottom);
        cairo_line_to(c, binX + binW * 0.1, binBottom);
        cairo_close_path(c);
    };
    art::softShadow(cr, w, h, body, 0, 3, 3, 0.3);
    art::fillVertical(cr, body, binTop, binBottom, tin.lighter(0.3), tin.darker(0.1));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::setColor(cr, tinDeep);
    for (int i = 1; i <= 3; ++i) {
        // For t = 0.25, 0.5 and 0.75, each rib runs from the mouth's span (0.04 to 0.96) to the
        // base's span (0.12 to 0.88), so the ribs follow the taper.
        double t = i / 4.0;
        cairo_move_to(cr, binX + binW * (0.04 + 0.92 * t), binTop + 14);
        cairo_line_to(cr, binX + binW * (0.12 + 0.76 * t), binBottom - 10);
    }
    cairo_stroke(cr);
    // The rim is 12 px wider and 12 px taller than the mouth and centred on binTop.
    art::roundedRect(cr, binX - 6, binTop - 6, binW + 12, 12, 6);
    art::setColor(cr, tinDeep);
    cairo_fill(cr);
    // The lid, taken off, leans on the bin's right side, handle outwards.
    const double lidLength = binBottom - binTop;
    cairo_save(cr);
    cairo_translate(cr, binX + binW + 14, binBottom);
    // The lid's x axis now points up and tilts 0.2 rad to the right. Its +y side faces away from
    // the bin, so the handle drawn at +4 ends up outside.
    cairo_rotate(cr, -M_PI / 2 + 0.2);
    art::roundedRect(cr, 0, -6, lidLength, 12, 6);
    art::setColor(cr, tin);
    cairo_fill(cr);
    art::roundedRect(cr, lidLength * 0.5 - 14, 4, 28, 11, 5);
    art::setColor(cr, tinDeep);
    cairo_fill(cr);
    cairo_restore(cr);
    // The stars on their way, smaller as they go.
    const struct {
        double t, r;
    } stars[] = {{0, 0.2}, {0.38, 0.16}, {0.66, 0.13}};
    // The stars are drawn last, over the trail and bin. They sit at t = 0, 0.38 and 0.66, with
    // radii falling from 0.2h to 0.13h.
    for (const auto& star : stars) {
        double x, y;
        along(star.t, &x, &y);
        goldStar(cr, w, h, x, y, h * star.r, true);
    }
}

} // namespace paint
