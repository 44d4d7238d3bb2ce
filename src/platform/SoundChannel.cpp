#include "platform/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioOutput.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

SoundChannel::SoundChannel(Sound* sound, double startMs, double passMs, double totalMs, std::uint64_t audioToken)
    : mSound(sound), mStartOffsetMs(startMs), mPassMs(passMs), mTotalMs(totalMs), mAudioToken(audioToken)
{
}

SoundChannel::~SoundChannel()
{
    if (mTimer)
        mTimer->removeEventListener(TimerEvent::TIMER_COMPLETE, this, &SoundChannel::onEnd);
}

void SoundChannel::begin()
{
    mPlaying = true;
    mStartedAtMs = Runtime::current().nowMs();
    // The run's clock decides when the sound has ended, heard or not, so game
    // logic waiting for the end behaves the same with and without audio.
    mTimer = std::make_shared<Timer>(std::max(mTotalMs, 1.0), 1);
    mTimer->addEventListener(TimerEvent::TIMER_COMPLETE, this, &SoundChannel::onEnd);
    mTimer->start();
}

void SoundChannel::onEnd(TimerEvent&)
{
    if (!mPlaying)
        return;
    // The sound's list may hold the last reference: keep this alive.
    auto self = shared_from_this();
    finish();
    Event complete(Event::SOUND_COMPLETE);
    dispatchEvent(complete);
}

void SoundChannel::stop()
{
    if (!mPlaying)
        return;
    auto self = shared_from_this();
    AudioOutput::halt(mAudioToken);
    finish();
}

void SoundChannel::finish()
{
    mPlaying = false;
    if (mTimer)
        mTimer->stop();
    if (mSound) {
        Sound* sound = mSound;
        mSound = nullptr;
        sound->channelEnded(this);
    }
}

double SoundChannel::position() const
{
    if (!mPlaying || mPassMs <= 0)
        return 0;
    double elapsed = mStartOffsetMs + (Runtime::current().nowMs() - mStartedAtMs);
    return elapsed - mPassMs * std::floor(elapsed / mPassMs);
}
