#pragma once

#include "tasks/FractionAnswerManager.h"

// A fraction answer manager whose task is an equation of three fractions,
// left operand op right operand = result, one of which is asked.
class FractionOperationManager : public FractionAnswerManager {
public:
    ~FractionOperationManager() override;

    // The asked place: TASK_TYPE_RESULT, TASK_TYPE_RIGHT_OPERAND or
    // TASK_TYPE_LEFT_OPERAND.
    virtual int askedPlace() const = 0;
    // The result, the right operand or the left operand, by askedPlace.
    const Fraction& askedFraction() const override;

    Fraction mLOperandFraction; // left operand, overwritten for each task
    Fraction mROperandFraction; // right operand, overwritten for each task

protected:
    using FractionAnswerManager::FractionAnswerManager;
};
