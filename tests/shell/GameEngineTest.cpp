#include "shell/GameEngine.h"

#include "platform/AtomicFile.h"
#include "platform/Capabilities.h"
#include "platform/DataDirectory.h"
#include "platform/Event.h"
#include "platform/HeadlessRuntime.h"
#include "platform/LogCapture.h"
#include "platform/Logger.h"
#include "platform/NativeApplication.h"
#include "platform/SharedObject.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/ILevelScreen.h"
#include "shell/Main.h"

#include "ProductSettingsGuard.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The level screen's refresh as far as the store relies on it: a regular
// level unlocks when the one before has a star, the star level when level 12
// has a star and the total reaches its need. It also notes what was on disk
// at the moment of the refresh.
class FakeLevelScreen : public ILevelScreen {
public:
    GameEngine* engine = nullptr;
    std::function<void()> onRefresh;
    int refreshes = 0;

    void activate() override {}
    void updateOptionBar() override {}
    void updateOptionButtons(bool) override {}
    void updateGameButtons() override
    {
        ++refreshes;
        if (onRefresh)
            onRefresh();
        for (unsigned level = 1; level <= 12; ++level)
            if (engine->getLevelNumberOfStars(level - 1) > 0)
                engine->unlockLevel(level);
        if (engine->getLevelNumberOfStars(12) > 0 &&
            engine->getTotalNumberOfStars() >= engine->getLevelNumberOfStartToUnlock(14))
            engine->unlockLevel(14);
    }
};

class GameEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mDir = fs::temp_directory_path() /
               ("mathgame-shell-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(mDir);
        fs::create_directories(mDir);
        DataDirectory::setOverride(mDir);
        SharedObject::closeAll();
        // The product's topics: the progress store keeps the keys of their
        // storage suffixes.
        AppSettings::mCurrentAppConfig = std::make_shared<AppConfig>();
        AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX = "_076";
        app->mViewPorts.levelScreen = &levelScreen;
    }

    void TearDown() override
    {
        SharedObject::closeAll();
        DataDirectory::setOverride({});
        AtomicFile::setRenameFunctionForTesting({});
        Capabilities::setDebugger(false);
        Logger::setSink({});
        AppSettings::mCurrentAppConfig = nullptr;
        AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX = "";
        AppSettings::GAME_STORAGE_SUFFIX = 0;
        AppSettings::USE_RANGE_1 = AppSettings::USE_RANGE_2 = true;
        AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 35;
        fs::remove_all(mDir);
    }

    // A new run of the program: stores are read from disk again.
    std::unique_ptr<GameEngine> run()
    {
        SharedObject::closeAll();
        auto engine = std::make_unique<GameEngine>(app.get());
        levelScreen.engine = engine.get();
        return engine;
    }

    // No stores on disk, none open: the next run() is a first run.
    void removeStores()
    {
        SharedObject::closeAll();
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }

    fs::path file(const std::string& store) const { return mDir / (store + ".json"); }

    json stored(const std::string& store) const
    {
        std::ifstream in(file(store));
        return in ? json::parse(in) : json();
    }

    void writeFile(const std::string& store, const std::string& text) const { std::ofstream(file(store)) << text; }

    void chooseTopic(GameEngine& engine, int suffix)
    {
        AppSettings::GAME_STORAGE_SUFFIX = suffix;
        engine.inializeForBundle();
    }

    ProductSettingsGuard productSettings;
    HeadlessRuntime runtime;
    std::shared_ptr<Main> app = std::make_shared<Main>();
    FakeLevelScreen levelScreen;
    fs::path mDir;
};

json newRecord(int level)
{
    if (level == 0)
        return json::array({0, true, 0, 0});
    if (level == 14)
        return json::array({1, false, 0, 35});
    return json::array({0, false, 0, 0});
}

} // namespace

