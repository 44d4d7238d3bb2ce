#include "platform/DemoScene.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

std::shared_ptr<Sprite> DemoScene::build()
{
    auto root = std::make_shared<Sprite>();
    auto panel = root->addChild(std::make_shared<Sprite>());
    panel->graphics().lineStyle(4, 0x1F4E79);
    panel->graphics().beginFill(0xBFD7EA);
    panel->graphics().drawRoundRect(40, 40, 450, 120, 32);
    panel->graphics().endFill();
    auto title = root->addChild(std::make_shared<TextField>());
    title->setDefaultTextFormat(TextFormat("MainAppFont", 48, 0x1F4E79, true));
    title->setAutoSize("left");
    title->setText("1 + 2 = ?");
    title->setX(70);
    title->setY(60);
    return root;
}

int DemoScene::renderHeadless(const std::string& dir, int frames, int every)
{
    try {
        std::filesystem::create_directories(dir);
        HeadlessRuntime rt(1280, 800);
        rt.stage().setColor(0xF4F1E8);
        rt.stage().addChild(build());
        int shot = 0;
        for (int f = 0; f < frames; ++f) {
            rt.stepFrame();
            if (f % every == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "demo-%03d.png", shot++);
                if (!rt.renderToPng((std::filesystem::path(dir) / name).string()))
                    return 1;
            }
        }
        std::cout << "wrote " << shot << " PNG files to " << dir << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "demo failed: " << e.what() << std::endl;
        return 1;
    }
}
