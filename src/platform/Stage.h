#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/DisplayObjectContainer.h"

class Runtime;

// The root of the display list, owned by the Runtime (Runtime::stage()).
// stageWidth/stageHeight are the drawable size of the window (set by the
// backend, which dispatches "resize" on change). The stage is drawn in
// stage pixels 1:1: scaleMode and align are stored for the program (it uses
// "noScale" and "TL", i.e. it scales its own content).
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(Runtime& runtime, int width, int height);
    ~Stage() override;

    int stageWidth() const { return mWidth; }
    int stageHeight() const { return mHeight; }
    // The screen's size (the backend's monitor or the headless size).
    int fullScreenWidth() const { return mFullScreenWidth; }
    int fullScreenHeight() const { return mFullScreenHeight; }
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t rgb);
    const std::string& scaleMode() const { return mScaleMode; }
    void setScaleMode(const std::string& v) { mScaleMode = v; }
    const std::string& align() const { return mAlign; }
    void setAlign(const std::string& v) { mAlign = v; }
    double frameRate() const { return mFrameRate; }
    // Clamped to 0.01 .. 1000.
    void setFrameRate(double fps);
    // The object that receives key events first (null: the stage).
    InteractiveObject* focus() const;
    void setFocus(const std::shared_ptr<InteractiveObject>& f);
    const std::string& quality() const { return mQuality; }
    void setQuality(const std::string& q) { mQuality = q; }

    Runtime& runtime() const { return mRuntime; }

    // For backends: a new drawable size (dispatches "resize" when it changed).
    void setStageSize(int width, int height);
    void setFullScreenSize(int width, int height);

    bool hitTestLocal(double lx, double ly, bool shapeFlag, bool onlyVisible) const override;

private:
    Runtime& mRuntime;
    int mWidth;
    int mHeight;
    int mFullScreenWidth;
    int mFullScreenHeight;
    std::uint32_t mColor = 0xFFFFFF;
    std::string mScaleMode = "showAll";
    std::string mAlign = "";
    std::string mQuality = "high";
    double mFrameRate = 60;
    std::weak_ptr<InteractiveObject> mFocus;
};