TEST_F(GameEngineTest, FirstRunCreatesBothStoresAndSecondRunWritesNothing)
{
    app->mMathLocalization = AppSettings::LOCALIZATION_EU; // device-language default
    {
        auto engine = run();
        EXPECT_EQ(engine->getGameTaskRange(), 0);
        EXPECT_FALSE(engine->hasGameProgress());
    }
    const json progress = stored("appData_076");
    ASSERT_EQ(progress["gameProgress"].size(), 6u);
    for (const json& types : progress["gameProgress"]) {
        ASSERT_EQ(types.size(), 4u);
        for (const json& levels : types) {
            ASSERT_EQ(levels.size(), 15u);
            for (int level = 0; level < 15; ++level)
                EXPECT_EQ(levels[static_cast<std::size_t>(level)], newRecord(level));
        }
    }
    EXPECT_EQ(progress["totalNumberOfStars"],
              json::array({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    const json config = stored("appConfig_076");
    EXPECT_EQ(config, json({{"selectedApp", 1},
                            {"mathLocalization", 2},
                            {"decimalLocalization", 1},
                            {"firstBirdLaunched", false},
                            {"firstGravityCompleted", false},
                            {"firstTrickShotCompleted", false}}));

    // Second run: the stored notation wins over the language default, and
    // nothing is written.
    const auto progressTime = fs::last_write_time(file("appData_076"));
    const auto configTime = fs::last_write_time(file("appConfig_076"));
    app->mMathLocalization = AppSettings::LOCALIZATION_US;
    auto engine = run();
    EXPECT_EQ(app->mMathLocalization, AppSettings::LOCALIZATION_EU);
    EXPECT_EQ(fs::last_write_time(file("appData_076")), progressTime);
    EXPECT_EQ(fs::last_write_time(file("appConfig_076")), configTime);
}

TEST_F(GameEngineTest, ChoosingATopicCreatesItsKeysOnce)
{
    auto engine = run();
    int flushes = 0;
    AtomicFile::setRenameFunctionForTesting([&](const char* from, const char* to) {
        ++flushes;
        return std::rename(from, to);
    });
    chooseTopic(*engine, 7);
    EXPECT_EQ(flushes, 1);
    const json progress = stored("appData_076");
    EXPECT_EQ(progress["gameTaskRange7"], 0);
    EXPECT_EQ(progress["gameTaskType7"], 0);
    EXPECT_EQ(progress["gameProgress7"], progress["gameProgress"]);
    EXPECT_EQ(progress["totalNumberOfStars7"], progress["totalNumberOfStars"]);

    chooseTopic(*engine, 7);
    EXPECT_EQ(flushes, 1);

    // A topic without range button 1 starts on range 1, without 1 and 2 on 2.
    AppSettings::USE_RANGE_1 = false;
    chooseTopic(*engine, 8);
    EXPECT_EQ(engine->getGameTaskRange(), 1);
    AppSettings::USE_RANGE_2 = false;
    chooseTopic(*engine, 9);
    EXPECT_EQ(engine->getGameTaskRange(), 2);
    // The stored choice of a suffix is kept.
    chooseTopic(*engine, 7);
    EXPECT_EQ(engine->getGameTaskRange(), 0);
}

TEST_F(GameEngineTest, LevelCompletedAwardsStarsUnlocksAndFlushesAfterTheRefresh)
{
    auto engine = run();
    chooseTopic(*engine, 5);
    engine->setGameTaskRange(1);
    engine->setGameTaskType(2);

    // At the refresh the new star is not on disk yet; after the call both it
    // and the unlock it caused are.
    std::vector<int> storedStarsAtRefresh;
    levelScreen.onRefresh = [&] {
        storedStarsAtRefresh.push_back(stored("appData_076")["gameProgress5"][1][2][0][2].get<int>());
    };

    const struct {
        unsigned level;
        int starsAfter;
        int totalAfter;
    } rows[] = {
        {0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 3, 3}, // a regular level stops at 3 stars
        {1, 1, 4},
    };
    int refreshes = 0;
    for (const auto& r : rows) {
        engine->levelCompleted(r.level);
        EXPECT_EQ(engine->getLevelNumberOfStars(r.level), r.starsAfter) << "level " << r.level;
        EXPECT_EQ(engine->getTotalNumberOfStars(), r.totalAfter);
        EXPECT_EQ(levelScreen.refreshes, ++refreshes);
    }
    EXPECT_EQ(storedStarsAtRefresh, (std::vector<int>{0, 1, 2, 3, 3}));

    const json onDisk = stored("appData_076");
    EXPECT_EQ(onDisk["gameProgress5"][1][2][0], json::array({0, true, 3, 0}));
    EXPECT_EQ(onDisk["gameProgress5"][1][2][1], json::array({0, true, 1, 0}));
    EXPECT_EQ(onDisk["gameProgress5"][1][2][2], json::array({0, true, 0, 0}));
    EXPECT_EQ(onDisk["gameProgress5"][1][2][3], json::array({0, false, 0, 0}));
    EXPECT_EQ(onDisk["totalNumberOfStars5"][1][2], 4);
    EXPECT_EQ(onDisk["gameProgress5"][0][0][0][2], 0); // other ranges untouched
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(5), 4);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(6), 0);
    EXPECT_FALSE(stored("appData_076").contains("totalNumberOfStars6"));
    EXPECT_TRUE(engine->hasGameProgress());
}

TEST_F(GameEngineTest, StarLevelUnlocksAtItsNeedAndGivesOneStar)
{
    AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 32;
    auto engine = run();
    chooseTopic(*engine, 3);
    EXPECT_EQ(engine->getLevelNumberOfStartToUnlock(14), 32);
    EXPECT_EQ(engine->getLevelType(14), GameEngine::LEVEL_TYPE_BIGSTAR);

    for (unsigned level = 0; level <= 12; ++level)
        for (int i = 0; i < 2; ++i)
            engine->levelCompleted(level);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 26);
    EXPECT_EQ(engine->isLevelUnlocked(14), 0);
    for (unsigned level = 0; level <= 5; ++level)
        engine->levelCompleted(level);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 32);
    EXPECT_EQ(engine->isLevelUnlocked(14), 1);

    engine->levelCompleted(14);
    engine->levelCompleted(14);
    EXPECT_EQ(engine->getLevelNumberOfStars(14), 1);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 33);
    EXPECT_EQ(stored("appData_076")["gameProgress3"][0][0][14], json::array({1, true, 1, 32}));

    // The need written at reset stays when the setting changes later.
    AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 35;
    auto again = run();
    chooseTopic(*again, 3);
    EXPECT_EQ(again->getLevelNumberOfStartToUnlock(14), 32);
}

