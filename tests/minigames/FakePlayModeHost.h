#pragma once

#include "platform/Sprite.h"
#include "views/IPlayModeHost.h"

#include <memory>

// The game view as a physics game sees it, counting what the game asks of it.
// Its game layer is where the game view would put the waiting bird; a test
// adds the game's view to it too, as the game view does.
class FakePlayModeHost : public IPlayModeHost {
public:
    void showTask(bool enablePainting) override
    {
        ++tasksShown;
        lastTaskPainting = enablePainting;
    }
    void enableAnswerInput() override { ++answerInputs; }
    void levelWon() override { ++won; }
    void levelLost() override { ++lost; }
    bool answerQuestion() override { return ++answered >= tasks; }
    int progress() const override { return answered; }
    int numberOfTasks() const override { return tasks; }
    unsigned currentLevel() const override { return level; }
    DisplayObject& hintImage() override { return *hint; }
    void showHint() override { hint->setVisible(true); }
    void hideHint() override { hint->setVisible(false); }
    void showSplitBirdButton() override { splitButton = true; }
    void hideSplitBirdButton() override { splitButton = false; }
    void showSplitBirdWheel() override
    {
        splitWheel = true;
        ++wheelShows;
    }
    // As the game view does: hiding the wheel may show the next task.
    void hideSplitBirdWheel(bool showNextTask) override
    {
        splitWheel = false;
        if (showNextTask)
            showTask(true);
    }
    void setRecreateLevelButtonVisible(bool visible) override { recreateButton = visible; }
    bool timeWarpActive() const override { return timeWarp; }
    void autoEndTimeWarp() override
    {
        ++autoEnds;
        timeWarp = false;
    }
    DisplayObjectContainer& gameLayer() override { return *layer; }

    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> hint = [] {
        auto h = std::make_shared<Sprite>();
        h->setVisible(false);
        return h;
    }();
    unsigned level = 0;
    int tasks = 10;
    int answered = 0;
    int tasksShown = 0;
    bool lastTaskPainting = true;
    int answerInputs = 0;
    int won = 0;
    int lost = 0;
    int autoEnds = 0;
    bool timeWarp = false;
    bool splitButton = false;
    bool splitWheel = false;
    int wheelShows = 0;
    bool recreateButton = false;
};
