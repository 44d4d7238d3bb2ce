#pragma once
// Our own sounds: the effect sounds synthesised here, the spoken words made
// with espeak-ng (a soft tone stands in when espeak-ng is missing, so the
// build never fails for it).

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>; // mono, -1 .. 1

struct SpokenWord {
    std::string stem;
    std::string german;
    std::string english;
};

// The stems of the fourteen effect sounds.
const std::vector<std::string>& effectStems();
Samples synthesiseEffect(const std::string& stem);

// The nineteen spoken words with what is said in each language.
const std::vector<SpokenWord>& spokenWords();
// Speaks text into a WAV file with espeak-ng; false when that failed.
bool speak(const std::string& espeak, const std::string& voice, const std::string& text, const std::string& wavPath);
// The stand-in for a word that could not be spoken: a short soft chime.
Samples fallbackWord(int index);

bool writeWav(const std::string& path, const Samples& s);
