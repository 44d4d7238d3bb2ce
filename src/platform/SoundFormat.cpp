/*
 * Finds the playing time of WAV or Ogg Vorbis data from headers alone: durationMs checks the magic
 * bytes and hands the data to a reader for that format. Each reader returns milliseconds, or -1 on
 * anything it cannot read. WAV time is the data size over the fmt chunk's byte rate; Ogg time is
 * the last page's granule position over the identification header's sample rate.
 */
#include "platform/SoundFormat.h"

#include <cstring>

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    // p[3] is widened first so the shift into bit 31 stays unsigned.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint64_t le64(const std::uint8_t* p)
{
    return le32(p) | (std::uint64_t(le32(p + 4)) << 32);
}

} // namespace

double SoundFormat::durationMs(const std::uint8_t* bytes, std::size_t size)
{
    // Twelve bytes cover "RIFF", its size field and "WAVE"; anything shorter is unreadable.
    if (!bytes || size < 12)
        return -1;
    if (std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0)
        return wavDurationMs(bytes, size);
    if (std::memcmp(bytes, "OggS", 4) == 0)
        return oggVorbisDurationMs(bytes, size);
    return -1;
}

double SoundFormat::wavDurationMs(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // Each chunk is an 8-byte header (four-letter id, little-endian size) followed by its body.
    while (at + 8 <= size) {
        std::uint32_t chunkSize = le32(bytes + at + 4);
        const std::uint8_t* body = bytes + at + 8;
        std::size_t available = size - (at + 8);
        // The byte rate sits 8 bytes into the fmt body.
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && chunkSize >= 16 && available >= 16)
            byteRate = le32(body + 8);
        if (std::memcmp(bytes + at, "data", 4) == 0) {
            // A data chunk met before any usable fmt chunk gives -1.
            if (byteRate == 0)
                return -1;
            // A data size beyond the end (streamed or cut files) counts what is there.
            std::size_t dataBytes = chunkSize < available ? chunkSize : available;
            // For example, 88200 data bytes at a byte rate of 44100 give 2000 ms.
            return 1000.0 * double(dataBytes) / double(byteRate);
        }
        if (chunkSize > available)
            return -1;
        // Chunk bodies are padded to an even size, so an odd size skips one more byte.
        at += 8 + chunkSize + (chunkSize & 1);
    }
    return -1;
}

double SoundFormat::oggVorbisDurationMs(const std::uint8_t* bytes, std::size_t size)
{
    // First page: header of 27 bytes, the segment table, then the Vorbis
    // identification packet ("\x01vorbis", version, channels, sample rate).
    if (size < 28)
        return -1;
    // Byte 26 of the page header is the segment count; the first packet starts after that many
    // table bytes.
    std::size_t segments = bytes[26];
    std::size_t packet = 27 + segments;
    if (packet + 16 > size || bytes[packet] != 1 || std::memcmp(bytes + packet + 1, "vorbis", 6) != 0)
        return -1;
    std::uint32_t rate = le32(bytes + packet + 12);
    if (rate == 0)
        return -1;
    // The last page's granule position is the number of samples.
    for (std::size_t at = size - 27 + 1; at-- > 0;) {
        // The scan runs backward from the last offset where a 27-byte page header fits, so the
        // first match is the last page.
        if (std::memcmp(bytes + at, "OggS", 4) == 0) {
            std::uint64_t granule = le64(bytes + at + 6);
            // An all-ones granule means no packet ends on that page, so the length is unreadable.
            if (granule == ~std::uint64_t(0))
                return -1;
            // For example, a granule of 441000 at 44100 Hz gives 10000 ms.
            return 1000.0 * double(granule) / double(rate);
        }
    }
    return -1;
}
