/*
 * Checks which task generator, a manager with its renderer, the game installs in the game view for
 * each game type and task mode, and that the installed one draws sound tasks. Each test runs on a
 * fixture that builds the application object, its configuration, game engine and game view over a
 * private data directory. The tests then drive them through AppConfig's option-bar handlers or
 * AppSettings::activateGameTypeBundle and read back gameView->mTaskManager and mTaskRenderer. The
 * tests expect one instance per class, reused across game types, and the loader's reset at
 * teardown drops these before the game view goes. A parametrised suite walks every task mode of
 * every game type in a table and asserts that twenty tasks per offered range log nothing.
 */
#include "shell/AppConfig.h"
#include "shell/GameManagerLoader.h"

#include "platform/DataDirectory.h"
#include "platform/HeadlessRuntime.h"
#include "platform/LogCapture.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/ITopicButtonGrid.h"
#include "shell/Main.h"
#include "tasks/FractionsToNumbersManager.h"
#include "tasks/FractionsToNumbersRenderer.h"
#include "tasks/FractionsWholeNumbersManager.h"
#include "tasks/FractionsWholeNumbersRenderer.h"
#include "tasks/NumNumManager.h"
#include "tasks/NumNumRenderer.h"
#include "tasks/NumbersToFractionsManager.h"
#include "tasks/NumbersToFractionsRenderer.h"
#include "tasks/ThreeFractionsManager.h"
#include "tasks/ThreeFractionsRenderer.h"
#include "tasks/ThreeNumbersManager.h"
#include "tasks/TwoOperandRenderer.h"
#include "tasks/grades/ThirdGradeFractionsManager.h"
#include "tasks/grades/ThirdGradeFractionsRenderer.h"
#include "tasks/grades/ThirdGradeSimpleFractionsManager.h"
#include "tasks/grades/ThirdGradeSimpleFractionsRenderer.h"
#include "views/GameView.h"

#include "ProductSettingsGuard.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The installed generator is a manager of class M with its own renderer.
template <class M>
bool owns(ITaskManager* manager, ITaskRenderer* renderer)
{
    // dynamic_cast yields null both for a null manager and for one of another class, and either
    // case makes owns false.
    const auto* m = dynamic_cast<M*>(manager);
    return m && renderer == m->mNativeTaskRenderer.get();
}

// The application object with its progress store (in a private data
// directory) and game view, registered, with this product's configuration;
// every generator made during a test is dropped at its end, before the game
// view its renderer draws into.
class TopicGeneratorTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test processes running side by
    // side never share one. Removing it first starts each test from empty data.
    void SetUp() override
    {
        // A parametrised test's name holds a '/': keep the folder one level deep
        // so that removing it leaves nothing behind.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        mDataDir =
            std::filesystem::temp_directory_path() / ("mathgame-shell-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(mDataDir);
        DataDirectory::setOverride(mDataDir);
        // The application is registered in AppSettings, and the configuration is made current,
        // before the engine and the view are built from the application pointer.
        app = std::make_shared<Main>();
        AppSettings::mApp = app.get();
        config = std::make_shared<AppConfig>();
        AppSettings::mCurrentAppConfig = config;
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mGameView = std::make_shared<GameView>(app.get());
        gameView = app->mGameView.get();
    }

    // resetForTesting comes first because the generators it drops draw into the game view, which
    // app.reset() destroys next.
    void TearDown() override
    {
        GameManagerLoader::resetForTesting();
        gameView = nullptr;
        AppSettings::mCurrentAppConfig = nullptr;
        app.reset();
        AppSettings::mApp = nullptr;
        // Restores the two range bounds that the topic handlers set (the tests expect 6 and 10).
        // mSavedRanges took them when the fixture was constructed, before SetUp.
        AppSettings::RANGE_1_INT_VALUE = mSavedRanges[0];
        AppSettings::RANGE_2_INT_VALUE = mSavedRanges[1];
        // The override is cleared before the folder is removed.
        DataDirectory::setOverride({});
        std::filesystem::remove_all(mDataDir);
    }

    // What the play-mode dialog does for a topic: clear the option bar, then
    // run the topic's handler.
    void chooseTopic(int topic)
    {
        // Resets the option bar to its starting state, so a topic chosen after another one starts
        // the same way.
        AppSettings::initTaskTypesAndRanges();
        // The rendering scale is fixed to 1 after the option-bar reset and before the handler
        // runs.
        AppSettings::REDUCED_RENDERING_SCALE = 1;
        config->onBundleBtnClick(topic);
    }

    ThreeNumbersManager* installedThreeNumbers() const
    {
        // Null when nothing is installed or when the installed manager is of another class.
        return dynamic_cast<ThreeNumbersManager*>(gameView->mTaskManager);
    }

    // Members are destroyed in reverse order, so the product settings guard restores its values
    // after TearDown and the headless runtime is the last to go.
    HeadlessRuntime runtime;
    ProductSettingsGuard guard;
    std::shared_ptr<Main> app;
    std::shared_ptr<AppConfig> config;
    // A raw view of app->mGameView, cleared in TearDown before the application is released.
    GameView* gameView = nullptr;

private:
    int mSavedRanges[2] = {AppSettings::RANGE_1_INT_VALUE, AppSettings::RANGE_2_INT_VALUE};
    std::filesystem::path mDataDir;
};

