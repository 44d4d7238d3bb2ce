#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct Mix_Chunk;

// The sound device, through SDL2_mixer. Closed by default: tests and the
// headless runs never open it, and sounds then play silently (their
// "soundComplete" still comes on time from the run's clock). The window
// backend opens it on a thread of its own, so that no start waits for it
// (where there is no device SDL tries every sound system in turn, which
// takes a tenth of a second); when no device exists the program goes on
// silently. Main thread only, but for the opening thread's own work.
class AudioOutput {
public:
    // Opens the device now; false, logged, when no audio device can be opened.
    static bool open();
    // Runs on the main thread; `post` hands it a function from any thread.
    using Post = std::function<void(std::function<void()>)>;
    // Opens the device on a thread of its own and returns at once; until
    // the device is ready, sounds play silently (and still complete on
    // time). Once it is, the device is taken on the main thread (through
    // `post`) and the ready listener runs there. `openDevice` stands in
    // for the opening itself (tests hold it back); it runs on that thread.
    static void openInBackground(Post post, std::function<bool()> openDevice = &AudioOutput::openDevice);
    // The opening itself, on any thread, touching nothing of the main
    // thread's: the audio subsystem, the mixer and the device; false,
    // logged and with nothing left open, when there is no device.
    static bool openDevice();
    // Whether an opening started by openInBackground has not been taken yet.
    static bool opening();
    // Runs on the main thread each time the device becomes ready; empty: none.
    static void setReadyListener(std::function<void()> listener);
    // Waits for an opening still under way, then closes everything.
    static void close();
    static bool isOpen();

    // Decodes WAV/Ogg (and what else the mixer knows) into the device's
    // format; null when closed or the data cannot be decoded (logged).
    static Mix_Chunk* decode(const std::uint8_t* bytes, std::size_t size);
    static void release(Mix_Chunk* chunk);
    static double lengthMs(const Mix_Chunk* chunk);

    // Starts the chunk on a free mixer channel (more channels are made when
    // all are busy, so any number of sounds overlap). Returns a token for
    // halt(), or 0 when it could not play.
    static std::uint64_t play(Mix_Chunk* chunk, int loops);
    // Stops the play of that token if it is still sounding.
    static void halt(std::uint64_t token);

    // An open device's thread wakes tens of times a second even to play
    // silence: after this long without a sound the device is let go (the
    // output stays open), and the next sound takes it again.
    static constexpr double SILENCE_BEFORE_RELEASE_MS = 5000;
    // Lets go of the device once no sound has sounded for that long, on a
    // clock of the caller's (the window's loop passes the game's time).
    static void releaseWhenSilent(double nowMs);
    // Whether the device is held now.
    static bool deviceHeld();

private:
    // Takes the device the opening thread opened (main thread).
    static void takeOpenedDevice();
};
