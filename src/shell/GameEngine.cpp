/*
 * Keeps the game's saved state in two local stores: a progress object and an appConfig object. The
 * progress object holds, per storage suffix, a level table [range][task type][level], star totals
 * [range][task type] and the last chosen range and task type. The appConfig object holds
 * installation-wide settings and one-time hints. Opening either store passes every value through
 * readInt, readBool or loadProgress, which replace what is missing or misshapen, log it and report
 * a write, so a single flush follows. Changes then go into the in-memory data and are flushed at
 * once; unlockLevel and the debug aid only retry a flush that failed earlier.
 */
#include "shell/GameEngine.h"

#include "platform/Capabilities.h"
#include "platform/Event.h"
#include "platform/KnownKeys.h"
#include "platform/Logger.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SharedObject.h"
#include "shell/AppSettings.h"
#include "shell/ILevelScreen.h"
#include "shell/LevelRecord.h"
#include "shell/Main.h"
#include "shell/TopicStorageSuffixes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Base key names. For a nonzero storage suffix, suffixedKey appends its digits, so "gameTaskRange"
// with suffix 3 becomes "gameTaskRange3".
const char* const kGameProgress = "gameProgress";
const char* const kTotalNumberOfStars = "totalNumberOfStars";
const char* const kGameTaskRange = "gameTaskRange";
const char* const kGameTaskType = "gameTaskType";

// The element `index` of an array value, appended (as `fresh`) when the
// array is too short, replaced when it is not of the wanted kind.
StoredValue& elementOf(StoredValue::Array& array, std::size_t index, bool wantArray, const StoredValue& fresh,
                       int& replaced)
{
    // Padded slots are default StoredValues. With wantArray false, a padded slot is left for the
    // caller to validate. With wantArray true, any non-array slot, padded or stored, becomes a
    // copy of fresh and adds one to replaced; the repair functions use that count to decide
    // whether to log and write.
    if (array.size() <= index) {
        array.resize(index + 1);
    }
    if (wantArray && !array[index].isArray()) {
        array[index] = fresh;
        ++replaced;
    }
    return array[index];
}

// The keys of the progress object: each plain (suffix 0) or followed by the
// storage suffix of a topic of the current configuration. Keys of any other
// suffix belong to no topic the child can choose, so they are not carried on.
KnownKeys progressKeys()
{
    // The suffixes come from the configuration current at this call, and initSharedObject calls
    // this each time it opens the progress object.
    const std::vector<int> suffixes = TopicStorageSuffixes::of(AppSettings::mCurrentAppConfig.get());
    return KnownKeys()
        .numbered(kGameProgress, suffixes)
        .numbered(kTotalNumberOfStars, suffixes)
        .numbered(kGameTaskRange, suffixes)
        .numbered(kGameTaskType, suffixes);
}

// The names the constructor reads and the setters write; the appConfig object is opened with just
// these.
KnownKeys appConfigKeys()
{
    return KnownKeys()
        .name("selectedApp")
        .name("mathLocalization")
        .name("decimalLocalization")
        .name("firstBirdLaunched")
        .name("firstGravityCompleted")
        .name("firstTrickShotCompleted");
}

double uniformRandom()
{
    // Seeded once from std::random_device on first use and shared by every later call; the
    // distribution yields values in [0, 1).
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

} // namespace

