#pragma once

#include <chrono>

// The one clock of a run, in milliseconds since the runtime started.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    // Only virtual clocks move on request; a real clock ignores it.
    virtual void advanceTo(double ms) {}
    virtual bool isVirtual() const { return false; }
};

// Time moves only when the runtime is told to (tests, headless rendering).
class VirtualClock : public Clock {
public:
    double nowMs() const override { return mNow; }
    void advanceTo(double ms) override
    {
        if (ms > mNow)
            mNow = ms;
    }
    bool isVirtual() const override { return true; }

private:
    double mNow = 0;
};

// The machine's monotonic clock.
class RealClock : public Clock {
public:
    RealClock() : mStart(std::chrono::steady_clock::now()) {}
    double nowMs() const override
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count();
    }

private:
    std::chrono::steady_clock::time_point mStart;
};
