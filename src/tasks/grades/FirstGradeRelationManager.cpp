#include "tasks/grades/FirstGradeRelationManager.h"

#include "shell/GameEngine.h"
#include "tasks/Operand.h"
#include "tasks/grades/FirstGradeRelationRenderer.h"

FirstGradeRelationManager::FirstGradeRelationManager() : TaskManagerSkeleton(3)
{
    mNativeTaskRenderer = std::make_unique<FirstGradeRelationRenderer>(this);
}

FirstGradeRelationManager::~FirstGradeRelationManager() = default;

// The key is the first row alone: in mode 23 the two subtractions made from
// one addition count as the same task.
void FirstGradeRelationManager::step3GenerateTask()
{
    generateUntilNew([&]() -> std::optional<RepeatKey> {
        if (!drawRows()) {
            return std::nullopt;
        }
        mTaskType = mTypesAll[getRandomInt(0, 2)];
        return RepeatKey{mNumTask1Operand1, mNumTask1Operand2, mNumTask1Result};
    });
}

bool FirstGradeRelationManager::drawRows()
{
    const bool subtractionAsked = mConfigTaskMode == GameEngine::MODE_019_RELATE_ADDITION_AND_SUBTRACTION;
    if (!subtractionAsked && mConfigTaskMode != GameEngine::MODE_018_RELATE_ADDITION_AND_SUBTRACTION) {
        return false;
    }
    mNativeTaskRenderer->step3SetOperatorSign(subtractionAsked ? Operand::MINUS : Operand::PLUS);
    const double c = mTaskRange == 0 ? getRandomInt(2, 10) : getRandomInt(2, 20);
    const double t = c == 2 ? 1 : getRandomInt(1, static_cast<int>(c) - 1);
    const double m = c - t;
    // Above 0.5: c - t = m; else c - m = t.
    const bool takeAwayT = random() > 0.5;
    const double subtrahend = takeAwayT ? t : m;
    const double difference = takeAwayT ? m : t;
    const auto firstRow = [this](double a, double b, double result) {
        mNumTask1Operand1 = a;
        mNumTask1Operand2 = b;
        mNumTask1Result = result;
    };
    const auto secondRow = [this](double a, double b, double result) {
        mNumTask2Operand1 = a;
        mNumTask2Operand2 = b;
        mNumTask2Result = result;
    };
    if (subtractionAsked) {
        firstRow(t, m, c);
        secondRow(c, subtrahend, difference);
    } else {
        firstRow(c, subtrahend, difference);
        secondRow(t, m, c);
    }
    return true;
}

// Only the second row is judged: a number of the first row that is not the
// asked one is wrong.
bool FirstGradeRelationManager::step4ProcessAnswer(const std::optional<RecognitionReply>& result)
{
    return judgePlainly(result, *mNativeTaskRenderer);
}
