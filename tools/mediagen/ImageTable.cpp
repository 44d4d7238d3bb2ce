// Every image of the game with its size. Sizes follow the layouts that use
// them (all in pixels of the 1280 x 800 design):
//  - backgrounds 1880 x 1000: the layers sit at (-300, -100) and must cover
//    any letterbox around the design;
//  - equation cells 131 high (the fraction layouts take 131 as the height of
//    a line of digits), digits 72 wide with their side margins built in;
//  - the bird 18 across (radius 9), trajectory and trace dots 4 x 4;
//  - cart body 110 x 12, wheels 20, targets 54 x 54, armour 12 x 10 per step,
//    flying target 94 x 66, trick bars 150 x 40, blocker 100 x 20 (stretched);
//  - level buttons 192 x 148 on the 216 x 192 grid, their star row 150 x 44
//    hanging 12 px under the button, the backing plate 8 px larger;
//  - progress segments 27 x 20: thirty with 15 px gaps fit into 1280;
//  - won panel 560 x 300: star pictures fit the 160 px band above the
//    restart button at y 160;
//  - play-mode pictures 250 x 150 inside the 400 x 200 faces;
//  - reset button and switch halves fill the 554 x 121 outline; the reset
//    question's picture fills the confirm window above its buttons;
//  - fraction input and notepad reset bases 103 x 103;
//  - drag-and-drop cards 200 x 200 on the 261 px pitch, signs centred on
//    the cards' middle line.

#include "Painters.h"
#include "Palette.h"

#include <string>

