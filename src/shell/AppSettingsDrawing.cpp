// The drawing routines of AppSettings: option buttons, text with the shared
// format, tinting and composing bitmaps.
#include "shell/AppSettings.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Logger.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "shell/GameManagerLoader.h"
#include "shell/IAppConfig.h"
#include "shell/Main.h"

#include <cmath>

namespace {

// The two kinds of option button differ only in the settings they read.
struct OptionButtonKind {
    // Only when both this flag and renderSimple are set does renderOptionButton measure the
    // caption and replace the width.
    bool autoWidth;
    bool renderSimple;
    double padding;
    // A reference to AppSettings' own width setting, not a copy. A measured width is written back
    // there, and later calls to the default button renderers read that new value.
    double& width;
    double height;
    // This may be null; titleOf then uses an empty string.
    const std::string* title;
    // This may be null; fontSizeOf then gives NaN instead.
    const double* fontSize;
    // This is called on the current config only when renderSimple is false.
    void (IAppConfig::*caption)(Sprite&, int);
};

OptionButtonKind rangeKind(int range)
{
    return {AppSettings::RANGE_BUTTON_AUTO_WIDTH,
            AppSettings::RENDER_SIMPLE_RANGES,
            AppSettings::RANGE_BUTTON_LEFT_RIGHT_PADDING,
            AppSettings::RANGE_BUTTON_WIDTH,
            AppSettings::RANGE_BUTTON_HEIGHT,
            AppSettings::rangeTitle(range),
            AppSettings::rangeFontSize(range),
            &IAppConfig::renderRangeButtonText};
}

OptionButtonKind typeKind(int type)
{
    return {AppSettings::TYPE_BUTTON_AUTO_WIDTH,
            AppSettings::RENDER_SIMPLE_TYPES,
            AppSettings::TYPE_BUTTON_LEFT_RIGHT_PADDING,
            AppSettings::TYPE_BUTTON_WIDTH,
            AppSettings::TYPE_BUTTON_HEIGHT,
            AppSettings::taskTypeTitle(type),
            AppSettings::taskTypeFontSize(type),
            &IAppConfig::renderTypeButtonText};
}

// The title goes through processTitle, so the decimal-comma rule applies to every simple caption.
std::string titleOf(const OptionButtonKind& kind)
{
    return AppSettings::processTitle(kind.title ? *kind.title : std::string());
}

// A null size gives NaN, and that NaN goes straight to getTextWidth and the text field.
double fontSizeOf(const OptionButtonKind& kind)
{
    return kind.fontSize ? *kind.fontSize : AppSettings::NaN;
}

void beginButtonShape(Sprite& sprite, int buttonState)
{
    // Only buttonState 2 takes the down fill colour; every other value gets the normal one.
    const bool active = buttonState == 2;
    sprite.graphics().beginFill(active ? AppSettings::DESIGN_BUTTON_DOWN_COLOR : AppSettings::DESIGN_BUTTON_COLOR, 1);
}

void drawButtonShape(Sprite& sprite, int buttonState, double width, double height)
{
    const bool active = buttonState == 2;
    // The border colour follows the same rule as the fill: the down colour only when buttonState
    // is 2.
    sprite.graphics().lineStyle(
        AppSettings::DESIGN_BUTTON_BORDER_THICKNESS,
        active ? AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR : AppSettings::DESIGN_BUTTON_BORDER_COLOR, 1, false,
        "normal", "", "", 3);
    // The rectangle starts at the sprite's origin, and the same radius is used for both corner
    // dimensions.
    sprite.graphics().drawRoundRect(0, 0, width, height, AppSettings::DESIGN_BUTTON_BORDER_RADIUS,
                                    AppSettings::DESIGN_BUTTON_BORDER_RADIUS);
}

std::shared_ptr<Sprite> renderOptionButton(const OptionButtonKind& kind, int number, int buttonState)
{
    auto sprite = std::make_shared<Sprite>();
    beginButtonShape(*sprite, buttonState);
    // The width is padding on both sides of the measured text. For example, text 80 wide with
    // padding 10 gives 80 + 2 × 10 = 100, stored before the shape is drawn.
    if (kind.autoWidth && kind.renderSimple)
        kind.width = AppSettings::getTextWidth(titleOf(kind), fontSizeOf(kind)) + 2 * kind.padding;
    drawButtonShape(*sprite, buttonState, kind.width, kind.height);
    if (kind.renderSimple) {
        // The shape is drawn first, so the text is centred against the bounds the shape gives the
        // sprite.
        AppSettings::drawCenteredTextOnSprite(*sprite, titleOf(kind), fontSizeOf(kind), 1.0);
    } else if (AppSettings::mCurrentAppConfig) {
        (AppSettings::mCurrentAppConfig.get()->*kind.caption)(*sprite, number);
    } else {
        // The button is still returned, as a bare shape with no caption.
        Logger::warning("option button " + std::to_string(number) + " has no configuration to draw its caption");
    }
    sprite->setCacheAsBitmap(true);
    return sprite;
}

// This draws the same shape as the option buttons, but with no caption and with the width passed
// in.
std::shared_ptr<Sprite> renderDefaultButton(double width, double height, int buttonState)
{
    auto sprite = std::make_shared<Sprite>();
    beginButtonShape(*sprite, buttonState);
    drawButtonShape(*sprite, buttonState, width, height);
    sprite->setCacheAsBitmap(true);
    return sprite;
}

// A left-aligned, auto-sized field in the shared format at the given size.
std::shared_ptr<TextField> makeTextField(const std::string& text, double textSize, bool setColor)
{
    auto field = std::make_shared<TextField>();
    field->setAutoSize("left");
    // This changes the shared format itself, so each new field also changes the size that later
    // users of mTextFormat see.
    AppSettings::mTextFormat.setSize(textSize);
    if (setColor)
        AppSettings::mTextFormat.setColor(AppSettings::DESIGN_BUTTON_TEXT_COLOR);
    // The format is installed before the text is assigned, so the text is created with this size.
    field->setDefaultTextFormat(AppSettings::mTextFormat);
    field->setAntiAliasType("advanced");
    field->setEmbedFonts(true);
    field->setSelectable(false);
    field->setText(text);
    return field;
}

// The result is a new display object, so the caller's Bitmap is never itself added to the sprite.
std::shared_ptr<Bitmap> smoothedCopyOf(const Bitmap& image)
{
    return std::make_shared<Bitmap>(image.bitmapData(), "auto", true);
}

// Where an image goes to sit centred on the bottom one, moved by an offset.
double centredOn(double bottomSize, double topSize, double offset)
{
    // Both sizes are truncated first, then the result too. For example, sizes 100.7 and 41.2 with
    // offset 3.6 give (100 - 41) × 0.5 + 3.6 = 33.1, which becomes 33. A top image larger than the
    // bottom one gives a negative position, truncated toward zero.
    return std::trunc((std::trunc(bottomSize) - std::trunc(topSize)) * 0.5 + offset);
}

// The position is measured from the sprite's origin, where the bottom copy sits.
void addCentred(Sprite& sprite, const Bitmap& bottom, const Bitmap& top, double offsetX, double offsetY)
{
    auto bitmap = smoothedCopyOf(top);
    bitmap->setX(centredOn(bottom.width(), top.width(), offsetX));
    bitmap->setY(centredOn(bottom.height(), top.height(), offsetY));
    sprite.addChild(bitmap);
}

} // namespace

