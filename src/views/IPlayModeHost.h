#pragma once

class DisplayObject;
class DisplayObjectContainer;

// What a physics play mode calls back on the game view. Calls made while no
// level runs (the mode was stopped, the level ended or was left) do nothing
// here. A mode that defers a call (an explosion's end, a timer) binds it to
// its own run number, which moves on whenever a run of the mode ends, and
// drops the call once that number has changed; so a call made for an old
// run does nothing in a newer one either.
class IPlayModeHost {
public:
    virtual ~IPlayModeHost() = default;

    // Shows the prepared task; painting on the answer board only if asked.
    virtual void showTask(bool enablePainting) = 0;
    // Re-opens answer input after a launch.
    virtual void enableAnswerInput() = 0;

    // Ends the level: play stops, then the won or lost panel follows after
    // the game view's delay.
    virtual void levelWon() = 0;
    virtual void levelLost() = 0;

    // One question of the progress bar answered (at most once per task,
    // except in the air-shot game, where every hit counts); true when the
    // bar is now full.
    virtual bool answerQuestion() = 0;
    // The progress bar: questions answered so far, and the level's questions.
    virtual int progress() const = 0;
    virtual int numberOfTasks() const = 0;
    // The level being played, 0..13, 14 the star level.
    virtual unsigned currentLevel() const = 0;

    // The tutorial hint picture; the mode places it before showing it.
    virtual DisplayObject& hintImage() = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;

    // The sling-defence split-bird button.
    virtual void showSplitBirdButton() = 0;
    virtual void hideSplitBirdButton() = 0;
    // The split wheel of the attack and air-shot games; hiding it may show
    // the next task.
    virtual void showSplitBirdWheel() = 0;
    virtual void hideSplitBirdWheel(bool showNextTask) = 0;

    // The recreate-level button of the gravity and trick-shot games.
    virtual void setRecreateLevelButtonVisible(bool visible) = 0;

    // Slow motion: whether it runs, and its end after the mode's count of
    // slow-motion frames.
    virtual bool timeWarpActive() const = 0;
    virtual void autoEndTimeWarp() = 0;

    // The game view itself, on which the slings place their waiting bird.
    virtual DisplayObjectContainer& gameLayer() = 0;
};
