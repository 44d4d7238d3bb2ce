#pragma once

#include <cstddef>
#include <cstdint>

// Reads the length of encoded sound data from its headers, without decoding:
// RIFF WAVE (any PCM or compressed format with a byte rate) and Ogg Vorbis.
class SoundFormat {
public:
    // Milliseconds, or -1 when the data is of neither format or damaged.
    static double durationMs(const std::uint8_t* bytes, std::size_t size);

private:
    static double wavDurationMs(const std::uint8_t* bytes, std::size_t size);
    static double oggVorbisDurationMs(const std::uint8_t* bytes, std::size_t size);
};
