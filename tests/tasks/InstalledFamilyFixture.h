#pragma once

#include "TaskFamilyFixture.h"
#include "WrittenNumber.h"
#include "tasks/RandomSource.h"

#include <memory>
#include <type_traits>
#include <utility>

// The draw r that makes getRandomInt(from, to) give value.
inline double drawFor(int value, int from, int to)
{
    return (value - from + 0.5) / (to - from + 1);
}

// A task manager of one family installed in the game view, as the
// task-generator choice installs it.
template <class Manager>
class InstalledFamilyFixture : public TaskFamilyFixture {
protected:
    using Renderer = typename std::remove_reference_t<decltype(*std::declval<Manager>().mNativeTaskRenderer)>;

    void SetUp() override
    {
        TaskFamilyFixture::SetUp();
        manager = std::make_unique<Manager>();
        renderer = manager->mNativeTaskRenderer.get();
        gameView->mTaskManager = manager.get();
        gameView->mTaskRenderer = renderer;
    }

    void TearDown() override
    {
        gameView->mTaskManager = nullptr;
        gameView->mTaskRenderer = nullptr;
        renderer = nullptr;
        manager.reset();
        TaskFamilyFixture::TearDown();
    }

    // What the level screen does when the child taps a level: the first task
    // is generated and laid out; showTask makes it visible.
    void startLevel(int taskMode, int taskRange, std::shared_ptr<RandomSource> random)
    {
        app->mGameEngine->setGameTaskRange(taskRange);
        manager->setRandomSource(std::move(random));
        manager->step2Start(taskMode, 0);
        renderer->step5ShowTask();
    }

    std::unique_ptr<Manager> manager;
    Renderer* renderer = nullptr;
};
