#pragma once

#include "TaskFamilyFixture.h"
#include "tasks/DecimalRounding.h"
#include "tasks/RandomSource.h"
#include "tasks/ThreeNumbersManager.h"
#include "tasks/TwoOperandRenderer.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// A ThreeNumbersManager installed in the game view, as the task-generator
// choice installs it, with this product's range buttons (6 and 10).
class ThreeNumbersFixture : public TaskFamilyFixture {
protected:
    void SetUp() override
    {
        TaskFamilyFixture::SetUp();
        setRangeValues(6, 10);
        manager = std::make_unique<ThreeNumbersManager>();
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

    // The reply of a child who writes this number as it is usually written:
    // no trailing zeros after the separator, a zero before a separator that
    // would come first. Empty when it needs more than six characters.
    static std::optional<RecognitionReply> written(double value)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.6f", std::fabs(value));
        std::string digits(text);
        while (digits.back() == '0') {
            digits.pop_back();
        }
        if (digits.back() == '.') {
            digits.pop_back();
        }
        const std::size_t point = digits.find('.');
        if (point != std::string::npos) {
            digits.erase(point, 1);
        }
        if (digits.size() > 6) {
            return std::nullopt;
        }
        RecognitionReply reply;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            reply[1 + i] = digits[i] - '0';
        }
        reply[RecognitionReply::MINUS] = value < 0 ? 1 : -1;
        reply[RecognitionReply::SEPARATOR] = point == std::string::npos ? -1 : static_cast<int>(point);
        return reply;
    }

    std::unique_ptr<ThreeNumbersManager> manager;
    TwoOperandRenderer* renderer = nullptr;
};
