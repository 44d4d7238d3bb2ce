/*
 * Checks which generator manager class GameManagerLoader picks for each pair of game type and task
 * mode. classFor turns the chosen class id into its name with className, and one table-driven test
 * compares every pair with the expected name. An empty expected name means that no generator
 * exists for that pair.
 */
#include "shell/GameManagerLoader.h"

#include "shell/AppSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The name is copied into a std::string so that EXPECT_EQ compares text; comparing two const char*
// values would compare pointers.
std::string classFor(int gameType, int taskMode)
{
    return std::string(GameManagerLoader::className(GameManagerLoader::managerClassFor(gameType, taskMode)));
}

} // namespace

TEST(GameManagerLoaderChoice, GameTypeAndTaskModeChooseTheClass)
{
    // A row pins one pair to a class name, so the same task mode can map to different classes
    // under different game types: task mode 215 gives ThreeNumbersManager under game type 43 but
    // no class under 44. Names such as SimleMathTaskManager must match className's output exactly.
    const struct {
        int gameType, taskMode;
        const char* managerClass;
    } cases[] = {
        {43, 215, "ThreeNumbersManager"},
        {43, 220, "ThreeNumbersManager"},
        // Special task modes of other game types are plain task modes here.
        {43, 17, "ThreeNumbersManager"},
        {43, 118, "ThreeNumbersManager"},
        {18, 23, "FirstGradeManager"},
        {19, 23, "FirstGradeRelationManager"},
        {18, 17, "FirstGradeThreeOperandsManager"},
        {18, 118, "FirstGradeRelationManager"},
        {1, 0, "SimleMathTaskManager"},
        {17, 7, "KindergartenManager"},
        {20, 33, "SecondGradeThreeOperandsManager"},
        {21, 120, "SecondGradeBalanceEquationsManager"},
        {22, 40, "SecondGradeManager"},
        {23, 121, "ThirdGradeBalanceEquationsManager"},
        {24, 59, "ThirdGradeBalanceEquationsManager"},
        {26, 70, "ThirdGradeManager"},
        {27, 85, "ThirdGradeSimpleFractionsManager"},
        {27, 84, "ThirdGradeFractionsManager"},
        {27, 89, "NumbersToFractionsManager"},
        {27, 124, "FractionsToNumbersManager"},
        {28, 97, "FourthGradeThreeOperandsManager"},
        {28, 90, "FourthGradeManager"},
        {29, 1, "FirstGradeManager"},
        {30, 1, "FirstGradeManager"},
        {34, 125, "ThreeNumbersManager"},
        {35, 141, "FractionsWholeNumbersManager"},
        {35, 138, "ThreeFractionsManager"},
        {36, 203, "NumNumManager"},
        {36, 150, "ThreeNumbersManager"},
        {36, 145, "NumbersToFractionsManager"},
        {37, 159, "FractionsToNumbersManager"},
        {38, 160, "ThreeFractionsManager"},
        {39, 175, "FractionsWholeNumbersManager"},
        {39, 170, "ThreeFractionsManager"},
        {41, 186, "ThirdGradeSimpleFractionsManager"},
        {41, 195, "FractionsToNumbersManager"},
        {42, 200, "FourthGradeThreeOperandsManager"},
        {42, 196, "ThreeNumbersManager"},
        // Game types without a generator.
        {3, 196, ""},
        {40, 200, ""},
        {2, 0, ""},
        {31, 0, ""},
        {44, 215, ""},
    };
    // The loop hides which row failed, so each failure message names its game type and task mode.
    for (const auto& c : cases)
        EXPECT_EQ(classFor(c.gameType, c.taskMode), c.managerClass)
            << "game type " << c.gameType << ", task mode " << c.taskMode;

    // The grade-3 three-operand family serves four game types.
    for (auto [gameType, taskMode] : {std::pair{23, 51}, {23, 52}, {25, 67}, {27, 88}, {36, 144}})
        EXPECT_EQ(classFor(gameType, taskMode), "ThirdGradeThreeOperandsManager");
}
