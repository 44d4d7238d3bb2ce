#pragma once

#include "tasks/Fraction.h"
#include "tasks/TaskManagerSkeleton.h"

#include <limits>
#include <optional>

class FractionAnswerRenderer;

// A task manager whose answer is a mixed number written part by part on the
// game view's three fraction boards (whole part, numerator, denominator).
// Its renderer stores each part as it is read; the stored parts are judged
// by value, so an unreduced (2/4), improper (5/3) or whole-number-only
// (9 for 18/2) answer is right.
class FractionAnswerManager : public TaskManagerSkeleton {
public:
    static constexpr int RESULT_LEFT = 0;   // the whole part; its key position
    static constexpr int RESULT_TOP = 1;    // the numerator; its key position
    static constexpr int RESULT_BOTTOM = 2; // the denominator; its key position

    ~FractionAnswerManager() override;

    // Judges the stored parts (result is not read: the game view passes no
    // reply when the child closes a board). An incomplete answer, or one
    // with an unreadable part, is not judged; a complete one is redrawn from
    // the stored numbers in green (right) or red (wrong). The renderer then
    // places the answer. True when right.
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) final;

    // Whether the stored parts form a right answer: empty while they form no
    // complete answer (a whole part alone, numerator and denominator, or all
    // three) or while a part is unreadable.
    std::optional<bool> completeAnswerIsRight() const;

    // The fraction the child is asked for: the result, unless the family
    // asks another fraction of its task.
    virtual const Fraction& askedFraction() const;

    Fraction mResultFraction;                                            // the expected answer
    double mCurrentAnswerTop = std::numeric_limits<double>::quiet_NaN(); // numerator last read
    bool mCurrentAnswerTopEntered = false;                               // a readable numerator is stored
    bool mCurrentAnswerTopRecognitionError = false;                      // the numerator board's writing is unreadable
    double mCurrentAnswerBottom = std::numeric_limits<double>::quiet_NaN(); // denominator last read
    bool mCurrentAnswerBottomEntered = false;                               // a readable denominator is stored
    bool mCurrentAnswerBottomRecognitionError = false; // the denominator board's writing is unreadable
    double mCurrentAnswerLeft = std::numeric_limits<double>::quiet_NaN(); // whole part last read
    bool mCurrentAnswerLeftEntered = false;                               // a readable whole part is stored
    bool mCurrentAnswerLeftRecognitionError = false; // the whole-part board's writing is unreadable
    bool mCurrentTaskCompleted = false;              // the answer has been judged right

protected:
    using TaskManagerSkeleton::TaskManagerSkeleton;

    // A new task starts with no part stored and nothing judged.
    void clearAnswerFlags();
    // The family's renderer, which holds the answer's display objects.
    virtual FractionAnswerRenderer& answerRenderer() = 0;

private:
    bool anyRecognitionError() const;
};
