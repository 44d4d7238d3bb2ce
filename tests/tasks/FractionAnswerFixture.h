#pragma once

#include "../shell/ProductSettingsGuard.h"
#include "InstalledFamilyFixture.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

#include <memory>
#include <string>
#include <vector>

// A fraction family installed in the game view, with the child's writing on
// the three fraction boards as the game view passes it on: each reply of an
// open board reaches only the renderer's step 8, and closing the board has
// the manager judge the stored parts.
template <class Manager>
class FractionAnswerFixture : public InstalledFamilyFixture<Manager> {
protected:
    ProductSettingsGuard settings; // runLevel changes the game type, task mode and input
    static constexpr unsigned WHOLE = GameView::FRAC_BOARD_LEFT;
    static constexpr unsigned TOP = GameView::FRAC_BOARD_TOP;
    static constexpr unsigned BOTTOM = GameView::FRAC_BOARD_BOTTOM;

    // The game view runs a level of the family's game type and task mode
    // with fraction input, as the level screen starts it: from now on an
    // answer is accepted the moment the parts make it right, without the
    // check button.
    void runLevel(int gameType, int taskMode)
    {
        AppSettings::USE_MULTI_BOARD_INPUT = true;
        AppSettings::enableTrainer();
        AppSettings::ACTIVE_GAME_TYPE = gameType;
        AppSettings::GAME_MODE = taskMode;
        this->gameView->activate(0);
        ASSERT_TRUE(this->gameView->levelRunning());
    }

    // The child writes text on a board (opening it).
    void write(unsigned board, const std::string& text)
    {
        this->gameView->mCurrentFracBoard = board;
        this->renderer->step8SetAnswerValue(writtenText(text));
    }

    // The child writes something unreadable on a board.
    void writeUnreadable(unsigned board)
    {
        RecognitionReply reply;
        reply[RecognitionReply::UNREADABLE] = RecognitionReply::NOT_RECOGNISED;
        reply[RecognitionReply::FIRST_DIGIT] = RecognitionReply::NOT_RECOGNISED;
        this->gameView->mCurrentFracBoard = board;
        this->renderer->step8SetAnswerValue(reply);
    }

    // The child erases everything on a board.
    void erase(unsigned board)
    {
        this->gameView->mCurrentFracBoard = board;
        this->renderer->step10HideIncorrectAnswer();
    }

    // The child closes the open board: the stored parts are judged.
    bool close()
    {
        this->gameView->mCurrentFracBoard = GameView::FRAC_BOARD_NONE;
        return this->manager->step4ProcessAnswer(std::nullopt);
    }

    // The colours of the written whole part, numerator and denominator
    // (0 for a part with nothing drawn).
    std::vector<int> colours() const
    {
        const auto answer = this->renderer->answerParts();
        std::vector<int> result;
        for (const Operand* part : {&answer.whole, &answer.numerator, &answer.denominator}) {
            result.push_back(part->mClear ? 0 : part->mCurrentColor);
        }
        return result;
    }
};
