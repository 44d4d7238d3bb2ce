#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/StoredValue.h"
#include "shell/GameConstants.h"

class Event;
class Main;
class Runtime;
class SharedObject;

// The progress store: everything the program remembers between runs. Per
// storage suffix (one topic and play mode) the level records and star totals
// of every range and task type and the range and task type chosen last; once
// per installation the notation choices, three one-time hints and the
// selected sub-application. Kept in two local stores: the progress object
// (AppSettings::SHARED_OBJECT_NAME + UNIQUE_SHARED_OBJECT_SUFFIX) and the
// appConfig object ("appConfig" + UNIQUE_SHARED_OBJECT_SUFFIX).
//
// For the current suffix the level table and the star totals held here are
// the very values the progress object holds, so a change in memory reaches
// the disk with the next flush. Each store is opened with the keys it uses,
// so keys of no use to the game are not carried on: the progress object's
// keys are the plain ones and those of the storage suffixes of the current
// configuration's topics (AppSettings::mCurrentAppConfig when the object is
// opened). Every value read from a
// store is checked for shape first; a wrong one is replaced by its default and reported, and the
// rest of the store is kept. A star total is the stars its level records
// hold: one beyond what 15 levels can hold, or one that disagrees with its
// records (say after a broken record was replaced), is recounted from them
// when its topic is loaded, and reported. A flush that fails is reported and retried at
// the next change and when the application is deactivated.
//
// Class constants (task modes, indexes, level types) come from GameConstants.
class GameEngine : public GameConstants {
public:
    explicit GameEngine(Main* app);
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    void setSelectedApp(int selectedApp);
    int getSelectedApp() const;
    // Flushes the open progress object, then opens the one named by the
    // current AppSettings::SHARED_OBJECT_NAME in its place.
    void switchSharedObject();
    // Loads the state of the current AppSettings::GAME_STORAGE_SUFFIX (the
    // plain keys for suffix 0).
    void inializeForBundle();

    void setGameTaskType(int taskType);
    int getGameTaskType() const;
    void setGameTaskRange(int taskRange);
    int getGameTaskRange() const;

    void setMathLocalization(int localizationValue);
    void setDecimalLocalization(int localizationValue);

    // One-time hints: each sets its flag and stores it.
    void firstBirdLaunched();
    void firstGravityCompleted();
    void firstTrickShotCompleted();

    // True when level 0 of some range and task type has a star.
    bool hasGameProgress() const;
    // Debug aid: random stars on every level of the current range and task
    // type, the star level's one star among them, and the total that they
    // make. Does nothing unless the debug aids were switched on explicitly.
    void generateRandomGameProgress();
    // Every record of the current suffix back to new, star totals to zero.
    void resetGameProgress(bool flush = true);
    // A won level: a star for it (up to its maximum) and for the total, the
    // level screen's buttons refreshed (which unlocks), the progress flushed.
    void levelCompleted(unsigned level);

    int getLevelNumberOfStars(unsigned level) const;
    int getLevelNumberOfStartToUnlock(unsigned level) const;
    int getLevelType(unsigned level) const;
    int isLevelUnlocked(unsigned level) const;
    void unlockLevel(unsigned level);
    int getTotalNumberOfStars() const;
    // The stored star total of any storage suffix (0 when never stored).
    int getTotalNumberOfStarsBundle(int storageSuffix) const;

    // "key" followed by the suffix's digits, or the plain key for suffix 0.
    static std::string suffixedKey(const std::string& key, int storageSuffix);

    std::vector<int> mTaskTypes{TASK_TYPE_1, TASK_TYPE_2, TASK_TYPE_3, TASK_TYPE_4};
    std::vector<int> mTaskRanges{GAME_TASK_RANGE_1, GAME_TASK_RANGE_2, GAME_TASK_RANGE_3,
                                 GAME_TASK_RANGE_4, GAME_TASK_RANGE_5, GAME_TASK_RANGE_6};
    StoredValue mGameProgress;       // level table [range][task type][level] of the current suffix
    StoredValue mTotalNumberOfStars; // star totals [range][task type] of the current suffix
    int mTotalNumberOfButtons = 15;  // level records per range and task type
    int mStarButtonIndex = 14;       // index of the star level
    bool mFirstBirdLaunched = false;
    bool mFirstGravityCompleted = false;
    bool mFirstTrickShotCompleted = false;
    int mNumberOfQuestions = 0; // tasks of the level being played; the game view's own

private:
    void initSharedObject();
    void resetTotalNumberOfStars();

    StoredValue newLevelTable() const;
    StoredValue newStarTotals() const;
    // Replaces every part of the table that has not the shape of a level
    // table by a new one; true when anything was replaced.
    bool repairLevelTable(StoredValue& table, const std::string& key) const;
    // The same for star totals; a broken total, one beyond what the levels
    // can hold and one that disagrees with its level records are recounted
    // from the table (the last reported one by one).
    bool repairStarTotals(StoredValue& totals, const StoredValue& table, const std::string& key) const;
    // The stars on the sound records of one range and task type.
    int starsOnRecords(const StoredValue& table, int range, int type) const;
    // The most one star total can be: every level with all its stars.
    int maxStarsPerTotal() const;

    // Reads the level table and star totals under the given keys into the
    // current ones, creating or mending what is missing or broken; true when
    // the progress object was written.
    bool loadProgress(const std::string& progressKey, const std::string& totalsKey);
    // An int stored under `key` in `store`, within low..high; a missing or
    // broken one is replaced by `fallback`. `wrote` notes a replacement.
    static int readInt(SharedObject& store, const std::string& key, int low, int high, int fallback, bool& wrote);
    static bool readBool(SharedObject& store, const std::string& key, bool fallback, bool& wrote);

    StoredValue currentRecord(unsigned level) const;
    void setRecordValue(unsigned level, int index, StoredValue value);
    void addToCurrentTotal(int stars);

    void flushProgress();
    void flushAppConfig();
    // A change that does not flush by itself still retries a failed flush.
    void retryPendingFlushes();
    void onDeactivate(Event& event);

    int mGameTaskRange = 0;                    // current range index 0..5
    int mGameTaskType = 0;                     // current task-type index 0..3
    std::shared_ptr<SharedObject> mSO;         // the progress object
    std::shared_ptr<SharedObject> mMultiAppSO; // the appConfig object
    Main* mApp;
    Runtime* mRuntime = nullptr; // whose deactivation retries a failed write
    bool mSharedObjectInitialized = false;
    bool mProgressFlushPending = false;
    bool mAppConfigFlushPending = false;
};
