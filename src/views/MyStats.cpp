#include "views/MyStats.h"

#include "platform/Event.h"
#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "views/ScreenParts.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::uint32_t REFRESH_MS = 1000; // the text is rebuilt a little more often than this
constexpr double MIB_PER_BYTE = 9.54e-7;
constexpr double TEXT_SIZE = 15;
constexpr std::uint32_t TEXT_COLOR = 0xCC0000;

// Rounded to one decimal as the text shows it.
double toOneDecimal(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return std::strtod(text, nullptr);
}

// The shortest decimal form that reads back as the same number ("45.3", "45").
std::string shortest(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

MyStats::MyStats()
{
    setName(NAME);
    statsText = std::make_shared<TextField>();
    ScreenParts::styleText(*statsText, AppSettings::mTextFormat, TEXT_SIZE, TEXT_COLOR, "left", "");
    addEventListener(Event::ADDED_TO_STAGE, this, &MyStats::init);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &MyStats::leaveStage);
}

MyStats::~MyStats() = default;

void MyStats::init(Event&)
{
    addChild(statsText);
    addEventListener(Event::ENTER_FRAME, this, &MyStats::update);
}

// Off the stage nothing is drawn, so no frame is counted.
void MyStats::leaveStage(Event&)
{
    removeEventListener(Event::ENTER_FRAME, this, &MyStats::update);
}

// Every frame costs a clock read, a comparison and an increment; the
// memory is asked for and the text rebuilt once a second.
void MyStats::update(Event&)
{
    timer = static_cast<std::uint32_t>(getTimer());
    if (timer > timerPrev + REFRESH_MS) {
        timerPrev = timer;
        mem = toOneDecimal(System::privateMemory() * MIB_PER_BYTE);
        if (mem > memMax)
            memMax = mem;
        statsText->setText(std::to_string(fps) + " " + shortest(mem) + "/" + shortest(memMax));
        fps = 0;
    }
    ++fps;
}

void MyStats::updateCoordinates(double x, double y)
{
    setX(x);
    setY(y);
}
