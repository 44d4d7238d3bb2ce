#pragma once
// An embedded sound of the catalogue. Making it gives a new Sound whose every
// play() starts the recording from its beginning on a new channel.

#include <memory>
#include <string_view>

class Sound;

class SoundClass {
public:
    constexpr explicit SoundClass(const char* file) : mFile(file) {}

    std::string_view file() const { return mFile; }

    std::shared_ptr<Sound> make() const;
    std::shared_ptr<Sound> operator()() const { return make(); }

private:
    const char* mFile;
};