TEST_F(GameEngineTest, ResetKeepsChoicesOtherTopicsAndHints)
{
    auto engine = run();
    chooseTopic(*engine, 4);
    engine->setGameTaskRange(1);
    engine->levelCompleted(0);
    engine->firstBirdLaunched();
    chooseTopic(*engine, 9);
    engine->levelCompleted(0);

    engine->resetGameProgress();
    const json onDisk = stored("appData_076");
    EXPECT_EQ(onDisk["totalNumberOfStars9"][0][0], 0);
    EXPECT_EQ(onDisk["gameProgress9"][0][0][0], newRecord(0));
    EXPECT_EQ(onDisk["totalNumberOfStars4"][1][0], 1);
    EXPECT_EQ(onDisk["gameTaskRange4"], 1);
    EXPECT_TRUE(stored("appConfig_076")["firstBirdLaunched"].get<bool>());
    EXPECT_FALSE(engine->hasGameProgress());
    for (unsigned level = 0; level < 15; ++level)
        EXPECT_EQ(engine->isLevelUnlocked(level), level == 0 ? 1 : 0);
}

// A grid may hold a topic stored under the plain keys (suffix 0) next to
// suffixed ones: whichever is chosen, its wins stay its own.
TEST_F(GameEngineTest, ATopicWithoutSuffixKeepsItsOwnProgress)
{
    auto engine = run();
    const auto starsOnDisk = [&](const std::string& key) { return stored("appData_076")[key][0][0][0][2]; };
    const auto totalOnDisk = [&](const std::string& key) { return stored("appData_076")[key][0][0]; };

    chooseTopic(*engine, 5);
    engine->levelCompleted(0);
    chooseTopic(*engine, 0);
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 0);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 0);
    engine->levelCompleted(0);
    engine->levelCompleted(0);
    EXPECT_EQ(starsOnDisk("gameProgress"), 2);
    EXPECT_EQ(totalOnDisk("totalNumberOfStars"), 2);
    EXPECT_EQ(starsOnDisk("gameProgress5"), 1);
    EXPECT_EQ(totalOnDisk("totalNumberOfStars5"), 1);

    chooseTopic(*engine, 5);
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 1);
    engine->levelCompleted(0);
    EXPECT_EQ(starsOnDisk("gameProgress5"), 2);
    EXPECT_EQ(starsOnDisk("gameProgress"), 2);

    // And after a restart, the topic without suffix chosen first.
    engine = run();
    chooseTopic(*engine, 0);
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 2);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 2);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(0), 2);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(5), 2);
}