// The progress object is opened first, so mSO exists before anything else runs. Its new or mended
// table uses the member defaults: 15 buttons, star level 14, six ranges and four types.
GameEngine::GameEngine(Main* app) : mApp(app)
{
    initSharedObject();

    mMultiAppSO = SharedObject::getLocal("appConfig" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX, appConfigKeys());
    SharedObject& config = *mMultiAppSO;
    bool wrote = false;
    // A stored selectedApp of 25 lies outside 1..21, so it is logged, replaced by 1 and marks
    // wrote. A missing key also takes the fallback, but without a warning.
    readInt(config, "selectedApp", 1, 21, 1, wrote);
    // With no Main, the fallbacks are the US notation and the dot decimal. With a Main, its own
    // values are the fallbacks and are then overwritten by whatever the store holds.
    const int math = readInt(config, "mathLocalization", AppSettings::LOCALIZATION_US, AppSettings::LOCALIZATION_EU,
                             mApp ? mApp->mMathLocalization : AppSettings::LOCALIZATION_US, wrote);
    const int decimal = readInt(config, "decimalLocalization", AppSettings::DECIMAL_LOCALIZATION_DOT,
                                AppSettings::DECIMAL_LOCALIZATION_COMMA,
                                mApp ? mApp->mDecimalLocalization : AppSettings::DECIMAL_LOCALIZATION_DOT, wrote);
    if (mApp) {
        mApp->mMathLocalization = math;
        mApp->mDecimalLocalization = decimal;
    }
    mFirstBirdLaunched = readBool(config, "firstBirdLaunched", false, wrote);
    mFirstGravityCompleted = readBool(config, "firstGravityCompleted", false, wrote);
    mFirstTrickShotCompleted = readBool(config, "firstTrickShotCompleted", false, wrote);
    // The readers only set wrote, so every repair made above reaches the disk in this one flush.
    if (wrote)
        flushAppConfig();

    // A write that failed is tried again when the application goes to the
    // background, the last moment it is sure to run.
    mRuntime = Runtime::currentOrNull();
    // With no current runtime, no listener is added, and a failed flush is retried only at the
    // next change.
    if (mRuntime)
        mRuntime->application().addEventListener(Event::DEACTIVATE, this, &GameEngine::onDeactivate);
}

GameEngine::~GameEngine()
{
    // The listener is removed only while the runtime that received it is still the current one.
    if (mRuntime && Runtime::currentOrNull() == mRuntime)
        mRuntime->application().removeEventListener(Event::DEACTIVATE, this, &GameEngine::onDeactivate);
}

std::string GameEngine::suffixedKey(const std::string& key, int storageSuffix)
{
    return storageSuffix == 0 ? key : key + std::to_string(storageSuffix);
}

void GameEngine::setSelectedApp(int selectedApp)
{
    // Stored as given, without the 1..21 check the constructor applies when reading it.
    mMultiAppSO->data()["selectedApp"] = selectedApp;
    flushAppConfig();
}

int GameEngine::getSelectedApp() const
{
    const auto it = mMultiAppSO->data().find("selectedApp");
    // Gives 1 when the key is absent, the same as the constructor's fallback.
    return it == mMultiAppSO->data().end() ? 1 : it->second.asInt();
}

void GameEngine::switchSharedObject()
{
    // Writes the outgoing object's changes before mSO is replaced.
    if (mSharedObjectInitialized)
        flushProgress();
    initSharedObject();
}

void GameEngine::initSharedObject()
{
    // Each call replaces mSO and reloads the plain keys (suffix 0) into mGameProgress and
    // mTotalNumberOfStars, with a key set rebuilt from the current configuration.
    mSO = SharedObject::getLocal(AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX,
                                 progressKeys());
    mSharedObjectInitialized = true;
    if (loadProgress(kGameProgress, kTotalNumberOfStars))
        flushProgress();
}

void GameEngine::inializeForBundle()
{
    const int suffix = AppSettings::GAME_STORAGE_SUFFIX;
    // The default range index follows the build flags: 0 with USE_RANGE_1, else 1 with
    // USE_RANGE_2, else 2.
    const int defaultRange = AppSettings::USE_RANGE_1 ? 0 : AppSettings::USE_RANGE_2 ? 1 : 2;
    bool wrote = false;
    // The bounds come from the vector sizes, 0..5 for ranges and 0..3 for types. A stored range of
    // 7 is therefore logged and replaced by defaultRange.
    mGameTaskRange = readInt(*mSO, suffixedKey(kGameTaskRange, suffix), 0, static_cast<int>(mTaskRanges.size()) - 1,
                             defaultRange, wrote);
    mGameTaskType =
        readInt(*mSO, suffixedKey(kGameTaskType, suffix), 0, static_cast<int>(mTaskTypes.size()) - 1, 0, wrote);
    // Suffix 0 too: a topic stored under the plain keys must not go on
    // with the table of the topic chosen before it.
    if (loadProgress(suffixedKey(kGameProgress, suffix), suffixedKey(kTotalNumberOfStars, suffix)))
        wrote = true;
    // One flush covers repairs made by either read and by loadProgress.
    if (wrote)
        flushProgress();
}

