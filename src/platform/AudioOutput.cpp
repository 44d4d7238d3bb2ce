#include "platform/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Logger.h"

namespace {

bool gOpen = false;
// The thread opening the device in the background, and what it found; the
// result is read once the thread has been joined.
std::thread gOpener;
std::atomic<bool> gOpenerSucceeded = false;
std::function<void()> gReadyListener;
// Whether the mixer holds the device now (it lets go of it in silence);
// whether a sound started since the last look, and when one was last seen.
bool gDeviceHeld = false;
bool gSoundSinceCheck = false;
double gLastSoundMs = 0;
bool gHoldFailureSaid = false;
// The token of the play each mixer channel was last given.
std::vector<std::uint64_t> gChannelTokens;
std::uint64_t gNextToken = 1;

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;
constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;

// The mixer's device, with as many channels as before.
bool holdDevice()
{
    if (gDeviceHeld)
        return true;
    if (Mix_OpenAudio(kFrequency, kFormat, kChannels, kChunkFrames) != 0) {
        if (!gHoldFailureSaid)
            Logger::warning(std::string("no audio device: ") + Mix_GetError() + "; sounds play silently");
        gHoldFailureSaid = true;
        return false;
    }
    gHoldFailureSaid = false;
    const int channels = gChannelTokens.empty() ? kInitialChannels : int(gChannelTokens.size());
    gChannelTokens.assign(std::size_t(Mix_AllocateChannels(channels)), 0);
    gDeviceHeld = true;
    gSoundSinceCheck = true;
    return true;
}

} // namespace

bool AudioOutput::open()
{
    if (gOpen)
        return true;
    if (gOpener.joinable()) {
        gOpener.join();
        takeOpenedDevice();
        return gOpen;
    }
    if (!openDevice())
        return false;
    gOpenerSucceeded = true;
    takeOpenedDevice();
    return true;
}

bool AudioOutput::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Logger::warning(std::string("no audio: ") + SDL_GetError() + "; sounds play silently");
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, kFormat, kChannels, kChunkFrames) != 0) {
        Logger::warning(std::string("no audio device: ") + Mix_GetError() + "; sounds play silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kInitialChannels);
    return true;
}

void AudioOutput::openInBackground(Post post, std::function<bool()> openDevice)
{
    if (gOpen || gOpener.joinable())
        return;
    gOpenerSucceeded = false;
    gOpener = std::thread([post = std::move(post), openDevice = std::move(openDevice)] {
        gOpenerSucceeded = openDevice();
        // SDL keeps per-thread data (its error text) that only its own
        // threads give back by themselves.
        SDL_TLSCleanup();
        post([] {
            if (gOpener.joinable()) {
                gOpener.join();
                takeOpenedDevice();
            }
        });
    });
}

bool AudioOutput::opening()
{
    return gOpener.joinable();
}

void AudioOutput::setReadyListener(std::function<void()> listener)
{
    gReadyListener = std::move(listener);
}

void AudioOutput::takeOpenedDevice()
{
    if (!gOpenerSucceeded.exchange(false))
        return;
    gChannelTokens.assign(std::size_t(Mix_AllocateChannels(-1)), 0);
    gHoldFailureSaid = false;
    gDeviceHeld = true;
    gSoundSinceCheck = true;
    gOpen = true;
    // The listener may outlive nothing it needs: it is a copy.
    if (auto listener = gReadyListener)
        listener();
}

void AudioOutput::close()
{
    // A device still being opened is waited for and closed with the rest.
    if (gOpener.joinable()) {
        gOpener.join();
        auto listener = std::exchange(gReadyListener, {});
        takeOpenedDevice();
        gReadyListener = std::move(listener);
    }
    if (!gOpen)
        return;
    if (gDeviceHeld) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        gDeviceHeld = false;
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gChannelTokens.clear();
    gOpen = false;
}

bool AudioOutput::isOpen()
{
    return gOpen;
}

Mix_Chunk* AudioOutput::decode(const std::uint8_t* bytes, std::size_t size)
{
    if (!gOpen || !bytes || size == 0 || !holdDevice())
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes, int(size)), 1);
    if (!chunk)
        Logger::warning(std::string("sound data not decoded: ") + Mix_GetError() + "; it plays silently");
    return chunk;
}

void AudioOutput::release(Mix_Chunk* chunk)
{
    if (!chunk)
        return;
    if (gDeviceHeld) {
        // A chunk must not be freed while a channel still plays it.
        for (int channel = 0; channel < int(gChannelTokens.size()); ++channel)
            if (Mix_GetChunk(channel) == chunk && Mix_Playing(channel))
                Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(chunk);
}

double AudioOutput::lengthMs(const Mix_Chunk* chunk)
{
    // Chunks are decoded into the device's format, which the device keeps
    // when it is held again.
    static int frequency = 0, channels = 0;
    static Uint16 format = 0;
    if (gDeviceHeld && !Mix_QuerySpec(&frequency, &format, &channels))
        frequency = 0;
    if (!chunk || frequency <= 0 || channels <= 0)
        return -1;
    int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame <= 0)
        return -1;
    return 1000.0 * double(chunk->alen) / double(bytesPerFrame) / double(frequency);
}

std::uint64_t AudioOutput::play(Mix_Chunk* chunk, int loops)
{
    if (!gOpen || !chunk || !holdDevice())
        return 0;
    gSoundSinceCheck = true;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 && int(gChannelTokens.size()) < kMaxChannels) {
        int count = Mix_AllocateChannels(int(gChannelTokens.size()) * 2);
        gChannelTokens.resize(std::size_t(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0 || channel >= int(gChannelTokens.size())) {
        Logger::warning(std::string("sound not played: ") + Mix_GetError());
        return 0;
    }
    std::uint64_t token = gNextToken++;
    gChannelTokens[std::size_t(channel)] = token;
    return (token << 16) | std::uint64_t(channel);
}

void AudioOutput::halt(std::uint64_t token)
{
    if (!gDeviceHeld || token == 0)
        return;
    std::size_t channel = std::size_t(token & 0xFFFF);
    if (channel < gChannelTokens.size() && gChannelTokens[channel] == (token >> 16))
        Mix_HaltChannel(int(channel));
}

void AudioOutput::releaseWhenSilent(double nowMs)
{
    if (!gDeviceHeld)
        return;
    if (gSoundSinceCheck || Mix_Playing(-1) > 0) {
        gSoundSinceCheck = false;
        gLastSoundMs = nowMs;
        return;
    }
    if (nowMs - gLastSoundMs < SILENCE_BEFORE_RELEASE_MS)
        return;
    Mix_CloseAudio();
    gDeviceHeld = false;
}

bool AudioOutput::deviceHeld()
{
    return gDeviceHeld;
}
