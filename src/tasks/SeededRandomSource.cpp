#include "tasks/SeededRandomSource.h"

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : mEngine(seed)
{
}

double SeededRandomSource::next()
{
    // The top 53 bits as a fraction: exactly uniform on the doubles k / 2^53,
    // never 1 (std::generate_canonical may round up to 1).
    return static_cast<double>(mEngine() >> 11) * 0x1.0p-53;
}