bool GameEngine::loadProgress(const std::string& progressKey, const std::string& totalsKey)
{
    StoredValue::Map& data = mSO->data();
    bool wrote = false;

    auto progress = data.find(progressKey);
    if (progress == data.end()) {
        // A new table comes with new totals, whatever totals were stored.
        mGameProgress = data[progressKey] = newLevelTable();
        mTotalNumberOfStars = data[totalsKey] = newStarTotals();
        return true;
    }
    // A stored table is mended in place, so its sound parts stay and only broken parts are
    // replaced.
    wrote = repairLevelTable(progress->second, progressKey);
    mGameProgress = progress->second;

    auto totals = data.find(totalsKey);
    if (totals == data.end()) {
        // Totals lost next to a table that has stars: count them again, or
        // the star level could never be reached.
        StoredValue recounted = StoredValue::newArray();
        // The empty key keeps repairStarTotals from logging each slot; the single info line below
        // reports the recount instead.
        repairStarTotals(recounted, mGameProgress, "");
        mTotalNumberOfStars = data[totalsKey] = recounted;
        Logger::info("progress store: \"" + totalsKey + "\" was missing; star totals recounted from the levels");
        return true;
    }
    // Totals are checked against the already mended table, so a record reset to no stars lowers
    // its total.
    if (repairStarTotals(totals->second, mGameProgress, totalsKey))
        wrote = true;
    mTotalNumberOfStars = totals->second;
    return wrote;
}

StoredValue GameEngine::newLevelTable() const
{
    // Builds six ranges by four types, each a list of 15 records made by LevelRecord::create. The
    // record at mStarButtonIndex is made as the star level, with the stars needed to unlock it.
    StoredValue table = StoredValue::newArray();
    for (std::size_t r = 0; r < mTaskRanges.size(); ++r) {
        StoredValue types = StoredValue::newArray();
        for (std::size_t t = 0; t < mTaskTypes.size(); ++t) {
            StoredValue levels = StoredValue::newArray();
            for (int level = 0; level < mTotalNumberOfButtons; ++level)
                levels.asArray()->push_back(LevelRecord::create(level, level == mStarButtonIndex,
                                                                AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON));
            types.asArray()->push_back(levels);
        }
        table.asArray()->push_back(types);
    }
    return table;
}

StoredValue GameEngine::newStarTotals() const
{
    // Puts one zero per range and task type, 6 × 4 in all, which matches a new table where no
    // level has stars.
    StoredValue totals = StoredValue::newArray();
    for (std::size_t r = 0; r < mTaskRanges.size(); ++r) {
        StoredValue types = StoredValue::newArray();
        for (std::size_t t = 0; t < mTaskTypes.size(); ++t)
            types.asArray()->push_back(0);
        totals.asArray()->push_back(types);
    }
    return totals;
}

