#include <chrono>
#include <cstdlib>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/AudioOutput.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"

namespace {

// A silent mono 16-bit PCM WAV of the given length.
std::vector<std::uint8_t> silentWav(int ms)
{
    const std::uint32_t rate = 8000, dataBytes = rate * 2 * std::uint32_t(ms) / 1000;
    std::vector<std::uint8_t> b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(std::uint8_t(v));
        b.push_back(std::uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

struct Completions {
    void listen(const std::shared_ptr<SoundChannel>& channel)
    {
        channel->addEventListener(Event::SOUND_COMPLETE, [this](Event& e) {
            ++count;
            lastTarget = e.target();
        });
    }
    int count = 0;
    EventDispatcher* lastTarget = nullptr;
};

} // namespace

TEST(Sound, SilentPlayCompletesAfterItsLengthOnTheVirtualClock)
{
    HeadlessRuntime runtime;
    Sound sound(silentWav(500));
    EXPECT_DOUBLE_EQ(sound.length(), 500.0);
    Completions done;
    auto channel = sound.play();
    done.listen(channel);
    runtime.advance(499);
    EXPECT_EQ(done.count, 0);
    EXPECT_TRUE(channel->playing());
    runtime.advance(1);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(done.lastTarget, channel.get());
    EXPECT_FALSE(channel->playing());
    runtime.advance(2000);
    EXPECT_EQ(done.count, 1) << "one completion per play";
}

TEST(Sound, ChannelsOverlapAStoppedOneStaysSilentAndADroppedOneStillPlays)
{
    HeadlessRuntime runtime;
    Sound sound(silentWav(300));
    Completions first, second, stopped;
    auto a = sound.play();
    first.listen(a);
    runtime.advance(100);
    auto b = sound.play();
    second.listen(b);
    auto c = sound.play();
    stopped.listen(c);
    c->stop();
    EXPECT_EQ(sound.playingChannels(), 2u);
    runtime.advance(200);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
    runtime.advance(100);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(stopped.count, 0);

    // Fire and forget: the caller keeps nothing, the sound plays on to its end.
    sound.play();
    EXPECT_EQ(sound.playingChannels(), 1u);
    runtime.advance(300);
    EXPECT_EQ(sound.playingChannels(), 0u);
}

TEST(Sound, LoopsAndStartOffsetSetTheCompletionTime)
{
    HeadlessRuntime runtime;
    Sound sound(silentWav(200));
    Completions looped, offset;
    looped.listen(sound.play(0, 2));
    offset.listen(sound.play(150));
    runtime.advance(50);
    EXPECT_EQ(offset.count, 1);
    runtime.advance(549);
    EXPECT_EQ(looped.count, 0);
    runtime.advance(1);
    EXPECT_EQ(looped.count, 1);
}

TEST(Sound, UnreadableDataIsLoggedAndCompletesAtOnce)
{
    HeadlessRuntime runtime;
    LogCapture log;
    Sound sound(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_TRUE(log.contains("no readable length"));
    Completions done;
    done.listen(sound.play());
    runtime.advance(1);
    EXPECT_EQ(done.count, 1);
}

TEST(Sound, WithAnAudioDeviceTheSoundIsDecodedAndStillCompletesOnTheClock)
{
    // SDL's dummy driver stands in for a sound card.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioOutput::open())
        GTEST_SKIP() << "SDL audio could not be opened";
    {
        HeadlessRuntime runtime;
        Sound sound(silentWav(250));
        EXPECT_NEAR(sound.length(), 250.0, 1.0);
        Completions done;
        std::vector<std::shared_ptr<SoundChannel>> channels;
        for (int i = 0; i < 40; ++i)
            channels.push_back(sound.play());
        done.listen(channels[0]);
        channels[1]->stop();
        runtime.advance(sound.length() + 1);
        EXPECT_EQ(done.count, 1);
        EXPECT_EQ(sound.playingChannels(), 0u);
    }
    AudioOutput::close();
    ::unsetenv("SDL_AUDIODRIVER");
}

// The device's thread wakes tens of times a second even in silence: after
// five seconds without a sound the device is let go, and the next sound
// takes it again, decoded in the same format.
TEST(Sound, TheDeviceIsLetGoInSilenceAndTakenAgainForTheNextSound)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioOutput::open())
        GTEST_SKIP() << "SDL audio could not be opened";
    {
        HeadlessRuntime runtime;
        Sound sound(silentWav(250));
        AudioOutput::releaseWhenSilent(0);
        AudioOutput::releaseWhenSilent(AudioOutput::SILENCE_BEFORE_RELEASE_MS - 1);
        EXPECT_TRUE(AudioOutput::deviceHeld()) << "not silent long enough";
        AudioOutput::releaseWhenSilent(AudioOutput::SILENCE_BEFORE_RELEASE_MS);
        EXPECT_FALSE(AudioOutput::deviceHeld());
        EXPECT_TRUE(AudioOutput::isOpen()) << "the output stays open";

        sound.play();
        EXPECT_TRUE(AudioOutput::deviceHeld()) << "taken again to play";
        EXPECT_NEAR(sound.length(), 250.0, 1.0);
        AudioOutput::releaseWhenSilent(10000);
        AudioOutput::releaseWhenSilent(10000 + AudioOutput::SILENCE_BEFORE_RELEASE_MS - 1);
        EXPECT_TRUE(AudioOutput::deviceHeld()) << "silence counts from the last sound";
        runtime.advance(sound.length() + 1);
    }
    AudioOutput::close();
    ::unsetenv("SDL_AUDIODRIVER");
}

namespace {

// Opens the device (SDL's dummy driver) on the opening thread once the test
// lets it, the way the window starts it.
struct HeldBackOpening {
    explicit HeldBackOpening(Runtime& runtime, bool deviceExists = true)
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioOutput::openInBackground([&runtime](std::function<void()> fn) { runtime.postFromAnyThread(fn); },
                                      [this, deviceExists] {
                                          gate.wait();
                                          return deviceExists && AudioOutput::openDevice();
                                      });
    }
    ~HeldBackOpening()
    {
        AudioOutput::close();
        ::unsetenv("SDL_AUDIODRIVER");
    }
    // Lets the opening finish and turns the main thread until it is taken.
    void finish(HeadlessRuntime& runtime)
    {
        gate.count_down();
        while (AudioOutput::opening()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runtime.advance(1);
        }
    }
    std::latch gate{1};
};

} // namespace