// The first four storage suffixes of each topic button, by topic number.
class SuffixGrid : public ITopicButtonGrid {
public:
    // One row per button, in the order addBundleButtons adds them and whichever of the two add
    // calls it uses; each row holds the four suffixes t, f, g and ts, and the layout setters are
    // ignored.
    std::vector<std::vector<int>> rows;
    void setButtonVSpace(double) override {}
    void setButtonHSpace(double) override {}
    void setButtonHeight(double) override {}
    void setMainButtonWidth(double) override {}
    void setTitleFontSize(double) override {}
    void setStarCountFontSize(double) override {}
    void addDialogButtonNextLine(const std::string&, int t, int f, int g, int ts, double) override
    {
        rows.push_back({t, f, g, ts});
    }
    void addDialogButtonRight(const std::string&, int t, int f, int g, int ts, double) override
    {
        rows.push_back({t, f, g, ts});
    }
};

} // namespace

TEST_F(TopicGeneratorTest, EachTopicInstallsTheSharedThreeNumberGeneratorForItsTaskMode)
{
    SuffixGrid grid;
    config->addBundleButtons(grid);
    // Six topic buttons, so topic k's row is rows[k - 1].
    ASSERT_EQ(grid.rows.size(), 6u);
    // Task modes do not follow topic order (topic 2 uses 218, topic 3 uses 216), but suffixes do:
    // topic k gets 4k-3 through 4k, so topic 5 gets 17 to 20.
    const struct {
        int topic, taskMode;
        std::vector<int> suffixes; // Trainer, Fendrix, Gravity, TrickShot
    } topics[] = {
        {1, 215, {1, 2, 3, 4}},     {2, 218, {5, 6, 7, 8}},     {3, 216, {9, 10, 11, 12}},
        {4, 219, {13, 14, 15, 16}}, {5, 217, {17, 18, 19, 20}}, {6, 220, {21, 22, 23, 24}},
    };
    // The first topic's manager becomes the reference, and every later topic must install that
    // very object.
    ThreeNumbersManager* shared = nullptr;
    for (const auto& t : topics) {
        chooseTopic(t.topic);
        EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, 43) << "topic " << t.topic;
        EXPECT_EQ(AppSettings::GAME_MODE, t.taskMode) << "topic " << t.topic;
        EXPECT_EQ(AppSettings::RANGE_1_INT_VALUE, 6);
        EXPECT_EQ(AppSettings::RANGE_2_INT_VALUE, 10);
        EXPECT_EQ(grid.rows[static_cast<std::size_t>(t.topic - 1)], t.suffixes) << "topic " << t.topic;
        ThreeNumbersManager* installed = installedThreeNumbers();
        ASSERT_NE(installed, nullptr) << "topic " << t.topic;
        // The renderer installed with it must be the manager's own.
        EXPECT_EQ(gameView->mTaskRenderer, installed->mNativeTaskRenderer.get());
        if (!shared)
            shared = installed;
        EXPECT_EQ(installed, shared) << "made once, reused by every topic";
    }
}