TEST_F(GameEngineTest, UnlockAloneWaitsForTheNextFlush)
{
    auto engine = run();
    chooseTopic(*engine, 2);
    engine->unlockLevel(5);
    EXPECT_EQ(engine->isLevelUnlocked(5), 1);
    EXPECT_EQ(stored("appData_076")["gameProgress2"][0][0][5][1], false);
    engine->setGameTaskType(0);
    EXPECT_EQ(stored("appData_076")["gameProgress2"][0][0][5][1], true);
}

TEST_F(GameEngineTest, NotationSettersStoreAndFlush)
{
    auto engine = run();
    engine->setMathLocalization(AppSettings::LOCALIZATION_EU);
    engine->setDecimalLocalization(AppSettings::DECIMAL_LOCALIZATION_COMMA);
    EXPECT_EQ(app->mDecimalLocalization, AppSettings::DECIMAL_LOCALIZATION_COMMA);
    EXPECT_EQ(stored("appConfig_076")["mathLocalization"], 2);
    EXPECT_EQ(stored("appConfig_076")["decimalLocalization"], 2);
    app->mMathLocalization = app->mDecimalLocalization = 1;
    run();
    EXPECT_EQ(app->mMathLocalization, 2);
    EXPECT_EQ(app->mDecimalLocalization, 2);
}

TEST_F(GameEngineTest, CorruptFilesAreSetAsideAndPlayGoesOn)
{
    writeFile("appData_076", "{\"gameProgress\": [[[0, tru");
    writeFile("appConfig_076", "not json at all");
    auto engine = run();
    EXPECT_EQ(engine->isLevelUnlocked(0), 1);
    EXPECT_EQ(app->mMathLocalization, 1);
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(mDir))
        setAside |= entry.path().filename().string().starts_with("appData_076.json.corrupt-");
    EXPECT_TRUE(setAside);
}

// Each broken value is replaced by its default; everything else is kept.
TEST_F(GameEngineTest, WrongShapedValuesAreMendedOneByOne)
{
    {
        auto engine = run();
        chooseTopic(*engine, 7);
        engine->levelCompleted(0);
        engine->levelCompleted(0);
        engine->levelCompleted(1);
        chooseTopic(*engine, 8);
        engine->levelCompleted(0);
    }
    json progress = stored("appData_076");
    progress["gameProgress7"][0][0][2] = "oops";                          // a record of the wrong kind
    progress["gameProgress7"][0][0][3] = json::array({0, true, 9, 0});    // more stars than a level holds
    progress["gameProgress7"][0][0][14] = json::array({0, false, 0, 35}); // star level typed regular
    progress["gameProgress7"][3] = 17;                                    // a whole range of the wrong kind
    progress["gameProgress7"][5][3].erase(10);                            // a level list cut short
    progress["totalNumberOfStars7"][2] = json::array({0, "x"});           // a broken total row
    progress["gameTaskRange7"] = 99;                                      // out of range
    progress["gameTaskType7"] = "two";
    progress["gameProgress8"] = json::object({{"a", 1}}); // not a table at all
    writeFile("appData_076", progress.dump());
    json config = stored("appConfig_076");
    config["mathLocalization"] = 1.5;
    config["firstBirdLaunched"] = "yes";
    writeFile("appConfig_076", config.dump());

    std::vector<std::string> warnings;
    Logger::setSink([&](Logger::Level level, const std::string& line) {
        if (level >= Logger::Level::Warning)
            warnings.push_back(line);
    });
    app->mMathLocalization = 2;
    auto engine = run();
    EXPECT_EQ(app->mMathLocalization, 2); // the language default stands in
    EXPECT_FALSE(engine->mFirstBirdLaunched);

    chooseTopic(*engine, 7);
    EXPECT_EQ(engine->getGameTaskRange(), 0);
    EXPECT_EQ(engine->getGameTaskType(), 0);
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 2); // intact records keep their stars
    EXPECT_EQ(engine->getLevelNumberOfStars(1), 1);
    EXPECT_EQ(engine->isLevelUnlocked(1), 1);
    EXPECT_EQ(engine->getLevelNumberOfStars(3), 0);
    EXPECT_EQ(engine->getLevelType(14), GameEngine::LEVEL_TYPE_BIGSTAR);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 3);
    engine->setGameTaskRange(3);
    EXPECT_EQ(engine->isLevelUnlocked(0), 1);
    engine->setGameTaskRange(5);
    engine->setGameTaskType(3);
    EXPECT_EQ(engine->getLevelType(14), GameEngine::LEVEL_TYPE_BIGSTAR);
    EXPECT_EQ(engine->getLevelNumberOfStars(10), 0);
    engine->setGameTaskRange(2);
    engine->setGameTaskType(1);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 0); // recounted from its levels
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(7), 3);

    chooseTopic(*engine, 8);
    EXPECT_FALSE(engine->hasGameProgress());
    EXPECT_FALSE(warnings.empty());

    // The mended values are what the store holds from now on.
    const json mended = stored("appData_076");
    EXPECT_EQ(mended["gameProgress7"][0][0][2], newRecord(2));
    EXPECT_EQ(mended["gameProgress7"][5][3].size(), 15u);
    EXPECT_EQ(mended["totalNumberOfStars7"][2], json::array({0, 0, 0, 0}));
}

