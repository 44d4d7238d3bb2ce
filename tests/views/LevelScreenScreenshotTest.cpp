#include "platform/BitmapData.h"

#include "LevelScreenFixture.h"
#include "platform/TapByName.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class LevelScreenScreenshotTest : public LevelScreenFixture {
public:
    Rectangle stageBounds(const std::string& name) const
    {
        auto object = findByName(runtime.stagePtr(), name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->getBounds(nullptr) : Rectangle();
    }
};

} // namespace

// A topic with some progress (the star level shows its need) drawn on two
// screens; the PNGs are for looking at, the pixels checked show that the
// design is fitted inside the screen.
TEST_F(LevelScreenScreenshotTest, TheLevelScreenLiesInsideTheScreen)
{
    openTopic();
    for (unsigned level = 0; level <= 12; ++level)
        win(level, level < 7 ? 2 : 1);
    view->activate(); // the info button shows now that there is progress

    const std::filesystem::path dir = MATHGAME_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const uint32_t background = AppSettings::DESIGN_MAIN_BG_COLOR;
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        runtime.resize(w, h);
        app->setScalingAndPosition();
        ASSERT_TRUE(runtime.renderToPng((dir / ("level_screen_" + size + ".png")).string())) << size;
        const auto pixels = runtime.renderToBitmap();
        auto colourAt = [&pixels](double x, double y) {
            return pixels->getPixel32(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
        };

        const Rectangle screen(0, 0, w, h);
        for (const char* name : {"backToSelectionButton", "levelWidget0", "levelWidget4", "levelWidget14",
                                 "rangeButton1", "rangeButton2", "infoButton"}) {
            const Rectangle bounds = stageBounds(name);
            EXPECT_TRUE(screen.containsRect(bounds)) << name << " on " << size;
            EXPECT_NE(colourAt(bounds.x + bounds.width * 0.5, bounds.y + bounds.height * 0.12), background)
                << name << " is drawn on " << size;
        }
        // Beyond the design (the letterbox of a wider screen) and in its
        // empty corners the background shows.
        EXPECT_EQ(colourAt(2, h - 3), background) << size;
        EXPECT_EQ(colourAt(w - 3, 2), background) << size;
    }
}
