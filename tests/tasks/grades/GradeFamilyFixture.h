#pragma once

#include "tasks/RandomSource.h"
#include "tasks/TaskFamilyFixture.h"
#include "tasks/WrittenNumber.h"

#include <memory>
#include <utility>

// A manager of a grade family installed in the game view, as the
// task-generator choice installs it. Manager is the family's manager class;
// install() passes the family it is made for, if the class serves several.
template <class Manager>
class GradeFamilyFixture : public TaskFamilyFixture {
protected:
    using Renderer = typename decltype(std::declval<Manager>().mNativeTaskRenderer)::element_type;

    template <class... Family>
    void install(const Family&... family)
    {
        uninstall();
        manager = std::make_unique<Manager>(family...);
        renderer = manager->mNativeTaskRenderer.get();
        gameView->mTaskManager = manager.get();
        gameView->mTaskRenderer = renderer;
    }

    void TearDown() override
    {
        uninstall();
        TaskFamilyFixture::TearDown();
    }

    // What the level screen does when the child taps a level.
    void startLevel(int taskMode, int taskType, int taskRange, std::shared_ptr<RandomSource> random)
    {
        app->mGameEngine->setGameTaskRange(taskRange);
        manager->setRandomSource(std::move(random));
        manager->step2Start(taskMode, taskType);
    }

    // The parts of the equation, left to right.
    const auto& parts() const { return renderer->parts(); }

    std::unique_ptr<Manager> manager;
    Renderer* renderer = nullptr;

private:
    void uninstall()
    {
        if (gameView) {
            gameView->mTaskManager = nullptr;
            gameView->mTaskRenderer = nullptr;
        }
        renderer = nullptr;
        manager.reset();
    }
};
