/*
 * Builds small WAV and Ogg Vorbis byte streams by hand and checks that SoundFormat::durationMs
 * reads their length in milliseconds from the headers. It should return -1 for data it cannot
 * read. A truncated WAV must never report more than the whole sound lasts.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SoundFormat.h"

namespace {

// Writes little-endian, low byte first, as RIFF and Ogg headers store integers.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// Copies exactly four characters with no terminator.
void putTag(std::vector<std::uint8_t>& b, const char* tag)
{
    b.insert(b.end(), tag, tag + 4);
}

// A PCM WAV of the given number of frames, with an extra chunk before "data".
std::vector<std::uint8_t> wav(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames,
                              std::uint32_t declaredDataBytes = 0)
{
    // Samples are 16-bit, so 2 bytes per channel per frame; for example, 11025 mono frames give
    // 22050 bytes.
    std::uint32_t dataBytes = frames * channels * 2;
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    // The RIFF size is left at 0, so the reader must not rely on it.
    put32(b, 0);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * 2);
    put16(b, std::uint16_t(channels * 2));
    put16(b, 16);
    // The chunk declares 3 bytes but 4 follow, because RIFF pads odd-sized chunks to an even
    // length; a reader that skips the pad lands exactly on "data".
    putTag(b, "LIST");
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    putTag(b, "data");
    // A non-zero declaredDataBytes lets a case claim more data than actually follows.
    put32(b, declaredDataBytes ? declaredDataBytes : dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// An Ogg Vorbis stream reduced to what the length needs: the first page with
// the identification packet and a last page carrying the sample count.
std::vector<std::uint8_t> ogg(std::uint32_t rate, std::uint64_t samples)
{
    std::vector<std::uint8_t> b;
    // Each page has version 0, type 0, a 64-bit granule position written low half first, serial 1,
    // sequence 0, checksum 0 and one lacing segment, so each packet must stay under 256 bytes.
    auto page = [&](std::uint64_t granule, const std::vector<std::uint8_t>& packet) {
        putTag(b, "OggS");
        b.push_back(0);
        b.push_back(0);
        put32(b, std::uint32_t(granule));
        put32(b, std::uint32_t(granule >> 32));
        put32(b, 1);
        put32(b, 0);
        put32(b, 0);
        b.push_back(1);
        b.push_back(std::uint8_t(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    std::vector<std::uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    put32(id, rate);
    id.resize(30, 0);
    page(0, id);
    // The last page's granule is the total sample count: 72000 samples at 48000 Hz is 1.5 s, or
    // 1500 ms.
    page(samples, std::vector<std::uint8_t>(40, 7));
    return b;
}

} // namespace

TEST(SoundFormat, LengthFromHeaders)
{
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        double expectedMs;
    };
    // For example, 11025 frames at 22050 Hz give 500 ms. The cut-short WAV claims a million bytes
    // but holds 800 frames at 8000 Hz, which is 100 ms.
    const Case cases[] = {
        {"mono WAV", wav(22050, 1, 11025), 500.0},
        {"stereo WAV", wav(44100, 2, 44100), 1000.0},
        {"WAV cut short counts what is there", wav(8000, 1, 800, 1000000), 100.0},
        {"Ogg Vorbis", ogg(48000, 72000), 1500.0},
        {"MP3 or other data", std::vector<std::uint8_t>{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"empty", {}, -1},
        {"RIFF without chunks", std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SoundFormat::durationMs(c.bytes.data(), c.bytes.size()), c.expectedMs) << c.label;
}

TEST(SoundFormat, DamagedWavNeverReadsPastTheEnd)
{
    auto bytes = wav(22050, 1, 100);
    // The header up to the sample data is 56 bytes, so these cuts cover every header boundary and
    // the first few data bytes.
    for (std::size_t cut = 0; cut < 60; ++cut) {
        std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
        double ms = SoundFormat::durationMs(truncated.data(), truncated.size());
        // 100 frames at 22050 Hz last about 4.54 ms, the full sound's length.
        EXPECT_LE(ms, 100.0 / 22.05 + 1e-9) << cut;
    }
}
