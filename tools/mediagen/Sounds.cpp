/*
 * Synthesises sound effects as mono float samples and writes them as 16-bit WAV files. Each effect
 * starts as a silent buffer of fixed length. Bell, glide and noise generators add into it and stop
 * at its end; normalise then scales the mix to a set peak and fades both ends. Noise comes from a
 * seeded generator, so every build yields identical sounds. Words are spoken by running an
 * external program through the shell, and fallbackWord builds a short tone for a word by its
 * index.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

constexpr double kTau = 6.283185307179586;

// Deterministic noise so that every build makes the same sounds.
struct Noise {
    // Every addNoise call makes a fresh Noise with this seed, so each burst starts with the same
    // sequence.
    std::uint32_t s = 12345;
    float next()
    {
        s = s * 1664525u + 1013904223u;
        // 24 state bits over 2^23 give [0, 2), and subtracting one gives [-1, 1).
        return (s >> 8) / float(1u << 23) - 1.0f;
    }
};

Samples silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// Adds a tone with a bell-like envelope (fast attack, exponential decay) and
// a few soft partials.
void addBell(Samples& out, double start, double freq, double dur, double amp, double decay = 6.0)
{
    size_t i0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(dur * kSampleRate);
    // Samples past the buffer end are dropped, so a tone longer than the buffer is cut.
    for (size_t i = 0; i < n && i0 + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        // A linear rise over 5 ms, then exponential decay at decay per second.
        double env = std::min(1.0, t / 0.005) * std::exp(-decay * t);
        double v = std::sin(kTau * freq * t) + 0.35 * std::sin(kTau * freq * 2 * t) * std::exp(-3 * t) +
                   0.12 * std::sin(kTau * freq * 3 * t);
        // The partial amplitudes sum to 1 + 0.35 + 0.12 = 1.47, so this keeps the tone within
        // ±amp.
        out[i0 + i] += static_cast<float>(amp * env * v / 1.47);
    }
}

// Adds a tone whose frequency glides from f0 to f1 (a "swoop").
void addGlide(Samples& out, double start, double f0, double f1, double dur, double amp, double vibrato = 0)
{
    size_t i0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(dur * kSampleRate);
    double phase = 0;
    for (size_t i = 0; i < n && i0 + i < out.size(); ++i) {
        double t = double(i) / kSampleRate, u = t / dur;
        // An exponential glide: from 400 to 1100 Hz, halfway gives 400·√2.75 ≈ 663 Hz. Vibrato
        // wobbles f by that fraction at 7 Hz.
        double f = f0 * std::pow(f1 / f0, u) * (1 + vibrato * std::sin(kTau * 7 * t));
        // Accumulating the phase keeps the wave continuous while f changes.
        phase += kTau * f / kSampleRate;
        // Fades in over 10 ms and out over the last 60 ms, reaching zero at dur.
        double env = std::min(1.0, t / 0.01) * std::min(1.0, (dur - t) / 0.06);
        out[i0 + i] += static_cast<float>(amp * env * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
}

// Adds filtered noise shaped by env(t) with a moving low-pass cutoff(t).
void addNoise(Samples& out, double start, double dur, double amp, const std::function<double(double)>& env,
              const std::function<double(double)>& cutoff, bool bandPass = false)
{
    Noise noise;
    size_t i0 = static_cast<size_t>(start * kSampleRate), n = static_cast<size_t>(dur * kSampleRate);
    double lp = 0, lp2 = 0;
    for (size_t i = 0; i < n && i0 + i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        // One-pole low-pass coefficient for the current cutoff; lp2 is a second stage fed by lp.
        double a = 1 - std::exp(-kTau * cutoff(t) / kSampleRate);
        lp += a * (noise.next() - lp);
        lp2 += a * (lp - lp2);
        // Subtracting the second stage from the first leaves a band around the cutoff, boosted
        // three times.
        double v = bandPass ? (lp - lp2) * 3 : lp2;
        out[i0 + i] += static_cast<float>(amp * env(t) * v);
    }
}

void normalise(Samples& s, double peak)
{
    float m = 0;
    for (float v : s)
        m = std::max(m, std::abs(v));
    // A silent buffer is left as it is, with no fades.
    if (m <= 0)
        return;
    for (float& v : s)
        v = static_cast<float>(v / m * peak);
    // Short fades at both ends: no clicks.
    size_t f = std::min<size_t>(s.size() / 2, 64);
    for (size_t i = 0; i < f; ++i) {
        s[i] *= float(i) / f;
        s[s.size() - 1 - i] *= float(i) / f;
    }
}

double note(int semitonesFromA4)
{
    // note(3) ≈ 523.25 Hz, note(15) ≈ 1046.5 Hz, note(-12) = 220 Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

} // namespace

const std::vector<std::string>& effectStems()
{
    // Each stem here has its own branch in synthesiseEffect.
    static const std::vector<std::string> stems = {"trash",       "poof", "explosion", "whoosh",          "click",
                                                   "won",         "lost", "split",     "timeWarpEnabled", "timeWarp",
                                                   "endTimeWarp", "pong", "star",      "success"};
    return stems;
}

// A stem without a branch gets a 0.2 s bell at 880 Hz. Every result is normalised to peak 0.7.
Samples synthesiseEffect(const std::string& stem)
{
    Samples s;
    if (stem == "click") {
        s = silence(0.06);
        addBell(s, 0, 1800, 0.06, 0.8, 90);
        addNoise(
            s, 0, 0.01, 0.5, [](double t) { return std::exp(-t * 500); }, [](double) { return 4000; });
    } else if (stem == "poof") {
        s = silence(0.3);
        addNoise(
            s, 0, 0.3, 1.0, [](double t) { return std::min(1.0, t / 0.02) * std::exp(-t * 12); },
            [](double t) { return 1800 - t * 4000; });
        addGlide(s, 0, 320, 160, 0.15, 0.25);
    } else if (stem == "explosion") {
        s = silence(0.9);
        addNoise(
            s, 0, 0.9, 1.0, [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t * 4.5); },
            [](double t) { return 900 * std::exp(-t * 2) + 150; });
        addGlide(s, 0, 90, 40, 0.5, 0.6);
    } else if (stem == "whoosh") {
        s = silence(0.4);
        addNoise(
            s, 0, 0.4, 1.0, [](double t) { return std::sin(M_PI * t / 0.4); },
            [](double t) { return 600 + 2600 * std::sin(M_PI * t / 0.4); }, true);
    } else if (stem == "won") {
        s = silence(1.5);
        const int steps[] = {-9, -5, -2, 3}; // C5 E5 G5 C6 (from A4)
        for (int i = 0; i < 4; ++i)
            addBell(s, i * 0.12, note(steps[i] + 12), 1.0, 0.6, 4);
        addBell(s, 0.5, note(3 + 12), 1.0, 0.5, 3);
        addBell(s, 0.5, note(-2 + 12), 1.0, 0.4, 3);
        addBell(s, 0.5, note(-9 + 24), 1.0, 0.3, 3);
    } else if (stem == "lost") {
        s = silence(1.1);
        const int steps[] = {-2, -5, -9}; // G5 E5 C5, soft and slow
        for (int i = 0; i < 3; ++i)
            addBell(s, i * 0.25, note(steps[i] + 12 - 12), 0.8, 0.5, 4);
    } else if (stem == "split") {
        s = silence(0.25);
        addGlide(s, 0, 400, 1100, 0.12, 0.6);
        addGlide(s, 0.08, 500, 1400, 0.14, 0.4);
    } else if (stem == "timeWarpEnabled") {
        s = silence(0.9);
        const int steps[] = {3, 7, 10, 15};
        for (int i = 0; i < 4; ++i)
            addBell(s, i * 0.08, note(steps[i] + 12), 0.6, 0.4, 6);
    } else if (stem == "timeWarp") {
        s = silence(0.8);
        addGlide(s, 0, 700, 180, 0.8, 0.6, 0.03);
        addNoise(
            s, 0, 0.8, 0.2, [](double t) { return std::sin(M_PI * t / 0.8); }, [](double) { return 900; }, true);
    } else if (stem == "endTimeWarp") {
        s = silence(0.6);
        addGlide(s, 0, 180, 700, 0.6, 0.6, 0.02);
    } else if (stem == "pong") {
        s = silence(0.2);
        addGlide(s, 0, 660, 520, 0.18, 0.7);
        addBell(s, 0, 660, 0.2, 0.4, 25);
    } else if (stem == "star") {
        s = silence(0.9);
        addBell(s, 0, note(7 + 12), 0.9, 0.5, 5);    // E6
        addBell(s, 0.1, note(14 + 12), 0.8, 0.4, 5); // B6
    } else if (stem == "success") {
        s = silence(0.6);
        addBell(s, 0, note(3 + 12), 0.5, 0.5, 7);
        addBell(s, 0.12, note(10 + 12), 0.5, 0.5, 6);
    } else if (stem == "trash") {
        s = silence(0.5);
        for (int i = 0; i < 6; ++i) {
            double t0 = i * 0.07;
            // Six bursts 70 ms apart, each 80 ms long. i is captured by value, so cutoffs rise
            // from 1500 to 3500 Hz in steps of 400.
            addNoise(
                s, t0, 0.08, 0.8, [](double t) { return std::exp(-t * 40); }, [i](double) { return 1500 + i * 400; },
                true);
        }
    } else {
        s = silence(0.2);
        addBell(s, 0, 880, 0.2, 0.5);
    }
    normalise(s, 0.7);
    return s;
}

const std::vector<SpokenWord>& spokenWords()
{
    static const std::vector<SpokenWord> words = {
        {"d1", "eins", "one"},
        {"d2", "zwei", "two"},
        {"d3", "drei", "three"},
        {"d4", "vier", "four"},
        {"d5", "fünf", "five"},
        {"d6", "sechs", "six"},
        {"d7", "sieben", "seven"},
        {"d8", "acht", "eight"},
        {"d9", "neun", "nine"},
        {"d10", "zehn", "ten"},
        {"plus", "plus", "plus"},
        {"minus", "minus", "minus"},
        {"gleich", "gleich", "equals"},
        {"gutgemacht", "gut gemacht!", "well done!"},
        {"klasse", "klasse!", "great!"},
        {"spitze", "spitze!", "excellent!"},
        {"super", "super!", "super!"},
        {"dasstimmt", "das stimmt!", "that's right!"},
        {"ganaurichtig", "ganz genau richtig!", "exactly right!"},
    };
    return words;
}

// Returns false at once for an empty program path. Otherwise it returns true only when the shell
// command exits with 0.
bool speak(const std::string& espeak, const std::string& voice, const std::string& text, const std::string& wavPath)
{
    if (espeak.empty())
        return false;
    // Slower and a little higher than the defaults: a friendly voice for
    // children. Arguments are our own constants; quote them anyway.
    std::string cmd = "\"" + espeak + "\" -v " + voice + " -s 135 -p 60 -a 170 -w \"" + wavPath + "\" \"" + text +
                      "\" >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

Samples fallbackWord(int index)
{
    Samples s = silence(0.45);
    // index % 12 picks a note in the octave from A4 upward: 3 gives about 523 Hz, and 12 wraps
    // back to 440 Hz.
    addBell(s, 0, note(index % 12), 0.45, 0.5, 6);
    normalise(s, 0.5);
    return s;
}

bool writeWav(const std::string& path, const Samples& s)
{
    std::ofstream f(path, std::ios::binary);
    if (!f)
        return false;
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSampleRate);
    // Byte rate, and below it the block align, for one 16-bit channel.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float v : s) {
        // Clamped to ±1, scaled by 32767 and rounded half away from zero: 0.5 becomes 16384.
        auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        u16(static_cast<std::uint16_t>(q));
    }
    // False if the open or any write failed.
    return static_cast<bool>(f);
}
