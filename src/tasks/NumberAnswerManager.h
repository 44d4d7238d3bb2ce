#pragma once

#include "tasks/TaskManagerSkeleton.h"

#include <limits>
#include <optional>

class ITaskRenderer;

// A task manager whose answer is one written decimal number compared with a
// single expected value (the rounding and fractions-to-numbers families).
class NumberAnswerManager : public TaskManagerSkeleton {
public:
    ~NumberAnswerManager() override;

    // Right when the written number, rounded to six decimals, equals
    // mNumResult; the renderer draws it green or red.
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) final;

    double mNumResult = std::numeric_limits<double>::quiet_NaN(); // expected answer; NaN until the first task

protected:
    using TaskManagerSkeleton::TaskManagerSkeleton;

    // The family's renderer, which draws the judged answer.
    virtual ITaskRenderer& answerRenderer() = 0;
};