// A topic's generator reads the bound of its task from the range button the
// child chose; without the two range values it could never find a new task.
TEST_F(TopicGeneratorTest, FiftyTasksOfEveryTopicAndRangeStayInsideTheRange)
{
    // chooseTopic is repeated inside the range loop, so each pass begins from a reset option bar
    // before the range is chosen.
    for (int topic = 1; topic <= 6; ++topic) {
        for (int range : {0, 1}) {
            chooseTopic(topic);
            app->mGameEngine->setGameTaskRange(range);
            ThreeNumbersManager* manager = installedThreeNumbers();
            ASSERT_NE(manager, nullptr);
            manager->step2Start(AppSettings::GAME_MODE, 0);
            // Range index 0 bounds tasks by 6 and index 1 by 10, the RANGE_1_INT_VALUE and
            // RANGE_2_INT_VALUE that every topic leaves set.
            const double bound = range == 0 ? 6 : 10;
            for (int task = 0; task < 50; ++task) {
                manager->step3GenerateTask();
                // Both operands and the result must lie in 0..bound for all 50 tasks, which makes
                // 600 tasks over 6 topics and 2 ranges.
                for (double n : {manager->mNumOperand1, manager->mNumOperand2, manager->mNumResult}) {
                    EXPECT_GE(n, 0) << "topic " << topic << ", range " << range;
                    EXPECT_LE(n, bound) << "topic " << topic << ", range " << range;
                }
            }
        }
    }
}

TEST_F(TopicGeneratorTest, GameTypesWithoutAGeneratorChangeNothing)
{
    const int childrenBefore = gameView->numChildren();
    // With task mode 196, these game types must install no manager and no renderer and add nothing
    // to the game view.
    for (int gameType : {3, 40, 2, 44}) {
        AppSettings::activateGameTypeBundle(gameType, 196);
        EXPECT_EQ(gameView->mTaskManager, nullptr) << "game type " << gameType;
        EXPECT_EQ(gameView->mTaskRenderer, nullptr);
    }
    EXPECT_EQ(gameView->numChildren(), childrenBefore) << "no generator was made";

    chooseTopic(1);
    ITaskManager* manager = gameView->mTaskManager;
    ITaskRenderer* renderer = gameView->mTaskRenderer;
    ASSERT_NE(manager, nullptr);
    // Once topic 1 has installed a generator, choosing a game type that has none leaves that
    // generator in place rather than clearing it.
    for (int gameType : {3, 40}) {
        AppSettings::activateGameTypeBundle(gameType, 200);
        EXPECT_EQ(gameView->mTaskManager, manager) << "game type " << gameType;
        EXPECT_EQ(gameView->mTaskRenderer, renderer);
    }
}

TEST_F(TopicGeneratorTest, OneInstancePerClassWhicheverGameTypeChoosesIt)
{
    // Game type 34 installs the three-number manager and 43 and 42 must reuse it; the unchanged
    // child count shows its renderer added no second set of parts.
    AppSettings::activateGameTypeBundle(34, 125);
    ITaskManager* first = gameView->mTaskManager;
    ASSERT_NE(dynamic_cast<ThreeNumbersManager*>(first), nullptr);
    const int children = gameView->numChildren();
    AppSettings::activateGameTypeBundle(43, 215);
    AppSettings::activateGameTypeBundle(42, 196);
    EXPECT_EQ(gameView->mTaskManager, first);
    EXPECT_EQ(gameView->numChildren(), children) << "the renderer drew its parts into the game view once";
}

TEST_F(TopicGeneratorTest, TheRoundingAndFractionsToNumbersModesInstallTheirFamilies)
{
    AppSettings::activateGameTypeBundle(36, 203);
    auto* rounding = dynamic_cast<NumNumManager*>(gameView->mTaskManager);
    ASSERT_NE(rounding, nullptr);
    EXPECT_EQ(gameView->mTaskRenderer, rounding->mNativeTaskRenderer.get());
    // Task mode 148 of game type 36 keeps the rounding family that mode 203 chose.
    AppSettings::activateGameTypeBundle(36, 148);
    EXPECT_EQ(gameView->mTaskManager, rounding);

    AppSettings::activateGameTypeBundle(27, 124);
    auto* fractions = dynamic_cast<FractionsToNumbersManager*>(gameView->mTaskManager);
    ASSERT_NE(fractions, nullptr);
    EXPECT_EQ(gameView->mTaskRenderer, fractions->mNativeTaskRenderer.get());
    // Four more game type and mode pairs, across game types 36, 37 and 41, must all reuse the
    // fractions-to-numbers instance made for 27/124.
    for (auto [gameType, taskMode] : {std::pair{36, 146}, {36, 147}, {37, 159}, {41, 195}}) {
        AppSettings::activateGameTypeBundle(gameType, taskMode);
        EXPECT_EQ(gameView->mTaskManager, fractions) << "game type " << gameType << ", task mode " << taskMode;
    }
}

