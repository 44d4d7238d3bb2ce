/*
 * Maps the current game type and task mode from AppSettings to one task manager class using a
 * fixed table, then installs that class's manager and renderer in the game view. load() runs
 * managerClassFor, then isBuilt, then looks for a game view, then calls instanceOf; if any check
 * fails it logs and returns without touching the game view. Each class has one instance, held in a
 * file-scope unique_ptr that is created on first choice and reused by every game type mapping to
 * it. resetForTesting clears the game view's pointers before destroying those instances.
 */
#include "shell/GameManagerLoader.h"

#include "platform/Logger.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/FractionsToNumbersManager.h"
#include "tasks/FractionsToNumbersRenderer.h"
#include "tasks/FractionsWholeNumbersManager.h"
#include "tasks/FractionsWholeNumbersRenderer.h"
#include "tasks/NumNumManager.h"
#include "tasks/NumNumRenderer.h"
#include "tasks/NumbersToFractionsManager.h"
#include "tasks/NumbersToFractionsRenderer.h"
#include "tasks/SimleMathTaskManager.h"
#include "tasks/ThreeFractionsManager.h"
#include "tasks/ThreeFractionsRenderer.h"
#include "tasks/ThreeNumbersManager.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/BalanceEquationsManager.h"
#include "tasks/grades/BalanceEquationsRenderer.h"
#include "tasks/grades/FirstGradeRelationManager.h"
#include "tasks/grades/FirstGradeRelationRenderer.h"
#include "tasks/grades/FourthGradeManager.h"
#include "tasks/grades/FourthGradeRenderer.h"
#include "tasks/grades/ThirdGradeFractionsManager.h"
#include "tasks/grades/ThirdGradeFractionsRenderer.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"
#include "tasks/grades/ThreeOperandsManager.h"
#include "tasks/grades/ThreeOperandsRenderer.h"
#include "tasks/grades/TwoOperandGradeManager.h"
#include "views/GameView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ManagerClass = GameManagerLoader::ManagerClass;

// The observer is a function-local static, so it exists on first use whatever the
// static-initialisation order. It stays empty until setLoadObserverForTesting fills it.
std::function<void()>& loadObserver()
{
    static std::function<void()> observer;
    return observer;
}

// One game type: the task modes with a class of their own, and the class of
// every other task mode.
struct GameTypeRow {
    // Compared with AppSettings::ACTIVE_GAME_TYPE through managerClassFor.
    int gameType;
    // Pairs of task mode and class, searched in order; the first pair whose mode matches wins, so
    // a repeated mode would never reach its later pair.
    std::vector<std::pair<int, ManagerClass>> specialModes;
    // Taken by every task mode of this game type that has no pair in specialModes.
    ManagerClass defaultClass;
};