// The loader runs only after activateGameType has stored the new settings.
void AppSettings::activateGameTypeBundle(int gameType, int mode, bool showMathLocalization,
                                         bool useDivisionMathLocalization, bool showDecimalLocalization,
                                         bool useMultiBoardInput)
{
    activateGameType(gameType, mode, showMathLocalization, useDivisionMathLocalization, showDecimalLocalization,
                     useMultiBoardInput);
    GameManagerLoader::load();
}

// The alpha multiplier is fixed at 1 and the alpha offset at 0, so only the colour channels
// change.
void AppSettings::enableColorTranformOfMainViewButtons(double redMult, double greenMult, double blueMult,
                                                       double redOffset, double greenOffset, double blueOffset)
{
    DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS = true;
    DEISGN_MAIN_VIEW_COLOR_TRANSFORM =
        ColorTransform(redMult, greenMult, blueMult, 1, redOffset, greenOffset, blueOffset, 0);
}

void AppSettings::enableColorTranformOfSkyBackground(double redMult, double greenMult, double blueMult,
                                                     double redOffset, double greenOffset, double blueOffset)
{
    DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG = true;
    DEISGN_SKY_BG_COLOR_TRANSFORM =
        ColorTransform(redMult, greenMult, blueMult, 1, redOffset, greenOffset, blueOffset, 0);
}

// The index is ignored. The width used is RANGE_BUTTON_WIDTH, which may already hold a value
// measured by renderRangeButton.
std::shared_ptr<Sprite> AppSettings::renderDefaultRangeButton(int, int buttonState)
{
    return renderDefaultButton(RANGE_BUTTON_WIDTH, RANGE_BUTTON_HEIGHT, buttonState);
}

std::shared_ptr<Sprite> AppSettings::renderRangeButton(int range, int buttonState)
{
    return renderOptionButton(rangeKind(range), range, buttonState);
}

