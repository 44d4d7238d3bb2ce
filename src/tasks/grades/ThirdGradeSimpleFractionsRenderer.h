#pragma once

#include "tasks/ITaskRenderer.h"

#include <memory>
#include <optional>

class Bitmap;
class GameView;
class Main;
class Operand;
class ThirdGradeSimpleFractionsManager;

// Draws a task of the grade-3 simple fractions family: the shown fraction,
// the equals sign and the answer's fraction bar with the numerator and
// denominator input buttons over and under it (there is no whole part). The
// written parts are centred on the answer's bar, which stays where the task
// put it and grows with the wider part.
class ThirdGradeSimpleFractionsRenderer final : public ITaskRenderer {
public:
    // Takes the application object and the game view from AppSettings::mApp.
    explicit ThirdGradeSimpleFractionsRenderer(ThirdGradeSimpleFractionsManager* taskManager);
    ~ThirdGradeSimpleFractionsRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    // Stores the reply as the part of the open board (an unreadable one as
    // not written) and draws it as written, in normal colour; a part red
    // from an earlier judgement stays red until the next one. A part that
    // completes the right answer submits it at once
    // (GameView::processFractionInput) instead of being drawn.
    void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false, bool showInGreen = false) override;
    // Shows the part of the open board and centres the written parts on the
    // answer's bar, at least mDefaultSeparatorWidth wide, with each input
    // button still shown just right of its part.
    void step9SetFinalPositionAndShowAnswer() override;
    // Erases the part of the open board.
    void step10HideIncorrectAnswer() override;

    std::shared_ptr<Operand> mLFracTopOperand;    // numerator of the shown fraction
    std::shared_ptr<Operand> mLFracBottomOperand; // denominator of the shown fraction
    std::shared_ptr<Operand> mRFracTopOperand;    // the written numerator
    std::shared_ptr<Operand> mRFracBottomOperand; // the written denominator
    double TASK_POSITION_LEFT = 0;                // x of the task's left edge; 50 from the first task on
    double TASK_POSITION_TOP = 0;                 // y of both fraction bars; 290 (sling game) or 350

    // The other parts of the task, for tests and screenshots.
    std::shared_ptr<Bitmap> shownSeparator() const { return mLFracSeparator; }
    std::shared_ptr<Bitmap> answerSeparator() const { return mRFracSeparator; }
    std::shared_ptr<Operand> equalsSign() const { return mEquals; }

private:
    // The written part of the open board, with its stored value and flag;
    // empty when no numerator or denominator board is open.
    struct Part {
        double& value;
        bool& entered;
        Operand& operand;
    };
    std::optional<Part> openPart() const;
    // Closes the board and has the answer judged once it is right.
    void submitRightAnswer();

    std::shared_ptr<Bitmap> mLFracSeparator;              // bar of the shown fraction
    std::shared_ptr<Operand> mEquals;                     // the equals sign
    std::shared_ptr<Bitmap> mRFracSeparator;              // bar of the answer
    ThirdGradeSimpleFractionsManager* mNativeTaskManager; // the owning manager, which stores the parts
    Main* mApp;                                           // the application object
    GameView* mGameView;                                  // the game view that holds the parts and the buttons
    double mGap = 15;                                     // space on each side of the equals sign
    double mDefaultSeparatorWidth = 103;                  // least width of the answer's bar
    double mFracInputButtonSize = 103;                    // size of an input button and width of an empty part
    double mOperandHeight = 131;                          // height of a written part, for placing the buttons
};