namespace {

using paint::Sign;
using paint::Symbol;

// Produces three colour variants of the digits 0–9, minus, comma, dot and fraction line (14 per
// variant, 42 in all), then nine operators in ink only. Every entry is H high except the 12-high
// fraction line.
void addDigitsAndSigns(std::vector<ImageSpec>& t)
{
    const int H = 131;
    // Digits and signs of the same colour use different suffixes: with kRed a digit is named, for
    // example, img_3_w while the minus is img_minus_red.
    struct Variant {
        const char* digitSuffix;
        const char* signSuffix;
        Rgb colour;
    };
    const Variant variants[] = {
        {"", "", palette::kInk}, {"_w", "_red", palette::kRed}, {"_r", "_green", palette::kGreen}};
    for (const auto& v : variants) {
        Rgb c = v.colour;
        // The painters run after this function returns, so each lambda captures d and c by value
        // rather than referring to loop locals.
        for (int d = 0; d <= 9; ++d)
            t.push_back({"img_" + std::to_string(d) + v.digitSuffix, 72, H,
                         [=](cairo_t* cr, int w, int h) { paint::digit(cr, w, h, d, c); }});
        t.push_back({std::string("img_minus") + v.signSuffix, 64, H,
                     [=](cairo_t* cr, int w, int h) { paint::sign(cr, w, h, Sign::Minus, c); }});
        t.push_back({std::string("comma") + v.signSuffix, 34, H,
                     [=](cairo_t* cr, int w, int h) { paint::sign(cr, w, h, Sign::Comma, c); }});
        t.push_back({std::string("dot") + v.signSuffix, 34, H,
                     [=](cairo_t* cr, int w, int h) { paint::sign(cr, w, h, Sign::Dot, c); }});
        // The fraction line is 103 wide, the same as the 103 x 103 fraction input base.
        t.push_back({std::string("img_line") + v.signSuffix, 103, 12,
                     [=](cairo_t* cr, int w, int h) { paint::fractionLine(cr, w, h, c); }});
    }
    // ink is copied into a local so the inner lambda can capture it by value while the outer
    // lambda captures t by reference.
    const Rgb ink = palette::kInk;
    auto sign = [&](const char* stem, int w, Sign s) {
        // The painter draws at the size it is handed (iw, ih), which is the spec's size, so w only
        // sets the table entry.
        t.push_back({stem, w, H, [=](cairo_t* cr, int iw, int ih) { paint::sign(cr, iw, ih, s, ink); }});
    };
    sign("img_plus", 80, Sign::Plus);
    sign("img_equals", 80, Sign::Equals);
    sign("img_question", 70, Sign::Question);
    sign("bracket_L", 40, Sign::BracketLeft);
    sign("bracket_R", 40, Sign::BracketRight);
    sign("img_multiply", 48, Sign::Times);
    sign("img_divide", 48, Sign::Divide);
    sign("img_multiply_en", 80, Sign::TimesEn);
    sign("img_divide_en", 80, Sign::DivideEn);
}

// Builds 14 numbered buttons, each plain and highlighted (_h); disabled forms exist only from 2 to
// 14, so level 1 has none. Five star-button states follow, then the backing plate (200 x 156, 8
// larger than a button each way), star rows for 0–3 stars and the info button: 52 entries in all.
void addLevelScreen(std::vector<ImageSpec>& t)
{
    const int W = 192, H = 148;
    for (int n = 1; n <= 14; ++n) {
        t.push_back({"btn_" + std::to_string(n), W, H,
                     [=](cairo_t* cr, int w, int h) { paint::levelButton(cr, w, h, n, false); }});
        t.push_back({"btn_" + std::to_string(n) + "_h", W, H,
                     [=](cairo_t* cr, int w, int h) { paint::levelButton(cr, w, h, n, true); }});
        if (n >= 2)
            t.push_back({"btn_" + std::to_string(n) + "_disabled", W, H,
                         [=](cairo_t* cr, int w, int h) { paint::levelButtonDisabled(cr, w, h, n); }});
    }
    t.push_back({"btn_star", W, H, [](cairo_t* cr, int w, int h) { paint::starButton(cr, w, h, true, false); }});
    t.push_back({"btn_star_h", W, H, [](cairo_t* cr, int w, int h) { paint::starButton(cr, w, h, true, true); }});
    t.push_back({"btn_star_empty", W, H, [](cairo_t* cr, int w, int h) { paint::starButton(cr, w, h, false, false); }});
    t.push_back(
        {"btn_star_empty_h", W, H, [](cairo_t* cr, int w, int h) { paint::starButton(cr, w, h, false, true); }});
    t.push_back({"btn_star_disabled", W, H, paint::starButtonDisabled});
    t.push_back({"gameBtnBg", W + 8, H + 8, paint::buttonBacking});
    // The last argument to starRow equals the image height here (44), as it does for the 120-high
    // game_view_stars.
    for (int s = 0; s <= 3; ++s)
        t.push_back({"stars_" + std::to_string(s), 150, 44,
                     [=](cairo_t* cr, int w, int h) { paint::starRow(cr, w, h, s, 44); }});
    t.push_back({"btn_info", 90, 90, [](cairo_t* cr, int w, int h) { paint::symbolButton(cr, w, h, Symbol::Info); }});
}

void addGameView(std::vector<ImageSpec>& t)
{
    // button draws a symbol on a button face with symbolButton; top draws the bare symbol only and
    // is used for the _TOP entries.
    auto button = [&](const char* stem, int w, int h, Symbol s) {
        t.push_back({stem, w, h, [=](cairo_t* cr, int iw, int ih) { paint::symbolButton(cr, iw, ih, s); }});
    };
    auto top = [&](const char* stem, int w, int h, Symbol s) {
        t.push_back({stem, w, h, [=](cairo_t* cr, int iw, int ih) { paint::symbol(cr, iw, ih, s); }});
    };
    top("btn_split_TOP", 56, 56, Symbol::Split);
    top("btn_split_wheel_TOP", 30, 40, Symbol::WheelArrow);
    t.push_back({"btnSplitWheel", 76, 80, paint::splitWheel});
    // Same painter and arguments as "bird" in addPhysics, so both names render the same picture.
    t.push_back({"bird_split_wheel", 18, 18, [](cairo_t* cr, int w, int h) { paint::bird(cr, w, h, false); }});
    button("btn_clock", 90, 90, Symbol::Clock);
    t.push_back({"hint", 110, 130, paint::hint});
    t.push_back({"btnBottom", 103, 103, [](cairo_t* cr, int w, int h) { paint::plainSilhouette(cr, w, h, 24); }});
    top("btnPencil_TOP", 60, 60, Symbol::Pencil);
    top("btnCheck_TOP", 60, 60, Symbol::Check);
    button("btnRecreateLevel", 90, 90, Symbol::Recreate);
    button("btnBackToSelection", 90, 90, Symbol::Back);
    // The notepad's own images.
    button("btnShowNotepad", 90, 90, Symbol::Notepad);
    t.push_back({"btnHideNotepad", 90, 90, [](cairo_t* cr, int w, int h) { paint::plainSilhouette(cr, w, h, 22); }});
    top("btnHideNotepad_TOP", 60, 60, Symbol::NotepadClose);
    top("btnResetNotepad_TOP", 60, 60, Symbol::Eraser);
    // Won and lost panels, progress bar.
    button("game_view_restart", 110, 110, Symbol::Restart);
    t.push_back({"game_view_big_star", 140, 140, paint::bigStar});
    // Only 1 to 3 stars get a picture here, unlike stars_0..3 on the level screen.
    for (int s = 1; s <= 3; ++s)
        t.push_back({"game_view_stars_" + std::to_string(s), 330, 120,
                     [=](cairo_t* cr, int w, int h) { paint::starRow(cr, w, h, s, 120); }});
    t.push_back({"game_lost_face", 140, 140, paint::lostFace});
    t.push_back({"progress_green", 27, 20, [](cairo_t* cr, int w, int h) { paint::progress(cr, w, h, true); }});
    t.push_back({"progress_grey", 27, 20, [](cairo_t* cr, int w, int h) { paint::progress(cr, w, h, false); }});
}

void addPhysics(std::vector<ImageSpec>& t)
{
    t.push_back({"bird", 18, 18, [](cairo_t* cr, int w, int h) { paint::bird(cr, w, h, false); }});
    t.push_back({"bird_in_sling", 18, 18, [](cairo_t* cr, int w, int h) { paint::bird(cr, w, h, true); }});
    t.push_back({"bird_small", 4, 4, [](cairo_t* cr, int w, int h) { paint::dot(cr, w, h, 1.0); }});
    t.push_back({"bird_trace", 4, 4, [](cairo_t* cr, int w, int h) { paint::dot(cr, w, h, 0.5); }});
    // bird_small2 and bird_trace2 repeat the painters and arguments of bird_small and bird_trace,
    // so each pair renders alike.
    t.push_back({"bird_small2", 4, 4, [](cairo_t* cr, int w, int h) { paint::dot(cr, w, h, 1.0); }});
    t.push_back({"bird_trace2", 4, 4, [](cairo_t* cr, int w, int h) { paint::dot(cr, w, h, 0.5); }});
    t.push_back({"sling", 56, 148, paint::slingBack});
    t.push_back({"sling_front", 56, 144, paint::slingFront});
    t.push_back({"sling_new", 100, 135, paint::slingNew});
    t.push_back({"brick110x12", 110, 12, paint::brick});
    t.push_back({"wheel20", 20, 20, paint::wheel});
    // defence_1 to defence_10 are 12 wide and 10*l high (defence_4 is 12 x 40); the single painter
    // draws at whatever height it is given.
    for (int l = 1; l <= 10; ++l)
        t.push_back({"defence_" + std::to_string(l), 12, 10 * l, paint::defence});
    t.push_back({"target", 54, 54, [](cairo_t* cr, int w, int h) { paint::target(cr, w, h, false); }});
    t.push_back({"targetTrickShot", 54, 54, [](cairo_t* cr, int w, int h) { paint::target(cr, w, h, true); }});
    t.push_back({"flyingTarget", 94, 66, paint::flyingTarget});
    t.push_back({"trickbar", 150, 40, [](cairo_t* cr, int w, int h) { paint::trickBar(cr, w, h, false); }});
    t.push_back({"trickbarBack", 150, 40, [](cairo_t* cr, int w, int h) { paint::trickBar(cr, w, h, true); }});
    t.push_back({"blocker", 100, 20, paint::blocker});
    t.push_back({"pff", 64, 64, paint::puff});
    using paint::Blast;
    // Lists three blast kinds at two sizes, 120 for the cart and 200 for the base; names are used
    // exactly as the game loads them.
    const struct {
        const char* stem;
        int size;
        Blast b;
    } blasts[] = {{"exposion_cart_cloud", 120, Blast::Cloud}, {"exposion_cart_spark", 120, Blast::Spark},
                  {"exposion_cart_fire", 120, Blast::Fire},   {"exposion_base_cloud", 200, Blast::Cloud},
                  {"exposion_base_spark", 200, Blast::Spark}, {"exposion_base_fire", 200, Blast::Fire}};
    for (auto& b : blasts) {
        // The kind is copied out so the lambda holds its own value after the array goes out of
        // scope.
        Blast kind = b.b;
        t.push_back({b.stem, b.size, b.size, [=](cairo_t* cr, int w, int h) { paint::blast(cr, w, h, kind); }});
    }
}

void addScreens(std::vector<ImageSpec>& t)
{
    using paint::Mode;
    // Seven play modes, each drawn as a 250 x 150 picture by modePicture.
    const struct {
        const char* stem;
        Mode m;
    } modes[] = {{"btn_start_trainer", Mode::Trainer},  {"btn_start_fendrix", Mode::Sling},
                 {"btn_start_gravity", Mode::Gravity},  {"btn_start_trick_shot", Mode::TrickShot},
                 {"btn_start_air_shot", Mode::AirShot}, {"btn_start_math_attack", Mode::Attack},
                 {"btn_start_d_n_d", Mode::DragDrop}};
    for (auto& m : modes) {
        Mode mode = m.m;
        t.push_back({m.stem, 250, 150, [=](cairo_t* cr, int w, int h) { paint::modePicture(cr, w, h, mode); }});
    }
    t.push_back({"btn_close", 70, 70, [](cairo_t* cr, int w, int h) { paint::symbolButton(cr, w, h, Symbol::Close); }});
    t.push_back(
        {"btn_close_TOP", 34, 34, [](cairo_t* cr, int w, int h) { paint::symbol(cr, w, h, Symbol::CloseTop); }});
    t.push_back({"star", 48, 48, paint::star});
    t.push_back({"lock", 44, 52, paint::lock});
    t.push_back({"sling_full", 70, 80, paint::slingFull});
    t.push_back({"btnScrollUp", 180, 70, [](cairo_t* cr, int w, int h) { paint::plainSilhouette(cr, w, h, 20); }});
    t.push_back(
        {"btnScrollUp_TOP", 44, 30, [](cairo_t* cr, int w, int h) { paint::symbol(cr, w, h, Symbol::ArrowUp); }});
    t.push_back({"btnScrollDown", 180, 70, [](cairo_t* cr, int w, int h) { paint::plainSilhouette(cr, w, h, 20); }});
    t.push_back(
        {"btnScrollDown_TOP", 44, 30, [](cairo_t* cr, int w, int h) { paint::symbol(cr, w, h, Symbol::ArrowDown); }});
    t.push_back({"logo", 600, 220, paint::logo});
    t.push_back({"btnReset", 554, 121, [](cairo_t* cr, int w, int h) { paint::plainSilhouette(cr, w, h, 41); }});
    t.push_back({"btnReset_TOP1", 90, 90, paint::resetStars});
    t.push_back({"reset_question", 460, 180, paint::resetQuestion});
    t.push_back(
        {"btnReset_TOP2", 80, 80, [](cairo_t* cr, int w, int h) { paint::symbol(cr, w, h, Symbol::ResetArrow); }});
    // Two halves of 277 add up to 554, the width of btnReset.
    t.push_back({"btnSelectLeft", 277, 121, [](cairo_t* cr, int w, int h) { paint::switchHalf(cr, w, h, true); }});
    t.push_back({"btnSelectRight", 277, 121, [](cairo_t* cr, int w, int h) { paint::switchHalf(cr, w, h, false); }});
}

void addDragAndDrop(std::vector<ImageSpec>& t)
{
    // Number cards d1 to d10, each a 200 x 200 square with its number.
    for (int n = 1; n <= 10; ++n)
        t.push_back(
            {"d" + std::to_string(n), 200, 200, [=](cairo_t* cr, int w, int h) { paint::numberCard(cr, w, h, n); }});
    // The equals card is 62 high while plus and minus are 80; all three are 100 wide.
    t.push_back({"equal", 100, 62, [](cairo_t* cr, int w, int h) { paint::cardSign(cr, w, h, Sign::Equals); }});
    t.push_back({"plus", 100, 80, [](cairo_t* cr, int w, int h) { paint::cardSign(cr, w, h, Sign::Plus); }});
    t.push_back({"minus", 100, 80, [](cairo_t* cr, int w, int h) { paint::cardSign(cr, w, h, Sign::Minus); }});
    t.push_back({"question", 200, 200, [](cairo_t* cr, int w, int h) { paint::cardSign(cr, w, h, Sign::Question); }});
}

void addBackgrounds(std::vector<ImageSpec>& t)
{
    // bg and bg_promo differ only in the flag passed to sky.
    t.push_back({"bg", 1880, 1000, [](cairo_t* cr, int w, int h) { paint::sky(cr, w, h, true); }});
    t.push_back({"bg_promo", 1880, 1000, [](cairo_t* cr, int w, int h) { paint::sky(cr, w, h, false); }});
    t.push_back({"bg_bottom", 1880, 120, paint::bottomStrip});
    t.push_back({"custom_bg", 1880, 1000, paint::menuBackground});
}

} // namespace

// Appends the groups in a fixed order into one vector, which is returned by value; within each
// group, entries keep their push_back order.
std::vector<ImageSpec> imageTable()
{
    std::vector<ImageSpec> t;
    addDigitsAndSigns(t);
    addLevelScreen(t);
    addGameView(t);
    addPhysics(t);
    addScreens(t);
    addDragAndDrop(t);
    addBackgrounds(t);
    return t;
}
