#pragma once
// The sound player. Effect sounds are fire-and-forget; the spoken words of
// the drag-and-drop game play one at a time with a one-slot queue, chain a
// spoken equation word by word (first number, plus or minus, second number,
// equals, result), and report the end of a praise phrase, of an equation and
// of the success sound to the drag-and-drop game. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class Event;
class IDragAndDropEngine;
class Sound;
class SoundChannel;

class SoundManager {
public:
    static constexpr int SOUND_MINUS = 0; // spoken index of the word minus; 1 .. 10 are the numbers
    static constexpr int SOUND_PLUS = 11;
    static constexpr int SOUND_EQUALS = 12;
    static constexpr int SOUND_SUCCESS1 = 13; // the six praise phrases: 13 .. 18
    static constexpr int SOUND_SUCCESS2 = 14;
    static constexpr int SOUND_SUCCESS3 = 15;
    static constexpr int SOUND_SUCCESS4 = 16;
    static constexpr int SOUND_SUCCESS5 = 17;
    static constexpr int SOUND_SUCCESS6 = 18;
    static constexpr int SOUND_TYPE_NONE = 0;            // queued request: none
    static constexpr int SOUND_TYPE_SIMPLE = 1;          // queued request: one spoken sound
    static constexpr int SOUND_TYPE_COMPLEX_SUCCESS = 2; // queued request: a spoken equation

    // Makes the fourteen effect sounds and, when the drag-and-drop mode is on
    // with German or English, the nineteen spoken sounds of that language.
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void playRandomSuccessSound();
    void resetSoundManager();
    void stopSound();
    void playSound(int sndIndex, bool force = false);
    void playComplexSuccessSound(int sndIndex1, int sndIndex2, int sndIndex3);

    void playTrash();
    void playBirdPoof();
    void playExplosion();
    void playWhoosh();
    void playClick();
    void playWon();
    void playLost();
    void playSplit();
    void playTimeWarpEnabled();
    void playTimeWarp();
    void playEndTimeWarp();
    void playPong();
    void playSuccess();
    void playStar();

    // The drag-and-drop game engine that hears about ended praise, equations
    // and success sounds (null: nobody, the notice is dropped).
    void setDragAndDropEngine(IDragAndDropEngine* engine) { mDragAndDropEngine = engine; }
    IDragAndDropEngine* dragAndDropEngine() const { return mDragAndDropEngine; }
    // The uniform [0, 1) source of the praise choice (tests seed their own).
    void setRandomSource(std::function<double()> random) { mRandom = std::move(random); }

    // Read-only views of the spoken-sound state, for the game and its checks.
    bool isSoundPlaying() const { return mIsSoundPlaying; }
    int complexSoundProgress() const { return mComplexSoundProgress; }
    int forcedSoundType() const { return mForcedSoundType; }
    int indexOfPlayingSound() const { return mIndexOfPlayingSound; }
    bool hasSpokenSounds() const { return !mSoundArray.empty(); }
    // Effect sounds started so far (clicks, whooshes, ...), for checks that a
    // screen plays exactly one click when it is left.
    std::size_t effectsPlayed() const { return mEffectsPlayed; }
    // The praise history: the last choice first.
    int lastSuccessSound(int k) const
    {
        return k == 1 ? mLastSuccessSound1 : k == 2 ? mLastSuccessSound2 : mLastSuccessSound3;
    }

private:
    void onSoundComplete(Event& event);
    void onSuccessSoundComplete(Event& event);
    void startSpoken(int sndIndex);
    void notifyEngine();
    void playEffect(const std::shared_ptr<Sound>& sound);

    int mComplexSoundIndex1 = 0;   // spoken index of the equation's first number
    int mComplexSoundIndex2 = 0;   // spoken index of its second number
    int mComplexSoundIndex3 = 0;   // spoken index of its result
    int mComplexSoundProgress = 0; // equation step: 0 none, 1 first number .. 5 result playing
    int mSimpleSoundIndex = 0;     // spoken index of a queued single word
    int mForcedSoundType = SOUND_TYPE_NONE;
    bool mIsSoundPlaying = false;
    int mIndexOfPlayingSound = 0; // spoken index last started by playSound
    int mLastSuccessSound1 = 0;   // praise history: last choice
    int mLastSuccessSound2 = 0;   // the choice before
    int mLastSuccessSound3 = 0;   // the choice before that

    std::shared_ptr<Sound> mTrash, mPoof, mExplostion, mWhoosh, mClick, mWon, mLost, mSplit, mTimeWarpEnabled,
        mTimeWarp, mEndTimeWarp, mPong, mStar, mSuccess;
    std::vector<std::shared_ptr<Sound>> mSoundArray; // the 19 spoken sounds by index; empty when none are made
    std::shared_ptr<SoundChannel> mSoundChannel;     // channel of the last spoken sound
    std::shared_ptr<SoundChannel> mSuccessChannel;   // channel of the success sound while it plays
    std::shared_ptr<Sound> mSilence;                 // stands in for a spoken sound that does not exist

    std::size_t mEffectsPlayed = 0;
    IDragAndDropEngine* mDragAndDropEngine = nullptr;
    std::function<double()> mRandom;
};
