/*
 * Free helpers that build the menu screens' common pieces in the design colours: a hidden dim
 * veil, a window outline, two-face buttons and styled text fields. makeSymbolButton tints one base
 * image twice, lays the symbol over each copy and passes the two faces to makeButton. makeText
 * creates a field and passes it to styleText. styleText writes the size and colour into the shared
 * TextFormat it is given, so later users of that format start from the last values set.
 */
#include "views/ScreenParts.h"

#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/TintedImage.h"

#include <cmath>

namespace ScreenParts {

namespace {
// Where the background layers lie, so that a veil covers them all.
constexpr double BACKGROUND_X = -300;
constexpr double BACKGROUND_Y = -100;
} // namespace

std::shared_ptr<Shape> makeDimOverlay()
{
    auto overlay = std::make_shared<Shape>();
    // An alpha of 128 / 255 is about 0.502, so the veil is roughly half black.
    overlay->graphics().beginFill(0x000000, 128.0 / 255.0);
    // The veil's size is cut to whole units, e.g. 1024.6 becomes 1024.
    overlay->graphics().drawRect(0, 0, std::trunc(AppSettings::DESIGN_BG_IMAGE_WIDTH),
                                 std::trunc(AppSettings::DESIGN_BG_IMAGE_HEIGHT));
    overlay->graphics().endFill();
    // The negative offsets move the veil's corner into the margins left of and above the design
    // area.
    overlay->setX(BACKGROUND_X);
    overlay->setY(BACKGROUND_Y);
    overlay->setVisible(false);
    return overlay;
}

void drawWindow(Graphics& graphics, double w, double h)
{
    graphics.lineStyle(AppSettings::DESIGN_WINDOW_BORDER_THICKNESS, AppSettings::DESIGN_BUTTON_COLOR, 1, false,
                       "normal", "", "", 3);
    graphics.beginFill(AppSettings::DESIGN_MAIN_BG_COLOR, 1);
    graphics.drawRoundRect(0, 0, w, h, AppSettings::DESIGN_WINDOW_BORDER_RADIUS,
                           AppSettings::DESIGN_WINDOW_BORDER_RADIUS);
    graphics.endFill();
}

std::shared_ptr<SimpleButton> makeButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> down,
                                         const std::string& name)
{
    // The up face also serves as the hover face, and the down face doubles as the hit area.
    auto button = std::make_shared<SimpleButton>(up, up, down, down);
    button->setName(name);
    return button;
}

std::shared_ptr<SimpleButton> makeSymbolButton(const TintedImage& base, const TintedImage& symbol,
                                               const std::string& name)
{
    auto top = symbol.make();
    auto upBase = base.make();
    // Only the pressed base is tinted with the button-down colour; the symbol looks the same in
    // both faces.
    auto downBase = base.make(AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    return makeButton(AppSettings::drawOneBitmapOverAnotherSprite(upBase, top),
                      AppSettings::drawOneBitmapOverAnotherSprite(downBase, top), name);
}

void styleText(TextField& field, TextFormat& format, double size, std::uint32_t color, const std::string& autoSize,
               const std::string& text)
{
    field.setAutoSize(autoSize);
    // Size and colour go into the format before it becomes the field's default, and the text is
    // set last, so the text takes the new format.
    format.setSize(size);
    format.setColor(color);
    field.setDefaultTextFormat(format);
    field.setAntiAliasType("advanced");
    field.setEmbedFonts(true);
    field.setSelectable(false);
    field.setText(text);
}

std::shared_ptr<TextField> makeText(TextFormat& format, double size, std::uint32_t color, const std::string& autoSize,
                                    const std::string& text)
{
    auto field = std::make_shared<TextField>();
    styleText(*field, format, size, color, autoSize, text);
    return field;
}

} // namespace ScreenParts
