#include "platform/Sound.h"

#include <algorithm>
#include <deque>

#include "platform/AudioOutput.h"
#include "platform/Logger.h"
#include "platform/Runtime.h"
#include "platform/SoundChannel.h"
#include "platform/SoundFormat.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

namespace {

// Sounds made while the device was not ready, oldest first.
std::deque<Sound*>& waiting()
{
    static std::deque<Sound*> sounds;
    return sounds;
}

// One waiting sound is decoded per tick, from the game's second frame on:
// the first picture does not wait for them, and a tap meanwhile waits for
// one sound at most (a sound played before its turn is decoded then).
constexpr double DECODE_EVERY_MS = 20;

std::shared_ptr<Timer>& pacer()
{
    static std::shared_ptr<Timer> timer;
    return timer;
}

} // namespace

void Sound::decodeWaitingSounds()
{
    if (waiting().empty() || !Runtime::currentOrNull())
        return;
    std::shared_ptr<Timer>& timer = pacer();
    if (!timer) {
        timer = std::make_shared<Timer>(DECODE_EVERY_MS, 0);
        timer->addEventListener(TimerEvent::TIMER, [](Event&) { decodeOneWaiting(); });
    }
    // Started afresh on the run's own clock (a test's runtime may be new).
    timer->stop();
    timer->start();
}

void Sound::decodeOneWaiting()
{
    auto& sounds = waiting();
    if (!sounds.empty() && AudioOutput::isOpen() && Runtime::current().frameCount() >= 2) {
        Sound* sound = sounds.front();
        sounds.pop_front();
        sound->chunk();
    }
    if (sounds.empty() || !AudioOutput::isOpen())
        pacer()->stop();
}

Sound::Sound(std::vector<std::uint8_t> bytes) : mBytes(std::move(bytes))
{
    mLengthMs = SoundFormat::durationMs(mBytes.data(), mBytes.size());
    if (!AudioOutput::isOpen()) {
        // Timed from its header until the device is there to decode it.
        static const bool listening = [] {
            AudioOutput::setReadyListener(&Sound::decodeWaitingSounds);
            return true;
        }();
        (void)listening;
        if (!mBytes.empty())
            waiting().push_back(this);
    } else {
        double decoded = AudioOutput::lengthMs(chunk());
        if (decoded >= 0)
            mLengthMs = decoded;
    }
    if (mLengthMs < 0) {
        Logger::warning("sound data of " + std::to_string(mBytes.size()) +
                        " bytes has no readable length; it completes at once");
        mLengthMs = 0;
    }
}

Sound::~Sound()
{
    std::erase(waiting(), this);
    // Channels still playing end silently with their sound.
    auto playing = std::move(mPlaying);
    for (auto& channel : playing)
        channel->stop();
    AudioOutput::release(mChunk);
}

Mix_Chunk* Sound::chunk()
{
    if (!mDecodeTried && AudioOutput::isOpen()) {
        mDecodeTried = true;
        mChunk = AudioOutput::decode(mBytes.data(), mBytes.size());
    }
    return mChunk;
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops)
{
    double start = std::clamp(startTime, 0.0, mLengthMs);
    loops = std::max(loops, 0);
    double total = (mLengthMs - start) + mLengthMs * loops;
    // The device plays whole passes; a start offset is honoured in timing only.
    std::uint64_t token = AudioOutput::play(chunk(), loops);
    std::shared_ptr<SoundChannel> channel(new SoundChannel(this, start, mLengthMs, total, token));
    mPlaying.push_back(channel);
    channel->begin();
    return channel;
}

void Sound::channelEnded(SoundChannel* channel)
{
    auto it = std::find_if(mPlaying.begin(), mPlaying.end(), [channel](auto& c) { return c.get() == channel; });
    if (it != mPlaying.end()) {
        auto keep = *it;
        mPlaying.erase(it);
    }
}
