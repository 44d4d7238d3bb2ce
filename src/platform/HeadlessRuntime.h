#pragma once

#include <string>

#include "platform/Runtime.h"

// The runtime for tests and headless rendering: a virtual clock that moves
// only through advance(). RAII: installs itself as Runtime::current().
class HeadlessRuntime : public Runtime {
public:
    explicit HeadlessRuntime(int stageWidth = 1280, int stageHeight = 800);
    ~HeadlessRuntime() override;

    // Moves the clock by ms, firing due timers and frames in time order.
    void advance(double ms);
    // Advances to the next frame and runs it.
    void stepFrame();
    // Renders the stage at its size (times scale) and writes a PNG; false on
    // failure (logged).
    bool renderToPng(const std::string& path, double scale = 1.0) const;
};