// The table is built once, on the first call. A task mode number counts only inside its own row:
// 17 is special under game type 18 but not under game type 17, whose row has no special modes.
// Game types with no row, such as 3 or 40, resolve to None. Only the first row for a given game
// type is ever read.
const std::vector<GameTypeRow>& managerTable()
{
    using C = ManagerClass;
    static const std::vector<GameTypeRow> table{
        {1, {}, C::SimpleMath},
        {17, {}, C::Kindergarten},
        {18, {{17, C::FirstGradeThreeOperands}, {118, C::FirstGradeRelation}}, C::FirstGrade},
        {19, {{23, C::FirstGradeRelation}}, C::FirstGrade},
        {20, {{28, C::SecondGradeThreeOperands}, {33, C::SecondGradeThreeOperands}}, C::SecondGrade},
        {21, {{120, C::SecondGradeBalanceEquations}}, C::SecondGrade},
        {22, {}, C::SecondGrade},
        {23,
         {{51, C::ThirdGradeThreeOperands},
          {52, C::ThirdGradeThreeOperands},
          {119, C::ThirdGradeBalanceEquations},
          {121, C::ThirdGradeBalanceEquations}},
         C::ThirdGrade},
        {24, {{59, C::ThirdGradeBalanceEquations}, {123, C::ThirdGradeBalanceEquations}}, C::ThirdGrade},
        {25, {{67, C::ThirdGradeThreeOperands}}, C::ThirdGrade},
        {26, {}, C::ThirdGrade},
        {27,
         {{83, C::ThirdGradeFractions},
          {84, C::ThirdGradeFractions},
          {85, C::ThirdGradeSimpleFractions},
          {88, C::ThirdGradeThreeOperands},
          {89, C::NumbersToFractions},
          {124, C::FractionsToNumbers}},
         C::ThirdGrade},
        {28, {{97, C::FourthGradeThreeOperands}}, C::FourthGrade},
        {29, {}, C::FirstGrade},
        {30, {}, C::FirstGrade},
        {34, {}, C::ThreeNumbers},
        {35, {{141, C::FractionsWholeNumbers}}, C::ThreeFractions},
        {36,
         {{144, C::ThirdGradeThreeOperands},
          {145, C::NumbersToFractions},
          {146, C::FractionsToNumbers},
          {147, C::FractionsToNumbers},
          {148, C::NumNum},
          {149, C::NumNum},
          {203, C::NumNum}},
         C::ThreeNumbers},
        {37, {{158, C::NumbersToFractions}, {159, C::FractionsToNumbers}}, C::ThreeNumbers},
        {38, {}, C::ThreeFractions},
        {39,
         {{169, C::FractionsWholeNumbers},
          {171, C::FractionsWholeNumbers},
          {174, C::FractionsWholeNumbers},
          {175, C::FractionsWholeNumbers}},
         C::ThreeFractions},
        {41,
         {{186, C::ThirdGradeSimpleFractions},
          {192, C::FractionsWholeNumbers},
          {194, C::FractionsWholeNumbers},
          {195, C::FractionsToNumbers}},
         C::ThreeFractions},
        {42,
         {{196, C::ThreeNumbers}, {197, C::ThreeNumbers}, {198, C::ThreeNumbers}, {199, C::ThreeNumbers}},
         C::FourthGradeThreeOperands},
        {43, {}, C::ThreeNumbers},
    };
    return table;
}

// The installed generator of one class: the manager and its own renderer.
struct Installable {
    // A non-owning pointer into one of the unique_ptr fields below. It is null when instanceOf
    // hits its default case.
    ITaskManager* manager = nullptr;
    // The manager's own mNativeTaskRenderer, still owned by the manager. It is valid only as long
    // as that manager lives.
    ITaskRenderer* renderer = nullptr;
};

// The one instance of each class, made on its first choice and kept to the
// end of the run.
std::unique_ptr<ThreeNumbersManager> mThreeNumbersManager;
// The four three-operand grades each get their own instance, built with a different
// ThreeOperandsFamily, so their state is never shared.
std::unique_ptr<ThreeOperandsManager> mFirstGradeThreeOperandsManager;
std::unique_ptr<ThreeOperandsManager> mSecondGradeThreeOperandsManager;
std::unique_ptr<ThreeOperandsManager> mThirdGradeThreeOperandsManager;
std::unique_ptr<ThreeOperandsManager> mFourthGradeThreeOperandsManager;
std::unique_ptr<BalanceEquationsManager> mSecondGradeBalanceEquationsManager;
std::unique_ptr<BalanceEquationsManager> mThirdGradeBalanceEquationsManager;
std::unique_ptr<FourthGradeManager> mFourthGradeManager;
std::unique_ptr<NumNumManager> mNumNumManager;
std::unique_ptr<FractionsToNumbersManager> mFractionsToNumbersManager;
std::unique_ptr<ThreeFractionsManager> mThreeFractionsManager;
std::unique_ptr<FractionsWholeNumbersManager> mFractionsWholeNumbersManager;
std::unique_ptr<NumbersToFractionsManager> mNumbersToFractionsManager;
std::unique_ptr<ThirdGradeFractionsManager> mThirdGradeFractionsManager;
std::unique_ptr<ThirdGradeSimpleFractionsManager> mThirdGradeSimpleFractionsManager;
std::unique_ptr<SimleMathTaskManager> mSimleMathTaskManager;
// Kindergarten and the first to third grade share the TwoOperandGradeManager type but hold
// separate instances, each built with its own family constant.
std::unique_ptr<TwoOperandGradeManager> mKindergartenManager;
std::unique_ptr<TwoOperandGradeManager> mFirstGradeManager;
std::unique_ptr<FirstGradeRelationManager> mFirstGradeRelationManager;
std::unique_ptr<TwoOperandGradeManager> mSecondGradeManager;
std::unique_ptr<TwoOperandGradeManager> mThirdGradeManager;

