/*
 * Stands in for the game view for the physics-game benchmarks: every call does nothing or returns
 * a fixed value (no answer given, progress 0 of 20 tasks, level 0, no time warp), except that
 * showing or hiding the split button sets `splitOffered`, which a benchmark reads before calling
 * `splitBird`.
 */
#pragma once

#include "platform/Sprite.h"
#include "views/IPlayModeHost.h"

#include <memory>

// The game view as a benchmarked physics game sees it: it answers and
// remembers only whether the split button is offered.
class QuietHost : public IPlayModeHost {
public:
    void showTask(bool) override {}
    void enableAnswerInput() override {}
    void levelWon() override {}
    void levelLost() override {}
    bool answerQuestion() override { return false; }
    int progress() const override { return 0; }
    int numberOfTasks() const override { return 20; }
    unsigned currentLevel() const override { return 0; }
    DisplayObject& hintImage() override { return *hint; }
    void showHint() override {}
    void hideHint() override {}
    void showSplitBirdButton() override { splitOffered = true; }
    void hideSplitBirdButton() override { splitOffered = false; }
    void showSplitBirdWheel() override {}
    void hideSplitBirdWheel(bool) override {}
    void setRecreateLevelButtonVisible(bool) override {}
    bool timeWarpActive() const override { return false; }
    void autoEndTimeWarp() override {}
    DisplayObjectContainer& gameLayer() override { return *layer; }

    // The layer and hint sprites live as long as the host, so the references from `gameLayer` and
    // `hintImage` stay valid.
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> hint = std::make_shared<Sprite>();
    bool splitOffered = false;
};
