#pragma once

#include <functional>
#include <string_view>

// The one place that maps the game type and task mode in use
// (AppSettings::ACTIVE_GAME_TYPE, GAME_MODE) to a task generator and
// installs it, with its renderer, in the game view.
//
// Each generator class has one instance for the whole run, made on the first
// choice of that class and reused by every later one (whatever game type
// chose it); its constructor creates its renderer, which adds its display
// objects to the game view once. A game type without a generator (3, 40,
// anything unknown) leaves the game view's generator as it is.
class GameManagerLoader {
public:
    GameManagerLoader() = delete;

    // The task manager classes of the task families.
    enum class ManagerClass {
        None, // the game type has no generator
        Kindergarten,
        FirstGrade,
        FirstGradeThreeOperands,
        FirstGradeRelation,
        SecondGrade,
        SecondGradeThreeOperands,
        SecondGradeBalanceEquations,
        ThirdGradeFractions,
        ThirdGradeSimpleFractions,
        ThirdGrade,
        ThirdGradeThreeOperands,
        ThirdGradeBalanceEquations,
        FourthGrade,
        FourthGradeThreeOperands,
        SimpleMath,
        ThreeNumbers,
        ThreeFractions,
        FractionsWholeNumbers,
        NumbersToFractions,
        NumNum,
        FractionsToNumbers,
    };

    // Installs the generator of the game type and task mode in use in the
    // game view (AppSettings::mApp->mGameView): its mTaskManager and that
    // manager's own renderer as mTaskRenderer. Neither starts the generator
    // nor hides a renderer installed before.
    static void load();

    // The class that serves a game type and task mode: a task mode is
    // special only within its own game type's row; any other task mode of
    // that game type takes the row's default class.
    static ManagerClass managerClassFor(int gameType, int taskMode);
    // The class's name, as the task families spell it ("" for None).
    static std::string_view className(ManagerClass managerClass);
    // Whether the program contains that class's task family yet. Choosing a
    // class that is not there is logged and changes nothing.
    static bool isBuilt(ManagerClass managerClass);

    // Called at the start of every load (tests observe the order of calls).
    static void setLoadObserverForTesting(std::function<void()> observer);
    // Drops every generator made so far, so that a test's game view, which
    // the renderers point into, does not outlive the test.
    static void resetForTesting();
};