bool GameEngine::repairLevelTable(StoredValue& table, const std::string& key) const
{
    // A value that is not an array at all is replaced whole, so the part-by-part walk below only
    // runs on arrays.
    if (!table.isArray()) {
        Logger::warning("progress store: \"" + key + "\" is not a level table; it starts anew");
        table = newLevelTable();
        return true;
    }
    int replaced = 0;
    // Elements beyond the expected counts are neither checked nor removed.
    for (std::size_t r = 0; r < mTaskRanges.size(); ++r) {
        StoredValue& types = elementOf(*table.asArray(), r, true, StoredValue::newArray(), replaced);
        for (std::size_t t = 0; t < mTaskTypes.size(); ++t) {
            StoredValue& levels = elementOf(*types.asArray(), t, true, StoredValue::newArray(), replaced);
            for (int level = 0; level < mTotalNumberOfButtons; ++level) {
                StoredValue& record =
                    elementOf(*levels.asArray(), static_cast<std::size_t>(level), false, StoredValue(), replaced);
                const bool isStarLevel = level == mStarButtonIndex;
                // Each record is judged with the star-level flag of its index. An invalid or
                // padded one is rebuilt by LevelRecord::create for that index and counted.
                if (!LevelRecord::isValid(record, isStarLevel)) {
                    record =
                        LevelRecord::create(level, isStarLevel, AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON);
                    ++replaced;
                }
            }
        }
    }
    if (replaced > 0)
        Logger::warning("progress store: " + std::to_string(replaced) + " broken part(s) of \"" + key +
                        "\" replaced by new levels; the others are kept");
    return replaced > 0;
}

int GameEngine::maxStarsPerTotal() const
{
    // With 15 buttons this is 15 × LevelRecord::MAX_STARS, the upper bound totals are checked
    // against.
    return mTotalNumberOfButtons * LevelRecord::MAX_STARS;
}

int GameEngine::starsOnRecords(const StoredValue& table, int range, int type) const
{
    // Only records of a sound shape count, so the sum stays within what the
    // levels can hold whatever the table holds.
    const StoredValue levels = table.at(static_cast<std::size_t>(range)).at(static_cast<std::size_t>(type));
    int stars = 0;
    for (int level = 0; level < mTotalNumberOfButtons; ++level) {
        const StoredValue record = levels.at(static_cast<std::size_t>(level));
        // A record failing isValid adds nothing, so a broken record counts as zero stars.
        if (LevelRecord::isValid(record, level == mStarButtonIndex))
            stars += record.at(NUMBER_OF_STARS).asInt();
    }
    return stars;
}

bool GameEngine::repairStarTotals(StoredValue& totals, const StoredValue& table, const std::string& key) const
{
    int replaced = 0;
    // A non-array value becomes an empty array, and the loop below fills each slot from the level
    // records.
    if (!totals.isArray()) {
        totals = StoredValue::newArray();
        ++replaced;
    }
    bool recounted = false;
    for (std::size_t r = 0; r < mTaskRanges.size(); ++r) {
        StoredValue& types = elementOf(*totals.asArray(), r, true, StoredValue::newArray(), replaced);
        for (std::size_t t = 0; t < mTaskTypes.size(); ++t) {
            StoredValue& total = elementOf(*types.asArray(), t, false, StoredValue(), replaced);
            const int counted = starsOnRecords(table, static_cast<int>(r), static_cast<int>(t));
            // A total that is not a whole number in range counts as broken. One that is in range
            // but differs from its records is recounted; for example, a stored 5 whose records
            // hold 3 is logged and set to 3.
            if (!total.isWholeNumberIn(0, maxStarsPerTotal())) {
                total = counted;
                ++replaced;
            } else if (total.asInt() != counted) {
                // A total is the stars its levels hold: a record repaired
                // to no stars, or a total changed on disk, is put right.
                if (!key.empty())
                    Logger::warning("progress store: star total [" + std::to_string(r) + "][" + std::to_string(t) +
                                    "] of \"" + key + "\" was " + std::to_string(total.asInt()) + ", its levels hold " +
                                    std::to_string(counted) + "; recounted");
                total = counted;
                recounted = true;
            }
        }
    }
    // Mismatches are logged one by one above, while broken slots appear only in this summary. With
    // an empty key, neither is logged.
    if (replaced > 0 && !key.empty())
        Logger::warning("progress store: " + std::to_string(replaced) + " broken part(s) of \"" + key +
                        "\" recounted from the levels; the others are kept");
    // Either kind of change makes the caller write the store.
    return replaced > 0 || recounted;
}

