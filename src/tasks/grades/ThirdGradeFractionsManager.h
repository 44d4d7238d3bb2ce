#pragma once

#include "tasks/FractionOperationManager.h"

#include <memory>

class ThirdGradeFractionsRenderer;

// The grade-3 fractions family: two proper fractions with one denominator
// added (2/7 + 3/7) or subtracted (5/8 − 1/8); the result is asked, whatever
// the task type. The expected result is in lowest terms (5/7, 1/2), but any
// form of its value is right (4/8 for 5/8 − 1/8). Only the largest range
// lets a sum reach 1, and only there can a whole part be written.
//
// The repeat key is the result, so tasks with equal results count as one.
class ThirdGradeFractionsManager final : public FractionOperationManager {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    ThirdGradeFractionsManager();
    ~ThirdGradeFractionsManager() override;

    void step3GenerateTask() override;
    // Always the result.
    int askedPlace() const override;

    std::unique_ptr<ThirdGradeFractionsRenderer> mNativeTaskRenderer; // the renderer this manager created

protected:
    FractionAnswerRenderer& answerRenderer() override;
};
