/*
 * Reaches the sound player and progress store through Main, null without an application; the stage
 * comes from the current runtime.
 */
#include "minigames/GameServices.h"

#include "media/SoundManager.h"
#include "platform/Runtime.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"

SoundManager* GameServices::sounds() const
{
    return mApp ? mApp->mSoundManager.get() : nullptr;
}

GameEngine* GameServices::progress() const
{
    return mApp ? mApp->mGameEngine.get() : nullptr;
}

Stage& GameServices::stage() const
{
    return Runtime::current().stage();
}
