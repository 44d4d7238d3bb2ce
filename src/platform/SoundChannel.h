#pragma once

#include <cstdint>
#include <memory>

#include "platform/EventDispatcher.h"

class Sound;
class Timer;
class TimerEvent;

// One play of a Sound. "soundComplete" comes once, when the play reaches its
// end; stop() ends it early without that event.
class SoundChannel : public EventDispatcher {
public:
    ~SoundChannel() override;

    void stop();
    bool playing() const { return mPlaying; }
    // Milliseconds played so far in the current pass.
    double position() const;

private:
    friend class Sound;
    SoundChannel(Sound* sound, double startMs, double passMs, double totalMs, std::uint64_t audioToken);
    void begin();
    void onEnd(TimerEvent& event);
    void finish();

    Sound* mSound;
    double mStartOffsetMs;
    double mPassMs;
    double mTotalMs;
    double mStartedAtMs = 0;
    std::uint64_t mAudioToken;
    bool mPlaying = false;
    std::shared_ptr<Timer> mTimer;
};
