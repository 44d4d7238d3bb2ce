#pragma once

#include "tasks/ITaskRenderer.h"
#include "tasks/TwoOperandRow.h"

#include <memory>

class GameView;
class ITwoOperandTask;
class Main;
class Operand;

// Where a two-operand family puts its equation and how it writes the
// numbers; the families' renderers differ in nothing else.
struct TwoOperandLayout {
    double topWithSling;              // top of the equation while the sling game (AppSettings::USE_FENDRIX) plays
    double topOtherwise;              // top of the equation in every other play mode
    bool bracketNegativeRightOperand; // a negative right operand is drawn in brackets
};

// The task renderer of the families whose task is one equation a op b = c
// with one number asked (three numbers, simple maths, kindergarten, grades 1
// to 3): it draws the task of its manager on the game view as a TwoOperandRow
// whose left edge is at 50 and whose top the layout gives.
class TwoOperandRenderer final : public ITaskRenderer {
public:
    // Takes the game view from AppSettings::mApp, adds the parts to it and
    // hides them.
    TwoOperandRenderer(const ITwoOperandTask* taskManager, TwoOperandLayout layout);
    ~TwoOperandRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false, bool showInGreen = false) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    double TASK_POSITION_LEFT = 0; // x of the equation's left edge; 50 from the first task on
    double TASK_POSITION_TOP = 0;  // y of the top of every part; set by the layout from the first task on

    // The five parts (the three-number manager sets the right operand's
    // bracket mode when judging).
    std::shared_ptr<Operand> operand1() const { return mRow.mOperand1; }
    std::shared_ptr<Operand> operatorSign() const { return mRow.mOperator; }
    std::shared_ptr<Operand> operand2() const { return mRow.mOperand2; }
    std::shared_ptr<Operand> equalsSign() const { return mRow.mEquals; }
    std::shared_ptr<Operand> result() const { return mRow.mResult; }

protected:
    Main* mApp;          // the application object
    GameView* mGameView; // the game view that holds the parts

private:
    const ITwoOperandTask* mNativeTaskManager; // the owning manager
    TwoOperandLayout mLayout;
    TwoOperandRow mRow;
};
