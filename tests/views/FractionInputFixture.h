#pragma once
// A level whose answers are fractions, written part by part on the game
// view's fraction boards: a small task family that asks 1/2 in every task,
// with the real storing, judging and submitting of the fraction families,
// and the scripted recognizer of ScriptedLevelFixture, so that the test
// decides when each reply arrives.
#include "ScriptedLevelFixture.h"

#include "tasks/FractionAnswerManager.h"
#include "tasks/FractionAnswerRenderer.h"

#include <memory>

class HalfFamily;

// Shows only the answer: its bar and the input buttons for its parts.
class HalfRenderer final : public FractionAnswerRenderer {
public:
    explicit HalfRenderer(FractionAnswerManager* manager) : FractionAnswerRenderer(manager)
    {
        step1Initialize();
        step2HideTask();
    }
    void step1Initialize() override { createAnswerObjects(); }
    void step2HideTask() override { hideAnswerObjects(); }
    void step4PrepareConfiguredTaskForDisplay() override
    {
        beginLayout();
        layOutAnswer(TASK_POSITION_LEFT);
    }
    void step5ShowTask() override
    {
        ++shows;
        showEmptyAnswer();
    }
    int shows = 0;
};

// Every task asks 1/2; answers are judged by value, so 2/4 is right.
class HalfFamily final : public FractionAnswerManager {
public:
    HalfFamily() : FractionAnswerManager(1) { mRenderer = std::make_unique<HalfRenderer>(this); }
    void step3GenerateTask() override
    {
        ++generated;
        clearAnswerFlags();
        mResultFraction.setFration(1, 2, 0);
    }
    HalfRenderer& renderer() { return *mRenderer; }
    int generated = 0;

protected:
    FractionAnswerRenderer& answerRenderer() override { return *mRenderer; }

private:
    std::unique_ptr<HalfRenderer> mRenderer;
};

class FractionInputFixture : public ScriptedLevelFixture {
protected:
    void SetUp() override
    {
        ScriptedLevelFixture::SetUp();
        AppSettings::USE_MULTI_BOARD_INPUT = true;
        family = std::make_unique<HalfFamily>();
        gameView->mTaskManager = family.get();
        gameView->mTaskRenderer = &family->renderer();
    }

    void TearDown() override
    {
        gameView->mTaskManager = nullptr;
        gameView->mTaskRenderer = nullptr;
        ScriptedLevelFixture::TearDown();
        family.reset();
    }

    // Opens the board of one part, writes on it and lets its reply arrive.
    void writePart(const std::string& inputButton, std::optional<int> digit)
    {
        ASSERT_TRUE(tapByName(runtime, inputButton)) << inputButton;
        answer(digit);
    }
    bool closeBoard() { return tapByName(runtime, "btnCloseFracBoard"); }

    std::unique_ptr<HalfFamily> family;
};
