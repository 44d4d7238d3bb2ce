#pragma once

#include <cstdint>
#include <memory>
#include <string>

class DisplayObject;
class Graphics;
class Shape;
class SimpleButton;
class TextField;
class TextFormat;
class TintedImage;

// The pieces the menu screens and their dialogs are made of, in the
// product's design colours.
namespace ScreenParts {

// A dim veil (black at alpha 128 of 255) over the whole background area:
// the design area and the margins a scaled screen may show around it.
// Hidden; it takes the taps that land on it, so nothing below responds.
std::shared_ptr<Shape> makeDimOverlay();

// A dialog window at (0, 0): a rounded rectangle of w x h in the main
// background colour with the window border in the button colour.
void drawWindow(Graphics& graphics, double w, double h);

// A button showing `up` at rest and while hovered, and `down` while pressed;
// the down face is also its hit area.
std::shared_ptr<SimpleButton> makeButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> down,
                                         const std::string& name);

// A button of a base image in its colour (pressed: the button-down colour)
// with a symbol in its colour centred on it.
std::shared_ptr<SimpleButton> makeSymbolButton(const TintedImage& base, const TintedImage& symbol,
                                               const std::string& name);

// Gives `field` the shared format `format` at `size` and `color` (the
// shared format keeps both) and `text`, auto-sized from `autoSize` ("left",
// "right"), with embedded fonts and not selectable.
void styleText(TextField& field, TextFormat& format, double size, std::uint32_t color, const std::string& autoSize,
               const std::string& text);
// A new text field styled so.
std::shared_ptr<TextField> makeText(TextFormat& format, double size, std::uint32_t color, const std::string& autoSize,
                                    const std::string& text);

} // namespace ScreenParts
