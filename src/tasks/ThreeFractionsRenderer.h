#pragma once

#include "tasks/FractionAnswerRenderer.h"

#include <memory>

class Bitmap;
class Fraction;
class FractionOperationManager;
class Operand;

// Draws an equation of three fractions, left op right = result, each an
// optional whole part (shown only when not 0) before numerator over bar over
// denominator. The asked fraction is an empty bar with the game view's input
// buttons; the child's parts are written into it. When an operand is asked,
// the rest of the row moves right as the written parts grow, so that an
// input button never covers the operator or the equals sign, and closes up
// once the answer is right.
class ThreeFractionsRenderer : public FractionAnswerRenderer {
public:
    explicit ThreeFractionsRenderer(FractionOperationManager* taskManager);
    ~ThreeFractionsRenderer() override;

    void step1Initialize() override;
    void step2HideTask() override;
    void step3SetOperatorSign(int signCode) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    // Places the asked fraction; when it is an operand, the operator, the
    // equals sign and the fractions right of it follow.
    void step9SetFinalPositionAndShowAnswer() override;
    FractionParts answerParts() const override;

    std::shared_ptr<Operand> mLFracLeftOperand;   // whole part of the left operand
    std::shared_ptr<Operand> mLFracTopOperand;    // numerator of the left operand
    std::shared_ptr<Operand> mLFracBottomOperand; // denominator of the left operand
    std::shared_ptr<Operand> mRFracLeftOperand;   // whole part of the right operand
    std::shared_ptr<Operand> mRFracTopOperand;    // numerator of the right operand
    std::shared_ptr<Operand> mRFracBottomOperand; // denominator of the right operand

    // The other parts of the task, for tests and screenshots.
    std::shared_ptr<Bitmap> leftSeparator() const { return mLFracSeparator; }
    std::shared_ptr<Bitmap> rightSeparator() const { return mRFracSeparator; }
    std::shared_ptr<Operand> operatorSign() const { return mOperator; }
    std::shared_ptr<Operand> equalsSign() const { return mEquals; }

private:
    // The display objects and the value of the fraction at a place
    // (TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND or TASK_TYPE_RESULT).
    FractionParts partsAt(int place) const;
    const Fraction& fractionAt(int place) const;
    // Places the fraction at a place from x: an empty answer when it is
    // asked, else as drawn. Returns the x after it and a gap.
    double placeFraction(int place, double x);
    // Places a sign on the top line at x; returns the x after it and a gap.
    double placeSign(Operand& sign, double x);

    std::shared_ptr<Bitmap> mLFracSeparator;      // bar of the left operand
    std::shared_ptr<Operand> mOperator;           // the operator sign
    std::shared_ptr<Bitmap> mRFracSeparator;      // bar of the right operand
    std::shared_ptr<Operand> mEquals;             // the equals sign
    FractionOperationManager* mNativeTaskManager; // the owning manager
};