// The class's one instance, made with these arguments on its first choice.
template <class Manager, class... Args>
Installable instance(std::unique_ptr<Manager>& field, const Args&... args)
{
    // Constructs the manager only when the field is empty; arguments passed on later calls are
    // ignored. Each field appears in exactly one case of instanceOf, so it always receives the
    // same arguments.
    if (!field)
        field = std::make_unique<Manager>(args...);
    // The renderer comes from the manager itself, so the manager and renderer returned always
    // belong together.
    return {field.get(), field->mNativeTaskRenderer.get()};
}

// Has one case per class, each bound to its own field and constructor arguments. None and any
// other value return a pair of null pointers.
Installable instanceOf(ManagerClass managerClass)
{
    switch (managerClass) {
        case ManagerClass::ThreeNumbers:
            return instance(mThreeNumbersManager);
        case ManagerClass::FirstGradeThreeOperands:
            return instance(mFirstGradeThreeOperandsManager, ThreeOperandsFamily::firstGrade());
        case ManagerClass::SecondGradeThreeOperands:
            return instance(mSecondGradeThreeOperandsManager, ThreeOperandsFamily::secondGrade());
        case ManagerClass::ThirdGradeThreeOperands:
            return instance(mThirdGradeThreeOperandsManager, ThreeOperandsFamily::thirdGrade());
        case ManagerClass::FourthGradeThreeOperands:
            return instance(mFourthGradeThreeOperandsManager, ThreeOperandsFamily::fourthGrade());
        case ManagerClass::SecondGradeBalanceEquations:
            return instance(mSecondGradeBalanceEquationsManager, BalanceEquationsFamily::secondGrade());
        case ManagerClass::ThirdGradeBalanceEquations:
            return instance(mThirdGradeBalanceEquationsManager, BalanceEquationsFamily::thirdGrade());
        case ManagerClass::FourthGrade:
            return instance(mFourthGradeManager);
        case ManagerClass::NumNum:
            return instance(mNumNumManager);
        case ManagerClass::FractionsToNumbers:
            return instance(mFractionsToNumbersManager);
        case ManagerClass::ThreeFractions:
            return instance(mThreeFractionsManager);
        case ManagerClass::FractionsWholeNumbers:
            return instance(mFractionsWholeNumbersManager);
        case ManagerClass::NumbersToFractions:
            return instance(mNumbersToFractionsManager);
        case ManagerClass::ThirdGradeFractions:
            return instance(mThirdGradeFractionsManager);
        case ManagerClass::ThirdGradeSimpleFractions:
            return instance(mThirdGradeSimpleFractionsManager);
        case ManagerClass::SimpleMath:
            return instance(mSimleMathTaskManager);
        case ManagerClass::Kindergarten:
            return instance(mKindergartenManager, KINDERGARTEN_FAMILY);
        case ManagerClass::FirstGrade:
            return instance(mFirstGradeManager, FIRST_GRADE_FAMILY);
        case ManagerClass::FirstGradeRelation:
            return instance(mFirstGradeRelationManager);
        case ManagerClass::SecondGrade:
            return instance(mSecondGradeManager, SECOND_GRADE_FAMILY);
        case ManagerClass::ThirdGrade:
            return instance(mThirdGradeManager, THIRD_GRADE_FAMILY);
        default:
            // Both pointers are null here.
            return {};
    }
}