int GameEngine::readInt(SharedObject& store, const std::string& key, int low, int high, int fallback, bool& wrote)
{
    auto& data = store.data();
    const auto it = data.find(key);
    // A valid value is returned as stored and leaves wrote untouched; only a replacement sets it.
    if (it != data.end() && it->second.isWholeNumberIn(low, high))
        return it->second.asInt();
    if (it != data.end())
        Logger::warning("store \"" + store.name() + "\": \"" + key + "\" is not a whole number from " +
                        std::to_string(low) + " to " + std::to_string(high) + "; " + std::to_string(fallback) +
                        " is used");
    // Both a missing key and a broken one are overwritten with the fallback, so the next flush
    // stores it.
    data[key] = fallback;
    wrote = true;
    return fallback;
}

bool GameEngine::readBool(SharedObject& store, const std::string& key, bool fallback, bool& wrote)
{
    auto& data = store.data();
    const auto it = data.find(key);
    // Only a value for which isBool holds is kept; any other stored value is replaced by the
    // fallback and logged.
    if (it != data.end() && it->second.isBool())
        return it->second.asBool();
    if (it != data.end())
        Logger::warning("store \"" + store.name() + "\": \"" + key + "\" is not a Boolean; " +
                        (fallback ? "true" : "false") + " is used");
    data[key] = fallback;
    wrote = true;
    return fallback;
}

void GameEngine::setGameTaskType(int taskType)
{
    // The value is stored as given and checked against the sizes only when inializeForBundle reads
    // it back.
    mGameTaskType = taskType;
    mSO->data()[suffixedKey(kGameTaskType, AppSettings::GAME_STORAGE_SUFFIX)] = taskType;
    flushProgress();
}

int GameEngine::getGameTaskType() const
{
    return mGameTaskType;
}

void GameEngine::setGameTaskRange(int taskRange)
{
    mGameTaskRange = taskRange;
    mSO->data()[suffixedKey(kGameTaskRange, AppSettings::GAME_STORAGE_SUFFIX)] = taskRange;
    flushProgress();
}

int GameEngine::getGameTaskRange() const
{
    return mGameTaskRange;
}

void GameEngine::setMathLocalization(int localizationValue)
{
    // Sets Main's copy and the stored value; without a Main, only the store changes.
    if (mApp)
        mApp->mMathLocalization = localizationValue;
    mMultiAppSO->data()["mathLocalization"] = localizationValue;
    flushAppConfig();
}

void GameEngine::setDecimalLocalization(int localizationValue)
{
    if (mApp)
        mApp->mDecimalLocalization = localizationValue;
    mMultiAppSO->data()["decimalLocalization"] = localizationValue;
    flushAppConfig();
}

void GameEngine::firstBirdLaunched()
{
    // The member and the stored flag are set together and written at once.
    mFirstBirdLaunched = true;
    mMultiAppSO->data()["firstBirdLaunched"] = true;
    flushAppConfig();
}

void GameEngine::firstGravityCompleted()
{
    mFirstGravityCompleted = true;
    mMultiAppSO->data()["firstGravityCompleted"] = true;
    flushAppConfig();
}

void GameEngine::firstTrickShotCompleted()
{
    mFirstTrickShotCompleted = true;
    mMultiAppSO->data()["firstTrickShotCompleted"] = true;
    flushAppConfig();
}

bool GameEngine::hasGameProgress() const
{
    // Looks only at level 0's stars for every range and task type value, and stops at the first
    // one above zero.
    for (int range : mTaskRanges)
        for (int type : mTaskTypes)
            if (mGameProgress.at(static_cast<std::size_t>(range))
                    .at(static_cast<std::size_t>(type))
                    .at(0)
                    .at(NUMBER_OF_STARS)
                    .asInt() > 0)
                return true;
    return false;
}

