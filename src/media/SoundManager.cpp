/*
 * Plays the game's sounds, made once from the embedded catalogue. Effect sounds are started and
 * forgotten. Spoken sounds, indexed 0 to 18 as in the header's SOUND_ constants, share one
 * channel. A request that arrives while one plays is dropped unless forced, and a forced one waits
 * in a single slot. onSoundComplete moves a spoken equation on by one step each time a word ends.
 * It reports the end of each praise phrase, each equation and the success sound to the
 * drag-and-drop engine through notifyEngine.
 */
#include "media/SoundManager.h"

#include "media/AssetFactory.h"
#include "media/IDragAndDropEngine.h"
#include "platform/Event.h"
#include "platform/Logger.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "shell/AppSettings.h"
#include "shell/GameConstants.h"

#include <random>
#include <string>

namespace {

// The length of both language tables below. It must equal SOUND_SUCCESS6 + 1, because playSound
// indexes mSoundArray with the header's SOUND_ constants.
constexpr int kSpokenCount = 19;

// Ordered to match the SOUND_ constants: 0 minus, 1 to 10 the numbers, 11 plus, 12 equals, 13 to
// 18 the praise phrases.
const SoundClass* const kGerman[kSpokenCount] = {
    &AssetFactory::DeSndMinus,    &AssetFactory::DeSnd1,        &AssetFactory::DeSnd2,
    &AssetFactory::DeSnd3,        &AssetFactory::DeSnd4,        &AssetFactory::DeSnd5,
    &AssetFactory::DeSnd6,        &AssetFactory::DeSnd7,        &AssetFactory::DeSnd8,
    &AssetFactory::DeSnd9,        &AssetFactory::DeSnd10,       &AssetFactory::DeSndPlus,
    &AssetFactory::DeSndEquals,   &AssetFactory::DeSndSuccess1, &AssetFactory::DeSndSuccess2,
    &AssetFactory::DeSndSuccess3, &AssetFactory::DeSndSuccess4, &AssetFactory::DeSndSuccess5,
    &AssetFactory::DeSndSuccess6};
const SoundClass* const kEnglish[kSpokenCount] = {
    &AssetFactory::EnSndMinus,    &AssetFactory::EnSnd1,        &AssetFactory::EnSnd2,
    &AssetFactory::EnSnd3,        &AssetFactory::EnSnd4,        &AssetFactory::EnSnd5,
    &AssetFactory::EnSnd6,        &AssetFactory::EnSnd7,        &AssetFactory::EnSnd8,
    &AssetFactory::EnSnd9,        &AssetFactory::EnSnd10,       &AssetFactory::EnSndPlus,
    &AssetFactory::EnSndEquals,   &AssetFactory::EnSndSuccess1, &AssetFactory::EnSndSuccess2,
    &AssetFactory::EnSndSuccess3, &AssetFactory::EnSndSuccess4, &AssetFactory::EnSndSuccess5,
    &AssetFactory::EnSndSuccess6};

// The default praise source, uniform over [0, 1). The engine is static, so it is seeded once per
// process and shared by every SoundManager.
double platformRandom()
{
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

} // namespace

// Effect sounds are always made. Spoken sounds are only made in drag-and-drop mode with German or
// English. In any other case mSoundArray stays empty and every spoken request falls back to
// silence in startSpoken.
SoundManager::SoundManager() : mRandom(platformRandom)
{
    mTrash = AssetFactory::SndTrash.make();
    mPoof = AssetFactory::SndPoof.make();
    mExplostion = AssetFactory::SndExplosion.make();
    mWhoosh = AssetFactory::SndWhoosh.make();
    mClick = AssetFactory::SndClick.make();
    mWon = AssetFactory::SndWon.make();
    mLost = AssetFactory::SndLost.make();
    mSplit = AssetFactory::SndSplit.make();
    mTimeWarpEnabled = AssetFactory::SndTimeWarpEnabled.make();
    mTimeWarp = AssetFactory::SndTimeWarp.make();
    mEndTimeWarp = AssetFactory::SndEndTimeWarp.make();
    mPong = AssetFactory::SndPong.make();
    mStar = AssetFactory::SndStar.make();
    mSuccess = AssetFactory::SndSuccess.make();
    if (!AppSettings::ENABLE_DRAG_N_DROP_MODE)
        return;
    const SoundClass* const* set = nullptr;
    if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::GERMAN_LANGUAGE)
        set = kGerman;
    else if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::ENGLISH_LANGUAGE)
        set = kEnglish;
    if (!set)
        return;
    for (int i = 0; i < kSpokenCount; ++i)
        mSoundArray.push_back(set[i]->make());
}