// Reads the settings directly rather than taking arguments. Game type 18 with task mode 118, for
// example, gives "game type 18, task mode 118".
std::string describeChoice()
{
    return "game type " + std::to_string(AppSettings::ACTIVE_GAME_TYPE) + ", task mode " +
           std::to_string(AppSettings::GAME_MODE);
}

} // namespace

// Scans the rows until one matches gameType, then returns either that row's special class for
// taskMode or its default. For example, (27, 89) gives NumbersToFractions, (27, 90) gives
// ThirdGrade, and (40, 1) finds no row and gives None.
GameManagerLoader::ManagerClass GameManagerLoader::managerClassFor(int gameType, int taskMode)
{
    for (const GameTypeRow& row : managerTable()) {
        if (row.gameType != gameType)
            continue;
        for (const auto& [mode, managerClass] : row.specialModes)
            if (mode == taskMode)
                return managerClass;
        // A matching game type never falls through to later rows, even when taskMode has no
        // special entry.
        return row.defaultClass;
    }
    return ManagerClass::None;
}

// Supplies the names used only in load()'s log messages. SimpleMath is spelled as its class is,
// "SimleMathTaskManager".
std::string_view GameManagerLoader::className(ManagerClass managerClass)
{
    switch (managerClass) {
        case ManagerClass::None:
            return "";
        case ManagerClass::Kindergarten:
            return "KindergartenManager";
        case ManagerClass::FirstGrade:
            return "FirstGradeManager";
        case ManagerClass::FirstGradeThreeOperands:
            return "FirstGradeThreeOperandsManager";
        case ManagerClass::FirstGradeRelation:
            return "FirstGradeRelationManager";
        case ManagerClass::SecondGrade:
            return "SecondGradeManager";
        case ManagerClass::SecondGradeThreeOperands:
            return "SecondGradeThreeOperandsManager";
        case ManagerClass::SecondGradeBalanceEquations:
            return "SecondGradeBalanceEquationsManager";
        case ManagerClass::ThirdGradeFractions:
            return "ThirdGradeFractionsManager";
        case ManagerClass::ThirdGradeSimpleFractions:
            return "ThirdGradeSimpleFractionsManager";
        case ManagerClass::ThirdGrade:
            return "ThirdGradeManager";
        case ManagerClass::ThirdGradeThreeOperands:
            return "ThirdGradeThreeOperandsManager";
        case ManagerClass::ThirdGradeBalanceEquations:
            return "ThirdGradeBalanceEquationsManager";
        case ManagerClass::FourthGrade:
            return "FourthGradeManager";
        case ManagerClass::FourthGradeThreeOperands:
            return "FourthGradeThreeOperandsManager";
        case ManagerClass::SimpleMath:
            return "SimleMathTaskManager";
        case ManagerClass::ThreeNumbers:
            return "ThreeNumbersManager";
        case ManagerClass::ThreeFractions:
            return "ThreeFractionsManager";
        case ManagerClass::FractionsWholeNumbers:
            return "FractionsWholeNumbersManager";
        case ManagerClass::NumbersToFractions:
            return "NumbersToFractionsManager";
        case ManagerClass::NumNum:
            return "NumNumManager";
        case ManagerClass::FractionsToNumbers:
            return "FractionsToNumbersManager";
    }
    // Reached only by a value outside the enumerators, since the switch names every one of them.
    return "";
}

// Each task family that joins the program adds its class here and in instanceOf.
bool GameManagerLoader::isBuilt(ManagerClass managerClass)
{
    // Every enumerator except None returns true, and these are the same classes instanceOf can
    // construct. A class added to one switch but not the other would be chosen yet installed as
    // null pointers, or skipped even though it can be built.
    switch (managerClass) {
        case ManagerClass::ThreeNumbers:
        case ManagerClass::FirstGradeThreeOperands:
        case ManagerClass::SecondGradeThreeOperands:
        case ManagerClass::ThirdGradeThreeOperands:
        case ManagerClass::FourthGradeThreeOperands:
        case ManagerClass::SecondGradeBalanceEquations:
        case ManagerClass::ThirdGradeBalanceEquations:
        case ManagerClass::FourthGrade:
        case ManagerClass::NumNum:
        case ManagerClass::FractionsToNumbers:
        case ManagerClass::ThreeFractions:
        case ManagerClass::FractionsWholeNumbers:
        case ManagerClass::NumbersToFractions:
        case ManagerClass::ThirdGradeFractions:
        case ManagerClass::ThirdGradeSimpleFractions:
        case ManagerClass::SimpleMath:
        case ManagerClass::Kindergarten:
        case ManagerClass::FirstGrade:
        case ManagerClass::FirstGradeRelation:
        case ManagerClass::SecondGrade:
        case ManagerClass::ThirdGrade:
            return true;
        default:
            return false;
    }
}

