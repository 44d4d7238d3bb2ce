#pragma once

#include "tasks/TaskManagerSkeleton.h"
#include "tasks/grades/ThreeOperandsFamily.h"

#include <limits>
#include <memory>

class ThreeOperandsRenderer;

// The task manager of the three-operand families: a chain a op b op c = ?
// with the same operator twice, the result always asked whatever task type
// the child chose. One class serves the four families (grades 1 to 4); the
// family it is made for decides its task modes and its renderer's look.
class ThreeOperandsManager final : public TaskManagerSkeleton {
public:
    static constexpr int OPERAND_3 = 2; // position of the third number in the RepeatKey

    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    explicit ThreeOperandsManager(const ThreeOperandsFamily& family);
    ~ThreeOperandsManager() override;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    const ThreeOperandsFamily& family() const { return mFamily; }

    double mNumOperand1 = std::numeric_limits<double>::quiet_NaN(); // first number a; NaN until the first task
    double mNumOperand2 = std::numeric_limits<double>::quiet_NaN(); // second number b
    double mNumOperand3 = std::numeric_limits<double>::quiet_NaN(); // third number c
    double mNumResult = std::numeric_limits<double>::quiet_NaN();   // result, the asked number
    std::unique_ptr<ThreeOperandsRenderer> mNativeTaskRenderer;     // the renderer this manager created

private:
    const ThreeOperandsFamily& mFamily;
};
