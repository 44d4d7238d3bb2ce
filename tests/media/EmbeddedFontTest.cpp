#include "media/AssetFactory.h"
#include "platform/FontRegistry.h"
#include "platform/HeadlessRuntime.h"
#include "platform/LogCapture.h"
#include "platform/TextInk.h"

#include <gtest/gtest.h>

#include <string>

// Start-up registers the embedded font under both names before the runtime
// exists; text in either name then draws, digits and Cyrillic alike.
TEST(EmbeddedFont, BothFontNamesDrawWithTheEmbeddedFont)
{
    LogCapture warnings;
    AssetFactory::registerFonts();
    HeadlessRuntime rt;

    for (std::string_view name : {AssetFactory::MAIN_FONT_NAME, AssetFactory::MAIN_FONT_NAME_RU})
        EXPECT_TRUE(FontRegistry::hasFont(std::string(name))) << name;
    EXPECT_GT(textInk("MainAppFont", "3 + 4 = 7"), 100);
    EXPECT_GT(textInk("MainAppFontRu", "семь"), 50);
    EXPECT_TRUE(warnings.lines().empty()) << warnings.lines().front();
}