// Every family is part of the program; the fraction modes install the
// families whose answers are written part by part, each with its own
// renderer.
TEST_F(TopicGeneratorTest, TheFractionModesInstallTheirFamilies)
{
    using C = GameManagerLoader::ManagerClass;
    // Walks the enum by its integer values, which relies on every class from Kindergarten to
    // FractionsToNumbers having a value inside that span.
    for (int c = static_cast<int>(C::Kindergarten); c <= static_cast<int>(C::FractionsToNumbers); ++c)
        EXPECT_TRUE(GameManagerLoader::isBuilt(static_cast<C>(c))) << GameManagerLoader::className(static_cast<C>(c));

    struct Choice {
        int gameType, taskMode;
        bool (*installed)(ITaskManager*, ITaskRenderer*);
    };
    // Capture-free lambdas convert to the function pointer in Choice. The pairs 27/85 and 41/186
    // both lead to ThirdGradeSimpleFractionsManager.
    const Choice choices[] = {
        {27, 83, [](ITaskManager* m, ITaskRenderer* r) { return owns<ThirdGradeFractionsManager>(m, r); }},
        {27, 85, [](ITaskManager* m, ITaskRenderer* r) { return owns<ThirdGradeSimpleFractionsManager>(m, r); }},
        {27, 89, [](ITaskManager* m, ITaskRenderer* r) { return owns<NumbersToFractionsManager>(m, r); }},
        {35, 141, [](ITaskManager* m, ITaskRenderer* r) { return owns<FractionsWholeNumbersManager>(m, r); }},
        {38, 160, [](ITaskManager* m, ITaskRenderer* r) { return owns<ThreeFractionsManager>(m, r); }},
        {41, 186, [](ITaskManager* m, ITaskRenderer* r) { return owns<ThirdGradeSimpleFractionsManager>(m, r); }},
    };
    for (const Choice& c : choices) {
        AppSettings::activateGameTypeBundle(c.gameType, c.taskMode);
        EXPECT_TRUE(c.installed(gameView->mTaskManager, gameView->mTaskRenderer))
            << "game type " << c.gameType << ", task mode " << c.taskMode;
    }
}

TEST_F(TopicGeneratorTest, WithoutAGameViewNothingIsMade)
{
    // The local keeps the view alive, so gameView still points to it after it is put back.
    auto view = app->mGameView;
    app->mGameView.reset();
    LogCapture log;
    // With no game view the activation only logs, so the capture must hold at least one line.
    AppSettings::activateGameTypeBundle(43, 215);
    EXPECT_FALSE(log.lines().empty());
    app->mGameView = view;
    const int children = gameView->numChildren();
    // The same choice, repeated after the view returns, must now make the generator and add its
    // parts, since the earlier attempt left nothing behind.
    AppSettings::activateGameTypeBundle(43, 215);
    EXPECT_NE(installedThreeNumbers(), nullptr) << "made on the first choice that can install it";
    EXPECT_GT(gameView->numChildren(), children);
}