TEST_F(GameEngineTest, MissingTotalsAreRecountedFromTheLevels)
{
    {
        auto engine = run();
        chooseTopic(*engine, 6);
        for (unsigned level = 0; level < 4; ++level)
            engine->levelCompleted(level);
        engine->levelCompleted(0);
    }
    json progress = stored("appData_076");
    progress.erase("totalNumberOfStars6");
    writeFile("appData_076", progress.dump());

    auto engine = run();
    chooseTopic(*engine, 6);
    EXPECT_EQ(engine->getTotalNumberOfStars(), 5);
    EXPECT_EQ(stored("appData_076")["totalNumberOfStars6"][0][0], 5);
}

// A stored total is what its level records hold: one that says otherwise is
// recounted from them when its topic is loaded, and reported.
TEST_F(GameEngineTest, TotalsThatDisagreeWithTheirLevelsAreRecountedOnLoad)
{
    struct Case {
        const char* label;
        std::function<void(json&)> spoil;
        int total; // of range 0, task type 0, after loading
    };
    const Case cases[] = {
        {"a total of a billion", [](json& p) { p["totalNumberOfStars6"][0][0] = 1000000000; }, 5},
        {"a total above what 15 levels hold", [](json& p) { p["totalNumberOfStars6"][0][0] = 46; }, 5},
        {"a total far above its levels", [](json& p) { p["totalNumberOfStars6"][0][0] = 40; }, 5},
        {"a total below its levels", [](json& p) { p["totalNumberOfStars6"][0][0] = 2; }, 5},
        {"a broken record repaired to no stars", [](json& p) { p["gameProgress6"][0][0][1] = "oops"; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        removeStores();
        {
            auto engine = run();
            chooseTopic(*engine, 6);
            for (unsigned level = 0; level < 4; ++level)
                engine->levelCompleted(level);
            engine->levelCompleted(0); // level 0 has 2 stars, levels 1..3 one each
        }
        json progress = stored("appData_076");
        c.spoil(progress);
        writeFile("appData_076", progress.dump());

        std::vector<std::string> warnings;
        Logger::setSink([&](Logger::Level level, const std::string& line) {
            if (level >= Logger::Level::Warning)
                warnings.push_back(line);
        });
        auto engine = run();
        chooseTopic(*engine, 6);
        EXPECT_EQ(engine->getTotalNumberOfStars(), c.total);
        EXPECT_EQ(engine->getTotalNumberOfStarsBundle(6), c.total);
        EXPECT_EQ(stored("appData_076")["totalNumberOfStars6"][0][0], c.total);
        bool reported = false;
        for (const auto& line : warnings)
            reported |= line.find("totalNumberOfStars6") != std::string::npos;
        EXPECT_TRUE(reported);
        Logger::setSink({});
    }
}

// The totals of a topic not loaded yet are read as stored, each bounded by
// what 15 levels can hold (beyond that it counts as its level records say).
TEST_F(GameEngineTest, TotalsOfAnotherTopicAreBoundedBeforeTheyAreSummed)
{
    struct Case {
        const char* label;
        json totals;
        int sum;
    };
    const json billions = json::array({json::array({1000000000, 1000000000, 1000000000, 1000000000}),
                                       json::array({1000000000, 1000000000, 1000000000, 1000000000}),
                                       json::array({1000000000, 1000000000, 1000000000, 1000000000}),
                                       json::array({1000000000, 1000000000, 1000000000, 1000000000}),
                                       json::array({1000000000, 1000000000, 1000000000, 1000000000}),
                                       json::array({1000000000, 1000000000, 1000000000, 1000000000})});
    const Case cases[] = {
        {"24 totals of a billion", billions, 0},
        {"totals just within and beyond the bound", json::array({json::array({45, 46, 3, -1})}), 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        writeFile("appData_076", json{{"totalNumberOfStars9", c.totals}}.dump());
        auto engine = run();
        EXPECT_EQ(engine->getTotalNumberOfStarsBundle(9), c.sum);
    }
}

TEST_F(GameEngineTest, AFailedFlushIsRetriedAtTheNextChangeAndOnDeactivation)
{
    auto engine = run();
    chooseTopic(*engine, 1);
    bool failWrites = true;
    AtomicFile::setRenameFunctionForTesting(
        [&](const char* from, const char* to) { return failWrites ? -1 : std::rename(from, to); });

    engine->levelCompleted(0);
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 1); // kept in memory
    EXPECT_EQ(stored("appData_076")["gameProgress1"][0][0][0][2], 0);

    failWrites = false;
    engine->unlockLevel(3); // the next change writes everything
    EXPECT_EQ(stored("appData_076")["gameProgress1"][0][0][0][2], 1);

    failWrites = true;
    engine->levelCompleted(0);
    engine->firstGravityCompleted();
    failWrites = false;
    Event deactivate(Event::DEACTIVATE);
    NativeApplication::nativeApplication().dispatchEvent(deactivate);
    EXPECT_EQ(stored("appData_076")["gameProgress1"][0][0][0][2], 2);
    EXPECT_TRUE(stored("appConfig_076")["firstGravityCompleted"].get<bool>());
}

TEST_F(GameEngineTest, RandomProgressOnlyWithDebugAids)
{
    auto engine = run();
    chooseTopic(*engine, 2);
    engine->levelCompleted(0);
    engine->generateRandomGameProgress();
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 1);
    EXPECT_EQ(engine->isLevelUnlocked(5), 0);

    Capabilities::setDebugger(true);
    engine->generateRandomGameProgress();
    int sum = 0;
    for (unsigned level = 0; level < 14; ++level) {
        const int stars = engine->getLevelNumberOfStars(level);
        const int low = level < 3 ? 3 : level <= 8 ? 2 : 1;
        EXPECT_GE(stars, low) << level;
        EXPECT_LE(stars, 3) << level;
        EXPECT_EQ(engine->isLevelUnlocked(level), 1);
        sum += stars;
    }
    EXPECT_EQ(engine->getLevelNumberOfStars(14), 1);
    // The star level's star counts, as a won star level's does: the next
    // start finds the total right and recounts nothing.
    EXPECT_EQ(engine->getTotalNumberOfStars(), sum + 1);
    engine->setGameTaskType(0); // writes the store
    LogCapture log;
    engine = run();
    chooseTopic(*engine, 2);
    EXPECT_EQ(engine->getTotalNumberOfStars(), sum + 1);
    EXPECT_FALSE(log.contains("recounted"));
}

TEST_F(GameEngineTest, SwitchingTheProgressObjectKeepsItsSuffixedKeys)
{
    writeFile("appData2_076", R"({"gameProgress3": [], "gameTaskRange3": 1})");
    auto engine = run();
    AppSettings::GAME_STORAGE_SUFFIX = 3;
    AppSettings::SHARED_OBJECT_NAME = "appData2";
    engine->switchSharedObject();
    AppSettings::SHARED_OBJECT_NAME = "appData";
    const json other = stored("appData2_076");
    EXPECT_EQ(other["gameProgress"].size(), 6u);
    EXPECT_EQ(other["gameProgress3"], json::array());
    EXPECT_EQ(other["gameTaskRange3"], 1);
    engine->setSelectedApp(2);
    EXPECT_EQ(engine->getSelectedApp(), 2);
    EXPECT_EQ(stored("appConfig_076")["selectedApp"], 2);
}

namespace {

// The storage suffixes of the product's six topics, one per play mode.
std::vector<int> productSuffixes()
{
    std::vector<int> suffixes;
    for (int topic = 0; topic < 6; ++topic) {
        const int trainer = 4 * topic + 1, fendrix = trainer + 1, gravity = trainer + 2, trickShot = trainer + 3;
        for (int suffix : {trainer, fendrix, gravity, trickShot, gravity + 100, trickShot + 100, trickShot + 200})
            suffixes.push_back(suffix);
    }
    return suffixes;
}

} // namespace

// A progress file close to what a store reads, its bulk a key the game does
// not know: every topic chosen and level won afterwards reaches the disk and
// is there at the next start; the unknown key is kept aside once and no
// longer carried.
TEST_F(GameEngineTest, AnUnknownBulkNeverCostsAWonLevel)
{
    {
        auto engine = run();
        chooseTopic(*engine, 1);
        engine->levelCompleted(0);
    }
    json progress = stored("appData_076");
    progress["someoneElses"] = std::string(SharedObject::MAX_FILE_BYTES - 30000, 'x');
    writeFile("appData_076", progress.dump());
    ASSERT_LT(fs::file_size(file("appData_076")), SharedObject::MAX_FILE_BYTES);
    {
        auto engine = run();
        for (int suffix : {2, 3, 4, 5}) {
            chooseTopic(*engine, suffix);
            engine->levelCompleted(0);
            EXPECT_EQ(stored("appData_076")["gameProgress" + std::to_string(suffix)][0][0][0][2], 1) << suffix;
        }
    }
    auto engine = run();
    for (int suffix : {1, 2, 3, 4, 5}) {
        chooseTopic(*engine, suffix);
        EXPECT_EQ(engine->getLevelNumberOfStars(0), 1) << suffix;
        EXPECT_EQ(engine->getTotalNumberOfStarsBundle(suffix), 1) << suffix;
    }
    EXPECT_FALSE(stored("appData_076").contains("someoneElses"));
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(mDir))
        aside += entry.path().filename().string().starts_with("appData_076.json.unknown-") ? 1 : 0;
    EXPECT_EQ(aside, 1);
}