// The index is ignored. TYPE_BUTTON_WIDTH may already hold a measured width.
std::shared_ptr<Sprite> AppSettings::renderDefaultTypeButton(int, int buttonState)
{
    return renderDefaultButton(TYPE_BUTTON_WIDTH, TYPE_BUTTON_HEIGHT, buttonState);
}

std::shared_ptr<Sprite> AppSettings::renderTypeButton(int type, int buttonState)
{
    return renderOptionButton(typeKind(type), type, buttonState);
}

std::string AppSettings::processTitle(const std::string& title)
{
    // The title is returned unchanged unless all three conditions pass.
    if (!SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW || !mApp || mApp->mDecimalLocalization != DECIMAL_LOCALIZATION_DOT)
        return title;
    std::string result = title;
    // Only the first two commas are replaced. For example, "1,5 + 2,5 = 4,0" becomes "1.5 + 2.5 =
    // 4,0".
    for (int i = 0; i < 2; ++i)
        if (const auto comma = result.find(','); comma != std::string::npos)
            result[comma] = '.';
    return result;
}

void AppSettings::drawTextOnSprite(Sprite& sprite, const std::string& textToDraw, double x, double y, double textSize,
                                   double scaleX)
{
    auto field = makeTextField(textToDraw, textSize, true);
    field->setX(x);
    field->setY(y);
    // The scale is applied after x and y are set, so the given position is the left edge whatever
    // the scale.
    field->setScaleX(scaleX);
    sprite.addChild(field);
}

double AppSettings::getTextWidth(const std::string& textToDraw, double textSize)
{
    // The width is measured unscaled and with the colour left as it is. Calling this still changes
    // the size of the shared format.
    return makeTextField(textToDraw, textSize, false)->width();
}

void AppSettings::drawCenteredTextOnSprite(Sprite& sprite, const std::string& textToDraw, double textSize,
                                           double scaleX)
{
    auto field = makeTextField(textToDraw, textSize, true);
    // The scale is set before the width is read, so the centring uses the width the field reports
    // after scaling. For example, a sprite 120 wide and a field 50 wide give x = 35.
    field->setScaleX(scaleX);
    field->setX((sprite.width() - field->width()) * 0.5);
    field->setY((sprite.height() - field->height()) * 0.5);
    sprite.addChild(field);
}

void AppSettings::updateColor(const std::shared_ptr<Bitmap>& image, uint32_t color)
{
    if (!image || !image->bitmapData()) {
        Logger::warning("updateColor: no image to tint");
        return;
    }
    // Every pixel takes the colour and keeps its alpha; one colour change of
    // the whole bitmap, so pixels nobody has looked at yet stay undecoded.
    BitmapData& data = *image->bitmapData();
    ColorTransform tint;
    // Masking with 0xFFFFFF drops the top byte of color before it is used.
    tint.setColor(color & 0xFFFFFF);
    data.colorTransform(data.rect(), tint);
}

std::shared_ptr<Sprite> AppSettings::drawOneBitmapOverAnotherSprite(const std::shared_ptr<Bitmap>& imageBottom,
                                                                    const std::shared_ptr<Bitmap>& imageTop,
                                                                    double offsetX, double offsetY)
{
    auto sprite = std::make_shared<Sprite>();
    if (!imageBottom || !imageTop) {
        Logger::warning("drawOneBitmapOverAnotherSprite: an image is missing");
        return sprite;
    }
    sprite->addChild(smoothedCopyOf(*imageBottom));
    // The top copy is added second, so it sits above the bottom copy in the child order.
    addCentred(*sprite, *imageBottom, *imageTop, offsetX, offsetY);
    return sprite;
}

std::shared_ptr<Sprite> AppSettings::drawTwoBitmapsOverAnotherSprite(const std::shared_ptr<Bitmap>& imageBottom,
                                                                     const std::shared_ptr<Bitmap>& imageTop1,
                                                                     const std::shared_ptr<Bitmap>& imageTop2,
                                                                     double offsetX1, double offsetY1, double offsetX2,
                                                                     double offsetY2)
{
    auto sprite = std::make_shared<Sprite>();
    if (!imageBottom || !imageTop1 || !imageTop2) {
        Logger::warning("drawTwoBitmapsOverAnotherSprite: an image is missing");
        return sprite;
    }
    sprite->addChild(smoothedCopyOf(*imageBottom));
    addCentred(*sprite, *imageBottom, *imageTop1, offsetX1, offsetY1);
    // The second top image is added last and so sits above the first.
    addCentred(*sprite, *imageBottom, *imageTop2, offsetX2, offsetY2);
    return sprite;
}
