#pragma once

#include "tasks/TwoOperandManager.h"
#include "tasks/grades/TwoOperandGradeFamily.h"

// The task manager of the plain two-operand grade families (kindergarten,
// grade 1 with the skill builders, grade 2, grade 3): one equation
// a op b = c of whole numbers (decimals in two grade-3 modes) with one
// place asked. The family gives the formulas and the equation's position.
//
// Unlike the three-number manager, the asked place of TASK_TYPE_ALL is drawn
// after the numbers on every attempt of the repeat search, and a written
// answer is never redrawn in brackets.
class TwoOperandGradeManager final : public TwoOperandManager {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    explicit TwoOperandGradeManager(const TwoOperandGradeFamily& family);
    ~TwoOperandGradeManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    const TwoOperandGradeFamily& family() const { return mFamily; }

private:
    TwoOperandGradeFamily mFamily;
};
