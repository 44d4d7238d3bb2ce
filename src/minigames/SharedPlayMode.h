#pragma once

#include "views/IPlayMode.h"

#include <memory>

// Hands a play mode that lives in a std::shared_ptr (a game view that is its
// own display object) to the game view, which keeps modes as unique
// pointers. Every call goes straight to the mode.
class SharedPlayMode : public IPlayMode {
public:
    explicit SharedPlayMode(std::shared_ptr<IPlayMode> mode) : mMode(std::move(mode)) {}

    std::shared_ptr<DisplayObject> view() override { return mMode->view(); }
    void setupSling() override { mMode->setupSling(); }
    void startLevel() override { mMode->startLevel(); }
    void rewardRightAnswer() override { mMode->rewardRightAnswer(); }
    void stop() override { mMode->stop(); }
    void leave() override { mMode->leave(); }
    void setTimeStep(double seconds, bool startsTimeWarp) override { mMode->setTimeStep(seconds, startsTimeWarp); }
    void setVisibleArea(double top, double left, double right) override { mMode->setVisibleArea(top, left, right); }
    void splitBird() override { mMode->splitBird(); }
    void splitWheel(int direction) override { mMode->splitWheel(direction); }
    void recreateLevel() override { mMode->recreateLevel(); }

    const std::shared_ptr<IPlayMode>& mode() const { return mMode; }

private:
    std::shared_ptr<IPlayMode> mMode;
};