namespace {

// The task modes each game type offers, as its topics define them.
struct GameTypeModes {
    int gameType;
    // Spans are inclusive: {215, 282} is 68 task modes, and a single mode is written as {m, m}.
    std::vector<std::pair<int, int>> spans; // first..last task mode
};

const std::vector<GameTypeModes> kGameTypeModes{
    {1, {{0, 6}}},
    {17, {{7, 10}}},
    {18, {{11, 17}, {118, 118}}},
    {19, {{18, 25}}},
    {20, {{26, 34}}},
    {21, {{35, 41}, {120, 120}}},
    {22, {{42, 48}}},
    {23, {{49, 54}, {119, 119}, {121, 121}}},
    {24, {{55, 59}, {122, 123}}},
    {25, {{60, 68}}},
    {26, {{69, 82}, {204, 214}}},
    {27, {{83, 89}, {124, 124}}},
    {28, {{90, 97}}},
    {29, {{98, 107}}},
    {30, {{108, 117}}},
    {34, {{125, 131}}},
    {35, {{132, 141}}},
    {36, {{142, 149}, {203, 203}}},
    {37, {{150, 159}}},
    {38, {{160, 165}, {167, 168}}},
    {39, {{169, 177}}},
    {41, {{186, 195}}},
    {42, {{196, 202}}},
    {43, {{215, 282}}},
};

// The range indexes the level screen offers after a topic's option bar.
std::vector<int> offeredRanges()
{
    // The flags are read at call time, so the result follows the option bar that the last handler
    // set.
    const bool use[] = {AppSettings::USE_RANGE_1, AppSettings::USE_RANGE_2, AppSettings::USE_RANGE_3,
                        AppSettings::USE_RANGE_4, AppSettings::USE_RANGE_5, AppSettings::USE_RANGE_6};
    std::vector<int> ranges;
    // When HIDE_TASK_RANGE_BUTTONS is set the loop never runs. An empty result then, or when no
    // USE_RANGE flag is set, falls back to index 0: USE_RANGE_1 and USE_RANGE_3 alone give {0, 2},
    // and all flags off gives {0}.
    for (int i = 0; i < 6 && !AppSettings::HIDE_TASK_RANGE_BUTTONS; ++i)
        if (use[i])
            ranges.push_back(i);
    if (ranges.empty())
        ranges.push_back(0);
    return ranges;
}

// googletest uses this to name the parameter in failure messages instead of printing its bytes.
void PrintTo(const GameTypeModes& g, std::ostream* out)
{
    *out << "game type " << g.gameType;
}

// Each instance gets its own fixture, so each game type runs against a fresh application and data
// directory.
class GeneratorRoutingTest : public TopicGeneratorTest, public ::testing::WithParamInterface<GameTypeModes> {};

} // namespace

// Every task mode of a game type, chosen through its option bar, installs the
// family the table names (when the program contains it), and that family
// draws tasks at every offered range without a warning: no mode is routed to
// a family that has no formula for it.
TEST_P(GeneratorRoutingTest, EveryModeDrawsTasksInTheFamilyItIsRoutedTo)
{
    const GameTypeModes& g = GetParam();
    for (const auto& [first, last] : g.spans) {
        for (int mode = first; mode <= last; ++mode) {
            // The loader's own routing decides the expected family. Modes routed to a class this
            // program does not contain are skipped.
            const GameManagerLoader::ManagerClass chosen = GameManagerLoader::managerClassFor(g.gameType, mode);
            if (!GameManagerLoader::isBuilt(chosen))
                continue;
            SCOPED_TRACE(std::string(GameManagerLoader::className(chosen)) + ", game type " +
                         std::to_string(g.gameType) + ", task mode " + std::to_string(mode));
            // Each mode starts from a reset option bar before its button handler runs.
            AppSettings::initTaskTypesAndRanges();
            config->onButtonClick(g.gameType, mode);
            ITaskManager* manager = gameView->mTaskManager;
            ASSERT_NE(manager, nullptr);
            // Compares two booleans: a three-number manager must be installed exactly when the
            // routing names ThreeNumbers.
            ASSERT_EQ(dynamic_cast<ThreeNumbersManager*>(manager) != nullptr,
                      chosen == GameManagerLoader::ManagerClass::ThreeNumbers);
            for (int range : offeredRanges()) {
                // A fresh capture per range, so any warning is tied to the range index named in
                // the message.
                LogCapture log;
                app->mGameEngine->setGameTaskRange(range);
                manager->step2Start(mode, 3);
                for (int task = 0; task < 20; ++task)
                    gameView->setNextTask();
                // Any log line during the start or the twenty tasks fails the test.
                EXPECT_EQ(log.lines(), std::vector<std::string>{}) << "range index " << range;
            }
        }
    }
}

// Names each instance after its game type, as in gameType43, instead of a running index.
INSTANTIATE_TEST_SUITE_P(EveryGameType, GeneratorRoutingTest, ::testing::ValuesIn(kGameTypeModes),
                         [](const ::testing::TestParamInfo<GameTypeModes>& info) {
                             return "gameType" + std::to_string(info.param.gameType);
                         });
