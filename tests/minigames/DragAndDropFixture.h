#pragma once
// The drag-and-drop screen behind this product's level screen, reached
// through a test configuration (the product does not offer the play mode):
// the mode is switched on with spoken English words, the screen is made
// with seeded draws, and a child plays it by dragging cards with a finger
// through the runtime's hit testing, on the virtual clock.

#include "media/SoundManager.h"
#include "minigames/DigitSprite.h"
#include "minigames/DragAndDropBitmapSprite.h"
#include "minigames/DragAndDropGameEngine.h"
#include "minigames/DragAndDropOperand.h"
#include "minigames/DragAndDropTaskView.h"
#include "platform/SimpleButton.h"
#include "platform/TapByName.h"
#include "tasks/SeededRandomSource.h"
#include "views/LevelScreenFixture.h"
#include "views/ProgressBar.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>

class DragAndDropFixture : public LevelScreenFixture {
public:
    void SetUp() override
    {
        mSavedEnabled = AppSettings::ENABLE_DRAG_N_DROP_MODE;
        mSavedLanguage = AppSettings::DRAG_N_DROP_LANGUAGE;
        AppSettings::ENABLE_DRAG_N_DROP_MODE = true;
        AppSettings::DRAG_N_DROP_LANGUAGE = AppSettings::ENGLISH_LANGUAGE;
        LevelScreenFixture::SetUp();
        // The spoken words exist only when the mode is on at the player's making.
        app->mSoundManager = std::make_shared<SoundManager>();
        dnd = std::make_shared<DragAndDropTaskView>(app.get(), std::make_shared<SeededRandomSource>(30));
        app->mDragAndDropView = dnd;
        app->mViewPorts.dragAndDrop = dnd.get();
        app->addChild(dnd);
    }

    void TearDown() override
    {
        app->removeChild(dnd);
        app->mViewPorts.dragAndDrop = nullptr;
        app->mDragAndDropView.reset();
        dnd.reset();
        LevelScreenFixture::TearDown();
        AppSettings::ENABLE_DRAG_N_DROP_MODE = mSavedEnabled;
        AppSettings::DRAG_N_DROP_LANGUAGE = mSavedLanguage;
    }

    // The topic opened in the drag-and-drop play mode with task mode `mode`.
    void openInMode(int mode, int range = 1)
    {
        openTopic();
        AppSettings::enableDragAndDrop();
        AppSettings::GAME_MODE = mode;
        engine().setGameTaskRange(range);
    }

    bool startLevel(unsigned level) { return tapByName(runtime, MainView::levelButtonName(level)); }

    // What the child reads off the screen: the open place and its number.
    DragAndDropOperand& openPlace() const
    {
        for (DragAndDropOperand* place : {&dnd->operand1(), &dnd->operand2(), &dnd->result()})
            if (place->mCurrentValue == DragAndDropOperand::QUESTION)
                return *place;
        ADD_FAILURE() << "no open place";
        return dnd->result();
    }
    int answerOnScreen() const
    {
        const int a = dnd->operand1().mCurrentValue, b = dnd->operand2().mCurrentValue, c = dnd->result().mCurrentValue;
        const bool adding = dnd->plus().visible();
        if (c == DragAndDropOperand::QUESTION)
            return adding ? a + b : a - b;
        if (b == DragAndDropOperand::QUESTION)
            return adding ? c - a : a - c;
        return adding ? c - b : c + b;
    }

    // A finger presses the card, carries it to `to` (stage coordinates) in
    // small moves and lets go.
    void drag(DigitSprite& card, Point to, int moves = 12)
    {
        const Point from = stageCentreOf(card);
        runtime.pointerDown(from.x, from.y);
        for (int i = 1; i <= moves; ++i)
            runtime.pointerMove(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
        runtime.pointerUp(to.x, to.y);
    }
    void dragRightCard() { drag(dnd->card(answerOnScreen()), stageCentreOf(openPlace())); }

    // Runs the clock until the screen takes input again or is left; false
    // when neither happens within limitMs.
    bool waitForInput(double limitMs = 30000)
    {
        for (double t = 0; t < limitMs; t += 20) {
            runtime.advance(20);
            if (!dnd->visible() || dnd->interactive())
                return true;
        }
        return false;
    }

    // The stars of level 0 of the topic's first range and task type in the
    // progress file, as a new start would read them (-1: no file or record).
    int starsOnDisk() const
    {
        std::ifstream in(dataDir.path() /
                         (AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
        const auto key = "gameProgress" + std::to_string(AppSettings::GAME_STORAGE_SUFFIX);
        if (!stored.is_object() || !stored.contains(key))
            return -1;
        const nlohmann::json& table = stored.at(key);
        const int range = engine().getGameTaskRange(), type = engine().getGameTaskType();
        return table.at(range).at(type).at(0).at(GameEngine::NUMBER_OF_STARS).get<int>();
    }

    // Nothing of the screen runs or listens.
    void expectNothingLeft() const
    {
        EXPECT_EQ(runtime.runningTimerCount(), 0u);
        EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
        EXPECT_FALSE(dnd->interactive());
        EXPECT_FALSE(dnd->backButton().hasEventListener(MouseEvent::CLICK));
        for (int v = 1; v <= 10; ++v) {
            EXPECT_FALSE(dnd->card(v).hasEventListener(MouseEvent::MOUSE_DOWN)) << v;
            EXPECT_FALSE(dnd->card(v).returning()) << v;
            EXPECT_EQ(dnd->card(v).x(), dnd->card(v).mOriginalX) << v;
            EXPECT_EQ(dnd->card(v).y(), dnd->card(v).mOriginalY) << v;
        }
    }

    std::shared_ptr<DragAndDropTaskView> dnd;

private:
    bool mSavedEnabled = false;
    int mSavedLanguage = 1;
};
