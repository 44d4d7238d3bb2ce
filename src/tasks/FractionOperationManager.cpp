/*
 * Returns the stored fraction the child must write, chosen by askedPlace; any place other than the
 * two operands yields the result.
 */
#include "tasks/FractionOperationManager.h"

FractionOperationManager::~FractionOperationManager() = default;

const Fraction& FractionOperationManager::askedFraction() const
{
    switch (askedPlace()) {
        case TASK_TYPE_LEFT_OPERAND:
            return mLOperandFraction;
        case TASK_TYPE_RIGHT_OPERAND:
            return mROperandFraction;
        default:
            return mResultFraction;
    }
}
