/*
 * Drives a Runtime on a VirtualClock whose time moves only when advance or stepFrame run the loop
 * up to a target time.
 */
#include "platform/HeadlessRuntime.h"

#include "platform/BitmapData.h"
#include "platform/Stage.h"

HeadlessRuntime::HeadlessRuntime(int stageWidth, int stageHeight)
    : Runtime(std::make_unique<VirtualClock>(), stageWidth, stageHeight)
{
}

HeadlessRuntime::~HeadlessRuntime() = default;

void HeadlessRuntime::advance(double ms)
{
    // Zero, negative or NaN ms all land here: time stays put and only tasks already posted run.
    if (!(ms > 0)) {
        drainPosted();
        return;
    }
    runUntil(nowMs() + ms);
}

void HeadlessRuntime::stepFrame()
{
    runUntil(nextFrameTimeMs());
}

bool HeadlessRuntime::renderToPng(const std::string& path, double scale) const
{
    return renderToBitmap(scale)->savePng(path);
}
