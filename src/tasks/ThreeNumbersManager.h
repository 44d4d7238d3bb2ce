#pragma once

#include "tasks/TwoOperandManager.h"

// The task manager of the three-number family: tasks a op b = c, one of the
// three numbers asked. It serves the whole-number modes 215..282 (this
// product's addition and subtraction topics among them), and the division,
// decimal and negative-number modes 125..199.
class ThreeNumbersManager final : public TwoOperandManager {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    ThreeNumbersManager();
    ~ThreeNumbersManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

private:
    // The bound V of the modes 215..232: the number on the chosen range button.
    int rangeValue() const;
};
