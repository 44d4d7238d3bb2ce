#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/EventDispatcher.h"

class SoundChannel;
struct Mix_Chunk;

// A sound made from encoded data in memory (WAV or Ogg Vorbis). play()
// starts it on a new channel; any number of channels overlap. Each channel
// sends "soundComplete" when the sound has played to its end, timed on the
// run's clock: with the audio device open the sound is heard, without it
// (tests, headless runs, machines without audio) it is silent and still
// completes after its length. The device is opened while the game starts:
// a sound made or played before it is ready is timed from its header and
// plays silently; once it is ready, the sounds made before are decoded one
// at a time after the first frame, so that none is decoded on the start
// path and none twice. Main thread only.
class Sound : public EventDispatcher {
public:
    explicit Sound(std::vector<std::uint8_t> bytes);
    ~Sound() override;

    // Length in milliseconds; 0 when the data could not be read (such a
    // sound completes at once).
    double length() const { return mLengthMs; }

    // Plays from startTime (ms) and then `loops` more times.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0);

    // Channels started by this sound that have not ended yet.
    std::size_t playingChannels() const { return mPlaying.size(); }
    // Whether the sound is decoded for the device (it is heard when played).
    bool decoded() const { return mChunk != nullptr; }

private:
    // The device is ready: the sounds made before it are decoded one at a
    // time after the first frame.
    static void decodeWaitingSounds();
    static void decodeOneWaiting();
    friend class SoundChannel;
    void channelEnded(SoundChannel* channel);
    Mix_Chunk* chunk();

    std::vector<std::uint8_t> mBytes;
    double mLengthMs = 0;
    Mix_Chunk* mChunk = nullptr;
    bool mDecodeTried = false;
    // Playing channels are kept here so that a caller may drop the channel a
    // play returns and still hear the whole sound.
    std::vector<std::shared_ptr<SoundChannel>> mPlaying;
};