// What the game writes it can always read again: every topic and play mode
// at full progress, each record as long as it can be, is far below what a
// store reads.
TEST_F(GameEngineTest, EveryTopicAtFullProgressIsWrittenAndReadBack)
{
    const int need = 1000000000; // the longest need a record may hold
    const int full = 14 * 3 + 1; // the stars of one range and task type: 14 regular levels, the star level
    json levels = json::array();
    for (int level = 0; level < 15; ++level)
        levels.push_back(level == 14 ? json::array({1, true, 1, need}) : json::array({0, true, 3, 0}));
    const json fullTable =
        json::array({json::array({levels, levels, levels, levels}), json::array({levels, levels, levels, levels}),
                     json::array({levels, levels, levels, levels}), json::array({levels, levels, levels, levels}),
                     json::array({levels, levels, levels, levels}), json::array({levels, levels, levels, levels})});
    const json fullTotals = json::array({json::array({full, full, full, full}), json::array({full, full, full, full}),
                                         json::array({full, full, full, full}), json::array({full, full, full, full}),
                                         json::array({full, full, full, full}), json::array({full, full, full, full})});
    std::vector<int> suffixes = productSuffixes();
    suffixes.push_back(0);
    json progress = json::object();
    for (int suffix : suffixes) {
        progress[GameEngine::suffixedKey("gameProgress", suffix)] = fullTable;
        progress[GameEngine::suffixedKey("totalNumberOfStars", suffix)] = fullTotals;
        progress[GameEngine::suffixedKey("gameTaskRange", suffix)] = 5;
        progress[GameEngine::suffixedKey("gameTaskType", suffix)] = 3;
    }
    writeFile("appData_076", progress.dump());
    {
        auto engine = run();
        chooseTopic(*engine, 224);
        engine->levelCompleted(0); // the game writes it all
    }
    EXPECT_EQ(stored("appData_076"), progress);
    EXPECT_LT(fs::file_size(file("appData_076")), SharedObject::MAX_FILE_BYTES / 4);

    std::vector<std::string> warnings;
    Logger::setSink([&](Logger::Level level, const std::string& line) {
        if (level >= Logger::Level::Warning)
            warnings.push_back(line);
    });
    auto engine = run();
    for (int suffix : suffixes) {
        chooseTopic(*engine, suffix);
        EXPECT_EQ(engine->mGameProgress.toJson(), fullTable) << suffix;
        EXPECT_EQ(engine->getTotalNumberOfStarsBundle(suffix), 24 * full) << suffix;
    }
    EXPECT_EQ(warnings.size(), 0u);
}

