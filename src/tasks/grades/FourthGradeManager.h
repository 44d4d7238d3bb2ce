#pragma once

#include "tasks/TaskManagerSkeleton.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class FourthGradeRenderer;

// The task manager of the grade-4 multiplication family: a x b = c with one
// place asked, in the task modes 90..96 (facts to 10 and to 12, a digit
// times a two-, three- or four-digit number, two two-digit numbers, numbers
// ending in zeros).
class FourthGradeManager final : public TaskManagerSkeleton {
public:
    // Takes the application object from AppSettings::mApp; creates the
    // renderer, which adds its display objects to the game view.
    FourthGradeManager();
    ~FourthGradeManager() override;

    // True when the manager has a formula for this task mode.
    static bool serves(int taskMode);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::optional<RecognitionReply>& result) override;

    double mNumOperand1 = std::numeric_limits<double>::quiet_NaN(); // first factor a; NaN until the first task
    double mNumOperand2 = std::numeric_limits<double>::quiet_NaN(); // second factor b
    double mNumResult = std::numeric_limits<double>::quiet_NaN();   // product c
    std::unique_ptr<FourthGradeRenderer> mNativeTaskRenderer;       // the renderer this manager created

private:
    // The two factors of one task of the mode, in their order; empty for a
    // mode without a formula.
    std::optional<std::pair<int, int>> drawFactors(int taskMode);
    // The range's bound: the first value for range 0 up to the last for 3
    // and above.
    int bound(int first, int second, int third, int last) const;
    // x and y in a random order (x first when the draw is above 0.5).
    std::pair<int, int> eitherOrder(int x, int y);
    // A number ending in zeros: p times 10, or times 100 for p up to 9 half
    // of the time.
    int withZeros(int p);

    std::vector<int> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND, TASK_TYPE_RESULT};
};