void GameManagerLoader::setLoadObserverForTesting(std::function<void()> observer)
{
    // Passing an empty function switches the observer off, because load() checks it before
    // calling.
    loadObserver() = std::move(observer);
}

void GameManagerLoader::resetForTesting()
{
    // The game view's pointers are cleared before the managers are destroyed below. Otherwise the
    // view would briefly hold pointers to a freed manager and renderer.
    if (AppSettings::mApp && AppSettings::mApp->mGameView) {
        AppSettings::mApp->mGameView->mTaskManager = nullptr;
        AppSettings::mApp->mGameView->mTaskRenderer = nullptr;
    }
    // After these resets, the next load of any class constructs a fresh manager, and with it a
    // fresh renderer.
    mThreeNumbersManager.reset();
    mFirstGradeThreeOperandsManager.reset();
    mSecondGradeThreeOperandsManager.reset();
    mThirdGradeThreeOperandsManager.reset();
    mFourthGradeThreeOperandsManager.reset();
    mSecondGradeBalanceEquationsManager.reset();
    mThirdGradeBalanceEquationsManager.reset();
    mFourthGradeManager.reset();
    mNumNumManager.reset();
    mFractionsToNumbersManager.reset();
    mThreeFractionsManager.reset();
    mFractionsWholeNumbersManager.reset();
    mNumbersToFractionsManager.reset();
    mThirdGradeFractionsManager.reset();
    mThirdGradeSimpleFractionsManager.reset();
    mSimleMathTaskManager.reset();
    mKindergartenManager.reset();
    mFirstGradeManager.reset();
    mFirstGradeRelationManager.reset();
    mSecondGradeManager.reset();
    mThirdGradeManager.reset();
}

void GameManagerLoader::load()
{
    // Runs before any check, so the observer sees every call, including calls that end up
    // installing nothing.
    if (loadObserver())
        loadObserver()();
    // Both inputs come from global settings, so callers must set them before calling load().
    const ManagerClass chosen = managerClassFor(AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_MODE);
    // No row exists for this game type. The game view keeps whichever manager and renderer it
    // already had.
    if (chosen == ManagerClass::None) {
        Logger::info("no task generator for " + describeChoice() + "; the game view keeps its own");
        return;
    }
    // The table named a class that has no instance here. Logging and returning leaves the view's
    // current generator in place rather than installing null pointers.
    if (!isBuilt(chosen)) {
        Logger::warning(std::string(className(chosen)) + " for " + describeChoice() +
                        " is not part of the program yet; the game view keeps its own generator");
        return;
    }
    // A generator's renderer draws into the game view, so there must be one
    // before any generator is made.
    GameView* gameView = AppSettings::mApp ? AppSettings::mApp->mGameView.get() : nullptr;
    // Stops before instanceOf, so no manager is constructed while there is no game view.
    if (!gameView) {
        Logger::error("no game view to install " + std::string(className(chosen)) + " for " + describeChoice() +
                      " in; nothing installed");
        return;
    }
    // The first choice of a class constructs it at this point; every later choice, from any game
    // type, returns the same instance.
    const Installable installed = instanceOf(chosen);
    // Overwrites the view's previous pointers. The previously installed manager stays alive in its
    // own field, so switching back to it later reuses it as it was.
    gameView->mTaskManager = installed.manager;
    gameView->mTaskRenderer = installed.renderer;
}
