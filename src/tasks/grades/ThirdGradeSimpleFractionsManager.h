#pragma once

#include "tasks/Fraction.h"
#include "tasks/TaskManagerSkeleton.h"

#include <limits>
#include <memory>
#include <optional>

class ThirdGradeSimpleFractionsRenderer;

// The grade-3 simple fractions family: a fraction that is not in lowest
// terms (6/8) is to be written in lowest terms (3/4), numerator and
// denominator each on its own fraction board. Unlike the other fraction
// families the written parts must be exactly those of the lowest terms: 6/8
// or 12/16 are equal in value but wrong, since reducing is the skill.
//
// The repeat key is the shown fraction, which determines the task.
class ThirdGradeSimpleFractionsManager final : public TaskManagerSkeleton {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    ThirdGradeSimpleFractionsManager();
    ~ThirdGradeSimpleFractionsManager() override;

    void step3GenerateTask() override;
    // Judges the stored parts (result is not read: the game view passes no
    // reply when the child closes a board). Both parts written: redrawn from
    // the stored numbers in green (right) or red (wrong). One or none: not
    // right, and a part still red from an earlier judgement turns normal.
    // The renderer then places the answer. True when right.
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    // Both parts are written and are exactly the lowest terms.
    bool answerIsRight() const;

    bool mCurrentAnswerTopEntered = false;    // a readable numerator is stored
    bool mCurrentAnswerBottomEntered = false; // a readable denominator is stored
    Fraction mLeftFraction;                   // the shown fraction, never in lowest terms
    Fraction mRightFraction;                  // the expected answer: the same in lowest terms
    double mCurrentAnswerTop = std::numeric_limits<double>::quiet_NaN();    // numerator as written
    double mCurrentAnswerBottom = std::numeric_limits<double>::quiet_NaN(); // denominator as written
    std::unique_ptr<ThirdGradeSimpleFractionsRenderer> mNativeTaskRenderer; // the renderer this manager created
};
