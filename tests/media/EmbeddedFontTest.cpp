#include "media/AssetFactory.h"
#include "platform/BitmapData.h"
#include "platform/FontRegistry.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Logger.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pixels with any coverage when the text is drawn on a transparent bitmap.
int ink(const std::string& font, const std::string& text)
{
    TextField field;
    field.setDefaultTextFormat(TextFormat(font, 40, 0x000000));
    field.setAutoSize("left");
    field.setText(text);
    BitmapData canvas(300, 80, true, 0x00000000);
    canvas.draw(field);
    int covered = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            covered += (canvas.getPixel32(x, y) >> 24) > 0;
    return covered;
}

} // namespace

// Start-up registers the embedded font under both names before the runtime
// exists; text in either name then draws, digits and Cyrillic alike.
TEST(EmbeddedFont, BothFontNamesDrawWithTheEmbeddedFont)
{
    std::vector<std::string> warnings;
    Logger::setSink([&](Logger::Level level, const std::string& line) {
        if (level >= Logger::Level::Warning)
            warnings.push_back(line);
    });
    AssetFactory::registerFonts();
    HeadlessRuntime rt;

    for (std::string_view name : {AssetFactory::MAIN_FONT_NAME, AssetFactory::MAIN_FONT_NAME_RU})
        EXPECT_TRUE(FontRegistry::hasFont(std::string(name))) << name;
    EXPECT_GT(ink("MainAppFont", "3 + 4 = 7"), 100);
    EXPECT_GT(ink("MainAppFontRu", "семь"), 50);
    Logger::setSink({});
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