// A value out of range, a byte that is not UTF-8 or a value nested far too
// deep in an otherwise sound file is a bad value of its own record, repaired
// like any other; the rest of the file, every other star included, is kept.
TEST_F(GameEngineTest, OneBadValueCostsOnlyItsOwnRecord)
{
    struct Case {
        const char* label;
        std::string badValue;
    };
    const Case cases[] = {
        {"a star count beyond a double", "1e400"},
        {"a star count holding a byte that is not UTF-8", "\"\xff\""},
        {"a star count nested 100000 deep", std::string(100000, '[') + "1" + std::string(100000, ']')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        removeStores();
        {
            auto engine = run();
            chooseTopic(*engine, 7);
            for (unsigned level = 0; level < 4; ++level)
                engine->levelCompleted(level);
            chooseTopic(*engine, 8);
            engine->levelCompleted(0);
        }
        // Level 2 of topic 7 spoiled, and an unknown key holding both faults.
        std::string text = stored("appData_076").dump();
        const std::string record = "[0,true,1,0]";
        const std::string levels = "[[0,true,1,0],[0,true,1,0],[0,true,1,0],[0,true,1,0],";
        const auto at = text.find(levels, text.find("\"gameProgress7\""));
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 1 + 2 * (record.size() + 1), record.size(), "[0,true," + c.badValue + ",0]");
        text.insert(1, "\"theirs\": [1e400, \"\xc3\x28\"], ");
        writeFile("appData_076", text);

        auto engine = run();
        chooseTopic(*engine, 7);
        EXPECT_EQ(engine->getLevelNumberOfStars(0), 1);
        EXPECT_EQ(engine->getLevelNumberOfStars(1), 1);
        EXPECT_EQ(engine->getLevelNumberOfStars(2), 0) << "its record is new";
        EXPECT_EQ(engine->getLevelNumberOfStars(3), 1);
        EXPECT_EQ(engine->getTotalNumberOfStars(), 3) << "recounted from the levels";
        EXPECT_EQ(engine->getTotalNumberOfStarsBundle(8), 1);
        EXPECT_EQ(stored("appData_076")["gameProgress7"][0][0][2], newRecord(2));
        for (const auto& entry : fs::directory_iterator(mDir))
            EXPECT_FALSE(entry.path().filename().string().starts_with("appData_076.json.corrupt-"));
    }
}

// A save that keeps failing (a full disk) is reported once, not at every
// change, and the first change after the disk has room writes everything.
TEST_F(GameEngineTest, ASaveThatKeepsFailingIsReportedOnce)
{
    auto engine = run();
    chooseTopic(*engine, 1);
    bool failWrites = true;
    AtomicFile::setRenameFunctionForTesting([&](const char* from, const char* to) {
        errno = ENOSPC;
        return failWrites ? -1 : std::rename(from, to);
    });
    std::vector<std::string> reports;
    Logger::setSink([&](Logger::Level level, const std::string& line) {
        if (level >= Logger::Level::Warning)
            reports.push_back(line);
    });
    for (unsigned level = 0; level < 4; ++level) {
        engine->levelCompleted(level);
        for (unsigned other = 1; other <= 4; ++other)
            engine->unlockLevel(other);
    }
    engine->setGameTaskType(1);
    EXPECT_EQ(reports.size(), 2u) << "the store's cause and the progress store's note, once each";
    failWrites = false;
    engine->unlockLevel(5);
    EXPECT_EQ(stored("appData_076")["gameProgress1"][0][0][3][2], 1);
    EXPECT_EQ(stored("appData_076")["gameTaskType1"], 1);
}