void GameEngine::generateRandomGameProgress()
{
    // Without Capabilities::isDebugger, only a warning is logged and nothing changes.
    if (!Capabilities::isDebugger()) {
        Logger::warning("random progress asked for while the debug aids are off; the progress is left as it is");
        return;
    }
    auto row = mTotalNumberOfStars.at(static_cast<std::size_t>(mGameTaskRange)).asArray();
    // Everything is left unchanged when the current totals row is missing or too short for the
    // current type.
    if (!row || static_cast<std::size_t>(mGameTaskType) >= row->size())
        return;
    int total = 0;
    for (int level = 0; level < mTotalNumberOfButtons; ++level) {
        const auto l = static_cast<unsigned>(level);
        setRecordValue(l, UNLOCKED, true);
        if (level == mStarButtonIndex) {
            // Counted as a won star level's star is, so the total agrees
            // with its levels.
            setRecordValue(l, NUMBER_OF_STARS, 1);
            total += 1;
            continue;
        }
        // With u from uniformRandom in [0, 1), levels 0..2 get 3 stars. Levels 3..8 get 2 or 3 (u
        // = 0.6 gives 3.2, truncated to 3). The remaining regular levels get 1 to 3 (u = 0.2 gives
        // 1.6, so 1).
        const int stars = level < 3    ? 3
                          : level <= 8 ? static_cast<int>(2 * uniformRandom() + 2)
                                       : static_cast<int>(3 * uniformRandom() + 1);
        setRecordValue(l, NUMBER_OF_STARS, stars);
        total += stars;
    }
    (*row)[static_cast<std::size_t>(mGameTaskType)] = total;
    // Only a pending failed write is retried; otherwise the new stars wait for the next flush.
    retryPendingFlushes();
}

void GameEngine::resetGameProgress(bool flush)
{
    // Only the current suffix's keys are replaced, and the chosen range and task type are kept.
    mGameProgress = newLevelTable();
    mSO->data()[suffixedKey(kGameProgress, AppSettings::GAME_STORAGE_SUFFIX)] = mGameProgress;
    resetTotalNumberOfStars();
    // With flush false, the new tables stay in memory until some later flush.
    if (flush)
        flushProgress();
}

void GameEngine::resetTotalNumberOfStars()
{
    mTotalNumberOfStars = newStarTotals();
    // Also sets the stored key, so the zeros are written by the next flush.
    mSO->data()[suffixedKey(kTotalNumberOfStars, AppSettings::GAME_STORAGE_SUFFIX)] = mTotalNumberOfStars;
}

void GameEngine::levelCompleted(unsigned level)
{
    // The star count is read before the record's shape is checked, but it is used only when the
    // record is an array.
    const StoredValue record = currentRecord(level);
    const int stars = record.at(NUMBER_OF_STARS).asInt();
    if (!record.isArray()) {
        Logger::warning("level " + std::to_string(level) + " has no record; no star is given");
    } else if (record.at(TYPE).asInt() == LEVEL_TYPE_REGULAR) {
        // A regular level gains one star per win up to 3, so 1 becomes 2. At 3, neither the record
        // nor the total changes.
        if (stars < 3) {
            setRecordValue(level, NUMBER_OF_STARS, stars + 1);
            addToCurrentTotal(1);
        }
    } else if (record.at(TYPE).asInt() == LEVEL_TYPE_BIGSTAR && stars != 1) {
        setRecordValue(level, NUMBER_OF_STARS, 1);
        addToCurrentTotal(1);
    }
    // The refresh unlocks what the new star opens, so the flush after it
    // carries the unlock to the disk together with the star.
    if (mApp && mApp->mViewPorts.levelScreen)
        mApp->mViewPorts.levelScreen->updateGameButtons();
    // Flushes even when no star was added.
    flushProgress();
}

StoredValue GameEngine::currentRecord(unsigned level) const
{
    // Picks the record by the current range index, then the task type index, then the level.
    return mGameProgress.at(static_cast<std::size_t>(mGameTaskRange))
        .at(static_cast<std::size_t>(mGameTaskType))
        .at(level);
}

void GameEngine::setRecordValue(unsigned level, int index, StoredValue value)
{
    auto record = currentRecord(level).asArray();
    // A non-array record or an index beyond its size is ignored, with no sign to the caller.
    if (record && static_cast<std::size_t>(index) < record->size())
        (*record)[static_cast<std::size_t>(index)] = std::move(value);
}