// The window starts the device beside the start-up: nothing waits for it,
// a sound played meanwhile completes on time (silently), and once the
// device is ready the sounds made before are decoded, one at a time after
// the first frame, and heard.
TEST(Sound, SoundsMadeAndPlayedBeforeTheDeviceIsReadyBehaveAndAreDecodedOnceItIs)
{
    HeadlessRuntime runtime;
    Sound early(silentWav(200)), other(silentWav(300));
    HeldBackOpening opening(runtime);
    ASSERT_TRUE(AudioOutput::opening()) << "the opening is under way, and nothing waited for it";
    EXPECT_FALSE(AudioOutput::isOpen());
    Completions done;
    done.listen(early.play());
    runtime.advance(200);
    EXPECT_EQ(done.count, 1) << "completes on time without the device";
    EXPECT_FALSE(early.decoded());

    opening.finish(runtime);
    if (!AudioOutput::isOpen())
        GTEST_SKIP() << "SDL audio could not be opened";
    runtime.advance(100);
    EXPECT_TRUE(early.decoded());
    EXPECT_TRUE(other.decoded());
    EXPECT_DOUBLE_EQ(other.length(), 300.0) << "the length read before stays";
    done.listen(other.play());
    EXPECT_TRUE(AudioOutput::deviceHeld());
    runtime.advance(300);
    EXPECT_EQ(done.count, 2);
}

// A machine without a device, and a program that ends while the device is
// still being opened: the sounds stay silent and on time, and closing waits
// for the opening thread and leaves nothing open.
TEST(Sound, WithoutADeviceOrWhenClosedWhileOpeningNothingIsLeftOpen)
{
    HeadlessRuntime runtime;
    Sound sound(silentWav(100));
    {
        HeldBackOpening opening(runtime, false);
        opening.finish(runtime);
        EXPECT_FALSE(AudioOutput::isOpen());
        Completions done;
        done.listen(sound.play());
        runtime.advance(100);
        EXPECT_EQ(done.count, 1);
        EXPECT_FALSE(sound.decoded());
    }
    {
        HeldBackOpening opening(runtime);
        opening.gate.count_down();
        AudioOutput::close();
        EXPECT_FALSE(AudioOutput::opening());
        EXPECT_FALSE(AudioOutput::isOpen());
        EXPECT_FALSE(AudioOutput::deviceHeld());
    }
    runtime.advance(10); // the opening thread's late word finds nothing to take
    EXPECT_FALSE(AudioOutput::isOpen());
}