// Unhooks both channels so that a completion arriving after destruction cannot call back into this
// object.
SoundManager::~SoundManager()
{
    if (mSoundChannel)
        mSoundChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
    if (mSuccessChannel)
        mSuccessChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSuccessSoundComplete);
}

void SoundManager::playRandomSuccessSound()
{
    // Maps [0, 1) onto the praise indexes 13 to 18. For example, a draw of 0.5 gives 0.5 * 6 + 13
    // = 16.
    auto draw = [this] { return static_cast<int>(mRandom() * 6 + 13); };
    int c = draw();
    // Redraws until the pick differs from the last three choices, leaving at least three of the
    // six phrases possible. The history starts at 0, so nothing is excluded at first.
    while (c == mLastSuccessSound1 || c == mLastSuccessSound2 || c == mLastSuccessSound3)
        c = draw();
    mLastSuccessSound3 = mLastSuccessSound2;
    mLastSuccessSound2 = mLastSuccessSound1;
    mLastSuccessSound1 = c;
    // Forced, so a phrase asked for while another sound plays is queued rather than lost.
    playSound(c, true);
}

// Clears the equation, the queue and the playing flag, but does not touch the channel. A sound
// still playing will still fire onSoundComplete later.
void SoundManager::resetSoundManager()
{
    mComplexSoundIndex1 = 0;
    mComplexSoundIndex2 = 0;
    mComplexSoundIndex3 = 0;
    mComplexSoundProgress = 0;
    mSimpleSoundIndex = 0;
    mIndexOfPlayingSound = 0;
    mForcedSoundType = SOUND_TYPE_NONE;
    mIsSoundPlaying = false;
}

// The success sound stops too: its end would otherwise reach a game that
// was left while it played.
void SoundManager::stopSound()
{
    if (mSuccessChannel) {
        mSuccessChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSuccessSoundComplete);
        mSuccessChannel->stop();
        mSuccessChannel.reset();
    }
    // Only the spoken channel needs the flag check. mSoundChannel keeps the finished channel, so
    // it is not null here.
    if (!mIsSoundPlaying)
        return;
    mIsSoundPlaying = false;
    mSoundChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
    mSoundChannel->stop();
}

void SoundManager::startSpoken(int sndIndex)
{
    std::shared_ptr<Sound> sound;
    if (sndIndex >= 0 && sndIndex < static_cast<int>(mSoundArray.size())) {
        sound = mSoundArray[sndIndex];
    } else {
        // No such spoken sound (none made, or an index out of range): a silent
        // stand-in still ends, so the game waiting for the end goes on.
        Logger::warning("sound player: no spoken sound " + std::to_string(sndIndex) + "; playing silence");
        // One empty sound is made lazily and reused for every missing index.
        if (!mSilence)
            mSilence = std::make_shared<Sound>(std::vector<std::uint8_t>{});
        sound = mSilence;
    }
    mSoundChannel = sound->play();
    // The listener is what advances equations and queued requests. Without it mIsSoundPlaying
    // would stay true, and every later unforced request would be dropped.
    mSoundChannel->addEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
}

void SoundManager::playSound(int sndIndex, bool force)
{
    // Idle: starts at once. Busy and forced: overwrites the one queue slot, so only the latest
    // forced request survives. Busy and unforced: dropped.
    if (!mIsSoundPlaying) {
        mIsSoundPlaying = true;
        mIndexOfPlayingSound = sndIndex;
        startSpoken(sndIndex);
    } else if (force) {
        mSimpleSoundIndex = sndIndex;
        mForcedSoundType = SOUND_TYPE_SIMPLE;
    }
}

void SoundManager::playComplexSuccessSound(int sndIndex1, int sndIndex2, int sndIndex3)
{
    // The indexes are stored even while another sound plays. Equation steps that read them later
    // therefore use these values.
    mComplexSoundIndex1 = sndIndex1;
    mComplexSoundIndex2 = sndIndex2;
    mComplexSoundIndex3 = sndIndex3;
    if (mIsSoundPlaying) {
        mForcedSoundType = SOUND_TYPE_COMPLEX_SUCCESS;
        return;
    }
    mIsSoundPlaying = true;
    // Progress 1 means the first number is playing. Each completion then plays the next word: 2
    // operator, 3 second number, 4 equals, 5 result.
    mComplexSoundProgress = 1;
    startSpoken(sndIndex1);
}

