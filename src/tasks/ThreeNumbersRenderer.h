#pragma once

#include "tasks/ITaskRenderer.h"

#include <limits>
#include <memory>

class GameView;
class Main;
class Operand;
class ThreeNumbersManager;

// Draws a task a op b = c of the three-number family on the game view with
// one number left open. While the child writes into the open place, the
// parts to its right move ahead of the pen; the written answer is then
// centred in the gap (right operand), right-aligned to the operator (left
// operand) or written after the equals sign (result), and pushes the
// following parts right when it is wider than the gap.
class ThreeNumbersRenderer final : public ITaskRenderer {
public:
    explicit ThreeNumbersRenderer(ThreeNumbersManager* taskManager);
    ~ThreeNumbersRenderer() override;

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

    std::shared_ptr<Operand> mOperand2; // right operand b (the manager sets its bracket mode when judging)
    double TASK_POSITION_LEFT = 0;      // x of the equation's left edge; 50 from the first task on
    double TASK_POSITION_TOP = 0;       // y of the top of every part; 220 (sling game) or 250

    // The five parts, for tests and screenshots.
    std::shared_ptr<Operand> operand1() const { return mOperand1; }
    std::shared_ptr<Operand> operatorSign() const { return mOperator; }
    std::shared_ptr<Operand> equalsSign() const { return mEquals; }
    std::shared_ptr<Operand> result() const { return mResult; }

protected:
    Main* mApp;          // the application object
    GameView* mGameView; // the game view that holds the parts

private:
    // The Operand of the asked number, null for an unknown asked place.
    Operand* openPlace() const;
    void layOutLeftOperandAsked(double left, double top);
    void layOutRightOperandAsked(double left, double top);
    void layOutResultAsked(double left, double top);

    std::shared_ptr<Operand> mOperand1;                               // left operand a
    std::shared_ptr<Operand> mOperator;                               // operator sign
    std::shared_ptr<Operand> mEquals;                                 // equals sign
    std::shared_ptr<Operand> mResult;                                 // result c
    double mShiftMaxX = std::numeric_limits<double>::quiet_NaN();     // largest x of the first shiftable part
    double mShiftCurrentX = std::numeric_limits<double>::quiet_NaN(); // current x of the first shiftable part
    double mShift1 = std::numeric_limits<double>::quiet_NaN();        // offset of the second shiftable part
    double mShift2 = std::numeric_limits<double>::quiet_NaN();        // offset of the third shiftable part
    double mShift3 = std::numeric_limits<double>::quiet_NaN();        // offset of the fourth shiftable part
    ThreeNumbersManager* mNativeTaskManager;                          // the owning manager
};
