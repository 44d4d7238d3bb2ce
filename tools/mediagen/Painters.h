/*
 * Declares the image table and the painters that fill it. Each painter takes a cairo context plus
 * a width and height. ImageSpec ties a painter to a file stem and pixel size, and imageTable
 * returns the full list. Scene painters reuse the smaller ones at chosen positions and scales, so
 * the enums here pick variants that several files share.
 */
#pragma once
// Painters of every image. Each draws into a transparent w x h surface.

#include "ArtKit.h"

#include <functional>
#include <string>
#include <vector>

using Painter = std::function<void(cairo_t*, int w, int h)>;

// One output image: its stem, pixel size and the painter that draws it.
struct ImageSpec {
    std::string stem; // file stem: the image is written as stem + ".png"
    int width;
    int height;
    Painter paint;
};

// The whole table of images with their sizes (see ImageTable.cpp).
std::vector<ImageSpec> imageTable();

namespace paint {

// Digits and signs of the equations (PaintSigns.cpp).
void digit(cairo_t* cr, int w, int h, int d, const Rgb& c);
// sign draws each value its own way; cardSign draws Question, Plus and Minus specially and every
// other value as two bars.
enum class Sign {
    Plus,
    Minus,
    Equals,
    Times,
    TimesEn,
    Divide,
    DivideEn,
    Question,
    Comma,
    Dot,
    BracketLeft,
    BracketRight
};
void sign(cairo_t* cr, int w, int h, Sign s, const Rgb& c);
void fractionLine(cairo_t* cr, int w, int h, const Rgb& c);

// Buttons, symbols and panels (PaintButtons.cpp).
void levelButton(cairo_t* cr, int w, int h, int n, bool pressed);
void levelButtonDisabled(cairo_t* cr, int w, int h, int n);
void starButton(cairo_t* cr, int w, int h, bool filled, bool pressed);
void starButtonDisabled(cairo_t* cr, int w, int h);
void buttonBacking(cairo_t* cr, int w, int h);
void starRow(cairo_t* cr, int w, int h, int earned, double starSize);
void star(cairo_t* cr, int w, int h);
void bigStar(cairo_t* cr, int w, int h);
void lock(cairo_t* cr, int w, int h);
enum class Symbol {
    Back,
    Info,
    Clock,
    Recreate,
    Restart,
    Close,
    CloseTop,
    Pencil,
    Check,
    Split,
    WheelArrow,
    Notepad,
    NotepadClose,
    Eraser,
    ScrollUp,
    ScrollDown,
    ArrowUp,
    ArrowDown,
    ResetArrow
};
void symbolButton(cairo_t* cr, int w, int h, Symbol s);
void symbol(cairo_t* cr, int w, int h, Symbol s);
void plainSilhouette(cairo_t* cr, int w, int h, double radius);
void switchHalf(cairo_t* cr, int w, int h, bool left);
void splitWheel(cairo_t* cr, int w, int h);
void progress(cairo_t* cr, int w, int h, bool done);
void lostFace(cairo_t* cr, int w, int h);
void resetStars(cairo_t* cr, int w, int h);
void resetQuestion(cairo_t* cr, int w, int h);

// Game pieces (PaintGame.cpp).
void bird(cairo_t* cr, int w, int h, bool inSling);
void dot(cairo_t* cr, int w, int h, double alpha);
void slingBack(cairo_t* cr, int w, int h);
void slingFront(cairo_t* cr, int w, int h);
void slingNew(cairo_t* cr, int w, int h);
void slingFull(cairo_t* cr, int w, int h);
void brick(cairo_t* cr, int w, int h);
void wheel(cairo_t* cr, int w, int h);
void defence(cairo_t* cr, int w, int h);
void target(cairo_t* cr, int w, int h, bool trickShot);
void flyingTarget(cairo_t* cr, int w, int h);
void trickBar(cairo_t* cr, int w, int h, bool back);
void blocker(cairo_t* cr, int w, int h);
void puff(cairo_t* cr, int w, int h);
enum class Blast { Cloud, Spark, Fire };
void blast(cairo_t* cr, int w, int h, Blast b);
void hint(cairo_t* cr, int w, int h);

// Scenes and pictures (PaintScenes.cpp).
void sky(cairo_t* cr, int w, int h, bool forTransform);
void bottomStrip(cairo_t* cr, int w, int h);
void menuBackground(cairo_t* cr, int w, int h);
void logo(cairo_t* cr, int w, int h);
// modePicture has one case for each value.
enum class Mode { Trainer, Sling, Gravity, TrickShot, AirShot, Attack, DragDrop };
void modePicture(cairo_t* cr, int w, int h, Mode m);
void numberCard(cairo_t* cr, int w, int h, int n);
void cardSign(cairo_t* cr, int w, int h, Sign s);

} // namespace paint
