#pragma once

#include "platform/Sprite.h"

#include <cstdint>
#include <limits>
#include <memory>

class Event;
class TextField;

// The debug statistics overlay of development builds: one red line with the
// frames drawn since the last refresh and the process's private memory in
// MiB, now and at most so far ("61 45.3/47.1"), refreshed about once a
// second. It counts frames only while it is on the stage. The level screen
// creates it at start-up when AppSettings::SHOW_DEBUG_STATS is set.
class MyStats : public Sprite {
public:
    static constexpr const char* NAME = "debugStats"; // its display-object name

    MyStats();
    ~MyStats() override;

    void updateCoordinates(double x, double y);

    std::uint32_t timer = 0;     // run time in ms at the current frame
    std::uint32_t fps = 0;       // frames counted since the last refresh
    std::uint32_t timerPrev = 0; // run time in ms at the last refresh
    std::shared_ptr<TextField> statsText;
    double mem = std::numeric_limits<double>::quiet_NaN(); // MiB at the last refresh, one decimal
    double memMax = 0;                                     // the largest mem so far

private:
    void init(Event& event);
    void update(Event& event);
    void leaveStage(Event& event);
};
