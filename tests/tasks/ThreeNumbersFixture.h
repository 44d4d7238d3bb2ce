#pragma once

#include "InstalledFamilyFixture.h"
#include "WrittenNumber.h"
#include "tasks/DecimalRounding.h"
#include "tasks/RandomSource.h"
#include "tasks/ThreeNumbersManager.h"
#include "tasks/TwoOperandRenderer.h"

#include <memory>
#include <optional>

// A ThreeNumbersManager installed in the game view, as the task-generator
// choice installs it, with this product's range buttons (6 and 10).
class ThreeNumbersFixture : public InstalledFamilyFixture<ThreeNumbersManager> {
protected:
    void SetUp() override
    {
        InstalledFamilyFixture::SetUp();
        setRangeValues(6, 10);
    }

    // What the level screen does when the child taps a level.
    void startLevel(int taskMode, int taskType, int taskRange, std::shared_ptr<RandomSource> random)
    {
        app->mGameEngine->setGameTaskRange(taskRange);
        manager->setRandomSource(std::move(random));
        manager->step2Start(taskMode, taskType);
    }

    // The number of the asked place of the current task.
    double askedValue() const
    {
        switch (manager->mTaskType) {
            case ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND:
                return manager->mNumOperand1;
            case ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND:
                return manager->mNumOperand2;
            default:
                return manager->mNumResult;
        }
    }

    std::shared_ptr<Operand> openPlace() const
    {
        switch (manager->mTaskType) {
            case ThreeNumbersManager::TASK_TYPE_LEFT_OPERAND:
                return renderer->operand1();
            case ThreeNumbersManager::TASK_TYPE_RIGHT_OPERAND:
                return renderer->operand2();
            default:
                return renderer->result();
        }
    }

    // The reply of a child who writes this number as it is usually written.
    static std::optional<RecognitionReply> written(double value) { return writtenNumber(value); }
};