void SoundManager::onSoundComplete(Event& event)
{
    mSoundChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
    // Cleared first so that the playSound calls below start their word instead of seeing a busy
    // channel.
    mIsSoundPlaying = false;
    // Uses the index last passed to playSound. That is a praise phrase only when one was started
    // through playSound, for example by playRandomSuccessSound.
    if (mIndexOfPlayingSound >= SOUND_SUCCESS1 && mIndexOfPlayingSound <= SOUND_SUCCESS6)
        notifyEngine();
    switch (mComplexSoundProgress) {
        case 1: {
            int mode = AppSettings::GAME_MODE;
            // Only the three addition modes say plus. Every other mode says minus.
            bool adding = mode == GameConstants::MODE_REMAKE_215_ADDIEREN_10 ||
                          mode == GameConstants::MODE_REMAKE_216_ADDIEREN_10 ||
                          mode == GameConstants::MODE_REMAKE_217_ADDIEREN_10;
            playSound(adding ? SOUND_PLUS : SOUND_MINUS, false);
            mComplexSoundProgress = 2;
            break;
        }
        case 2:
            playSound(mComplexSoundIndex2, false);
            mComplexSoundProgress = 3;
            break;
        case 3:
            playSound(SOUND_EQUALS, false);
            mComplexSoundProgress = 4;
            break;
        case 4:
            playSound(mComplexSoundIndex3, false);
            mComplexSoundProgress = 5;
            break;
        case 5:
            mComplexSoundProgress = 0;
            notifyEngine();
            break;
        default:
            break;
    }
    // The queue is served only once no equation step remains. A queued word therefore waits until
    // a running equation's result has ended.
    if (mComplexSoundProgress != 0)
        return;
    if (mForcedSoundType == SOUND_TYPE_COMPLEX_SUCCESS) {
        // playComplexSuccessSound sees an idle channel here and starts the stored equation. The
        // queue type is cleared after it, so a request stored during that call is lost.
        playComplexSuccessSound(mComplexSoundIndex1, mComplexSoundIndex2, mComplexSoundIndex3);
        mForcedSoundType = SOUND_TYPE_NONE;
    } else if (mForcedSoundType == SOUND_TYPE_SIMPLE) {
        playSound(mSimpleSoundIndex, false);
        mForcedSoundType = SOUND_TYPE_NONE;
    }
}

void SoundManager::notifyEngine()
{
    if (mDragAndDropEngine)
        mDragAndDropEngine->onSuccessSoundFinish();
    else
        Logger::warning("sound player: no drag-and-drop game to tell that its sound ended");
}

void SoundManager::playEffect(const std::shared_ptr<Sound>& sound)
{
    // Counts every start, for checks that a screen played a given number of effects.
    ++mEffectsPlayed;
    sound->play(); // the sound keeps its playing channel; nothing to hold here
}

void SoundManager::playTrash()
{
    playEffect(mTrash);
}
void SoundManager::playBirdPoof()
{
    playEffect(mPoof);
}
void SoundManager::playExplosion()
{
    playEffect(mExplostion);
}
void SoundManager::playWhoosh()
{
    playEffect(mWhoosh);
}
void SoundManager::playClick()
{
    playEffect(mClick);
}
void SoundManager::playWon()
{
    playEffect(mWon);
}
void SoundManager::playLost()
{
    playEffect(mLost);
}
void SoundManager::playSplit()
{
    playEffect(mSplit);
}
void SoundManager::playTimeWarpEnabled()
{
    playEffect(mTimeWarpEnabled);
}
void SoundManager::playTimeWarp()
{
    playEffect(mTimeWarp);
}
void SoundManager::playEndTimeWarp()
{
    playEffect(mEndTimeWarp);
}
void SoundManager::playPong()
{
    playEffect(mPong);
}
void SoundManager::playStar()
{
    playEffect(mStar);
}

// One success sound reports at a time: a second one replaces the first,
// whose end then goes unreported.
void SoundManager::playSuccess()
{
    if (mSuccessChannel)
        mSuccessChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSuccessSoundComplete);
    mSuccessChannel = mSuccess->play();
    mSuccessChannel->addEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSuccessSoundComplete);
}

void SoundManager::onSuccessSoundComplete(Event& event)
{
    // Cleared before notifying, so a playSuccess called from the engine's handler starts on a
    // fresh channel.
    mSuccessChannel->removeEventListener(Event::SOUND_COMPLETE, this, &SoundManager::onSuccessSoundComplete);
    mSuccessChannel.reset();
    notifyEngine();
}
