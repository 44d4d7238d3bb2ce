#pragma once

#include "TaskFamilyFixture.h"
#include "platform/Logger.h"
#include "tasks/ITaskManager.h"
#include "tasks/Operand.h"
#include "tasks/RandomSource.h"
#include "tasks/TaskManagerSkeleton.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A task manager made for the test and installed in the game view with its
// own renderer, as the task-generator choice installs it.
class TwoOperandFamilyFixture : public TaskFamilyFixture {
protected:
    void TearDown() override
    {
        gameView->mTaskManager = nullptr;
        gameView->mTaskRenderer = nullptr;
        mManager.reset();
        Logger::setSink({});
        TaskFamilyFixture::TearDown();
    }

    template <class Manager, class... Args>
    Manager& make(const Args&... args)
    {
        auto manager = std::make_unique<Manager>(args...);
        Manager& made = *manager;
        gameView->mTaskManager = manager.get();
        gameView->mTaskRenderer = manager->mNativeTaskRenderer.get();
        mManager = std::move(manager);
        return made;
    }

    // What the level screen does when the child taps a level.
    void startLevel(TaskManagerSkeleton& manager, int taskMode, int taskType, int taskRange,
                    std::shared_ptr<RandomSource> random)
    {
        if (app->mGameEngine->getGameTaskRange() != taskRange) {
            app->mGameEngine->setGameTaskRange(taskRange); // stores the choice: slow, so only on a change
        }
        manager.setRandomSource(std::move(random));
        manager.step2Start(taskMode, taskType);
    }

    // Collects the warnings logged from now to the end of the test.
    void captureWarnings()
    {
        Logger::setSink([this](Logger::Level level, const std::string& line) {
            if (level >= Logger::Level::Warning) {
                warnings.push_back(line);
            }
        });
    }
    bool warned(const std::string& text) const
    {
        for (const std::string& line : warnings) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A reply with these digits left to right, a separator after `separator`
    // of them (-1: none) and the minus flag.
    static RecognitionReply reply(const std::vector<int>& digits, int separator = -1, bool minus = false)
    {
        RecognitionReply result;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            result[1 + i] = digits[i];
        }
        result[RecognitionReply::MINUS] = minus ? 1 : -1;
        result[RecognitionReply::SEPARATOR] = separator;
        return result;
    }

    std::vector<std::string> warnings;

private:
    std::unique_ptr<ITaskManager> mManager;
};
