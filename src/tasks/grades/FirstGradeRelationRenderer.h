#pragma once

#include "tasks/ITaskRenderer.h"
#include "tasks/TwoOperandRow.h"

class FirstGradeRelationManager;
class GameView;
class Main;

// Draws the two equations of the relation family one above the other: the
// complete first row at the top, the asked second row 90 below it. The
// second row is written into, follows the pen and shows the answer like the
// one row of the two-operand families, but keeps 103 clear of the right edge.
class FirstGradeRelationRenderer final : public ITaskRenderer {
public:
    explicit FirstGradeRelationRenderer(FirstGradeRelationManager* taskManager);
    ~FirstGradeRelationRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    // The sign of the asked second row; the first row shows the opposite one.
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false, bool showInGreen = false) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    double TASK_POSITION_LEFT = 0; // left edge of both rows; 50 from the first task on
    double TASK_POSITION_TOP = 0;  // the second row's top once a task is prepared (the first row stands at 120)

    // The two rows, for tests and screenshots.
    const TwoOperandRow& firstRow() const { return mRow1; }
    const TwoOperandRow& secondRow() const { return mRow2; }

protected:
    Main* mApp;          // the application object
    GameView* mGameView; // the game view that holds the parts

private:
    FirstGradeRelationManager* mNativeTaskManager; // the owning manager
    TwoOperandRow mRow1;                           // mOperand1_1 .. mResult1: the complete row
    TwoOperandRow mRow2;                           // mOperand2_1 .. mResult2: the asked row
};
