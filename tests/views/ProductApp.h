#pragma once

#include "media/SoundManager.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"

#include <memory>

// This product's application object, registered in AppSettings with its
// configuration applied, its progress store (in the current data directory)
// and its sound player: what the screen tests start from.
inline void makeProductApp(std::shared_ptr<Main>& app, std::shared_ptr<AppConfig>& config)
{
    app = std::make_shared<Main>();
    AppSettings::mApp = app.get();
    config = std::make_shared<AppConfig>();
    AppSettings::mCurrentAppConfig = config;
    config->config();
    app->mGameEngine = std::make_shared<GameEngine>(app.get());
    app->mSoundManager = std::make_shared<SoundManager>();
}