void GameEngine::addToCurrentTotal(int stars)
{
    auto row = mTotalNumberOfStars.at(static_cast<std::size_t>(mGameTaskRange)).asArray();
    if (row && static_cast<std::size_t>(mGameTaskType) < row->size()) {
        StoredValue& total = (*row)[static_cast<std::size_t>(mGameTaskType)];
        // Adds to whatever is stored there; the result is checked against maxStarsPerTotal only at
        // the next load.
        total = total.asInt() + stars;
    }
}

int GameEngine::getLevelNumberOfStars(unsigned level) const
{
    return currentRecord(level).at(NUMBER_OF_STARS).asInt();
}

int GameEngine::getLevelNumberOfStartToUnlock(unsigned level) const
{
    return currentRecord(level).at(NUMBER_OF_STARS_TO_UNLOCK).asInt();
}

int GameEngine::getLevelType(unsigned level) const
{
    return currentRecord(level).at(TYPE).asInt();
}

int GameEngine::isLevelUnlocked(unsigned level) const
{
    return currentRecord(level).at(UNLOCKED).asBool() ? 1 : 0;
}

void GameEngine::unlockLevel(unsigned level)
{
    setRecordValue(level, UNLOCKED, true);
    // Does not flush by itself; the flush in levelCompleted after the button refresh carries the
    // unlock to disk.
    retryPendingFlushes();
}

int GameEngine::getTotalNumberOfStars() const
{
    return mTotalNumberOfStars.at(static_cast<std::size_t>(mGameTaskRange))
        .at(static_cast<std::size_t>(mGameTaskType))
        .asInt();
}

int GameEngine::getTotalNumberOfStarsBundle(int storageSuffix) const
{
    const auto& data = mSO->data();
    const auto it = data.find(suffixedKey(kTotalNumberOfStars, storageSuffix));
    if (it == data.end())
        return 0;
    // A suffix not loaded yet is read as stored; a total beyond what its
    // levels can hold counts as its level records say, as loading it would.
    const auto table = data.find(suffixedKey(kGameProgress, storageSuffix));
    std::int64_t sum = 0;
    // A total inside 0..maxStarsPerTotal is taken as stored. Any other total falls back to its
    // records when a table is stored, and otherwise adds nothing.
    for (int range : mTaskRanges)
        for (int type : mTaskTypes) {
            const StoredValue total = it->second.at(static_cast<std::size_t>(range)).at(static_cast<std::size_t>(type));
            if (total.isWholeNumberIn(0, maxStarsPerTotal()))
                sum += total.asInt();
            else if (table != data.end())
                sum += starsOnRecords(table->second, range, type);
        }
    // The sum is kept in 64 bits and capped at the largest int before the narrowing cast.
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

void GameEngine::flushProgress()
{
    // Does nothing until the progress object has been opened.
    if (!mSO)
        return;
    // The warning is logged only when the state changes from written to pending. Repeated failures
    // stay silent, and a success clears the flag.
    const bool wasPending = mProgressFlushPending;
    mProgressFlushPending = !mSO->flush();
    // Said once; the store itself reports the cause.
    if (mProgressFlushPending && !wasPending)
        Logger::warning("progress not written; it is kept in memory and written again at the next change");
}

void GameEngine::flushAppConfig()
{
    if (!mMultiAppSO)
        return;
    const bool wasPending = mAppConfigFlushPending;
    mAppConfigFlushPending = !mMultiAppSO->flush();
    if (mAppConfigFlushPending && !wasPending)
        Logger::warning("settings not written; they are kept in memory and written again at the next change");
}

void GameEngine::retryPendingFlushes()
{
    // Each store is flushed again only when its own last flush failed.
    if (mProgressFlushPending)
        flushProgress();
    if (mAppConfigFlushPending)
        flushAppConfig();
}

void GameEngine::onDeactivate(Event&)
{
    retryPendingFlushes();
}
