#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "LogCapture.h"
#include "TempDataDir.h"

#include "platform/AtomicFile.h"
#include "platform/KnownKeys.h"
#include "platform/LenientJson.h"
#include "platform/Logger.h"
#include "platform/SharedObject.h"

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& directory)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        files.push_back(entry.path());
    return files;
}

} // namespace

TEST(SharedObject, RoundTripKeepsEveryTypeAndNesting)
{
    TempDataDir dir;
    {
        auto store = SharedObject::getLocal("appData_076");
        EXPECT_TRUE(store->data().empty());
        auto table = StoredValue::newArray();
        table.asArray()->push_back(StoredValue::arrayOf({0, true, 2, 35}));
        table.asArray()->push_back(StoredValue::arrayOf({1, false, 0, 32}));
        store->data()["gameProgress"] = table;
        store->data()["gameTaskRange"] = 3;
        store->data()["ratio"] = 0.25;
        store->data()["name"] = "Fendrix";
        store->data()["hint"] = false;
        auto nested = StoredValue::newMap();
        nested.asMap()->emplace("inner", StoredValue::arrayOf({-7, 1.5}));
        store->data()["nested"] = nested;
        ASSERT_TRUE(store->flush());
    }
    SharedObject::closeAll();
    auto again = SharedObject::getLocal("appData_076");
    const auto& data = again->data();
    ASSERT_EQ(data.size(), 6u);
    EXPECT_EQ(data.at("gameProgress").at(1).at(3).asInt(), 32);
    EXPECT_TRUE(data.at("gameProgress").at(0).at(1).isBool());
    EXPECT_TRUE(data.at("gameTaskRange").isInt());
    EXPECT_EQ(data.at("gameTaskRange").asInt(), 3);
    EXPECT_DOUBLE_EQ(data.at("ratio").asNumber(), 0.25);
    EXPECT_EQ(data.at("name").asString(), "Fendrix");
    EXPECT_FALSE(data.at("hint").asBool());
    EXPECT_TRUE(data.at("hint").isBool());
    EXPECT_EQ(data.at("nested").at("inner").at(0).asInt(), -7);
    EXPECT_DOUBLE_EQ(data.at("nested").at("inner").at(1).asNumber(), 1.5);
}

TEST(SharedObject, SameNameGivesSameObjectAndTablesAliasTheStore)
{
    TempDataDir dir;
    auto store = SharedObject::getLocal("appData_076");
    store->data()["gameProgress"] = StoredValue::arrayOf({0, 0});
    // A table taken out of the store and changed in memory is the store's own:
    // the next flush writes the change without storing it again.
    auto table = store->data()["gameProgress"].asArray();
    (*table)[1] = 3;
    EXPECT_EQ(SharedObject::getLocal("appData_076").get(), store.get());
    ASSERT_TRUE(store->flush());
    SharedObject::closeAll();
    EXPECT_EQ(SharedObject::getLocal("appData_076")->data().at("gameProgress").at(1).asInt(), 3);
}

TEST(SharedObject, MissingStoreOpensEmptyAndWritesNothingUntilFlushed)
{
    TempDataDir dir;
    auto store = SharedObject::getLocal("appConfig_076");
    EXPECT_TRUE(store->data().empty());
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

TEST(SharedObject, AMissingDataDirectoryIsMadeForItsStores)
{
    TempDataDir dir;
    DataDirectory::setOverride(dir.path() / "deeper" / "still");
    auto store = SharedObject::getLocal("appConfig_076");
    store->data()["selectedApp"] = 1;
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "deeper" / "still" / "appConfig_076.json"));
}

TEST(SharedObject, CorruptFileIsKeptAsideReportedAndTheStoreStartsEmpty)
{
    struct Case {
        const char* label;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", "{\"gameProgress\": [[0, true, 0"},
        {"not json", "\x01\x02garbage"},
        {"empty", ""},
        {"an array, not an object", "[1, 2, 3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDataDir dir;
        const auto path = dir.path() / "appData_076.json";
        writeFile(path, c.bytes);
        LogCapture log;
        auto store = SharedObject::getLocal("appData_076");
        EXPECT_TRUE(store->data().empty());
        EXPECT_TRUE(log.contains("corrupt"));
        EXPECT_FALSE(std::filesystem::exists(path));
        auto files = filesIn(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_NE(files[0].filename().string().find("appData_076.json.corrupt-"), std::string::npos);
        EXPECT_EQ(readFile(files[0]), c.bytes);

        // Play goes on: the defaults are written beside the kept bytes.
        store->data()["gameTaskRange"] = 0;
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(filesIn(dir.path()).size(), 2u);
    }
}

// Files that must not be read whole, or not at all: each is set aside like a
// corrupt file without being read through, and the store starts empty.
TEST(SharedObject, HostileFilesAreSetAsideAndTheStoreStartsEmpty)
{
    using Make = std::function<void(const std::filesystem::path&)>;
    struct Case {
        const char* label;
        Make make;
    };
    const Case cases[] = {
        {"nested 100000 deep and never closed",
         [](const auto& path) { writeFile(path, "{\"a\": " + std::string(100000, '[')); }},
        {"larger than a store may be",
         [](const auto& path) {
             writeFile(path, "{\"a\": \"" + std::string(SharedObject::MAX_FILE_BYTES, 'x') + "\"}");
         }},
        {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link to an endless device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "inner"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDataDir dir;
        const auto path = dir.path() / "appData_076.json";
        c.make(path);
        LogCapture log;
        auto store = SharedObject::getLocal("appData_076");
        EXPECT_TRUE(store->data().empty());
        EXPECT_TRUE(log.contains("corrupt"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        auto files = filesIn(dir.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_NE(files[0].filename().string().find("appData_076.json.corrupt-"), std::string::npos);

        store->data()["gameTaskRange"] = 0;
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
}

// A store as deep as allowed is kept, and its file does not indent every
// level: a rewrite costs what the values do, not the square of their depth.
TEST(SharedObject, AStoreAsDeepAsAllowedLoadsAndIsWrittenWithBoundedIndentation)
{
    TempDataDir dir;
    StoredValue deep = 7;
    for (int level = 1; level < SharedObject::MAX_NESTING; ++level) // the store's own map is a level
        deep = StoredValue::arrayOf({deep});
    {
        auto store = SharedObject::getLocal("appData_076");
        store->data()["deep"] = deep;
        store->data()["stars"] = 3;
        ASSERT_TRUE(store->flush());
        std::istringstream lines(readFile(store->filePath()));
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(line.starts_with("  ")) << line;
    }
    SharedObject::closeAll();
    LogCapture log;
    auto again = SharedObject::getLocal("appData_076");
    EXPECT_TRUE(again->data()["deep"] == deep);
    EXPECT_EQ(again->data()["stars"].asInt(), 3);
    EXPECT_TRUE(log.lines().empty());
}

// A write that cannot be done fails the same way whatever stops it: false,
// logged, the old file intact, no temporary file left, the values kept in
// memory for a later flush.
TEST(SharedObject, FailedWritesLeaveTheOldFileIntactAndKeepValuesForTheNextFlush)
{
    // Each arranges for the store's next flush to fail and returns its undo.
    using Arrange = std::function<std::function<void()>(SharedObject&)>;
    struct Case {
        const char* label;
        Arrange arrange;
    };
    const Case cases[] = {
        {"a crash between writing the temporary file and renaming it",
         [](SharedObject&) -> std::function<void()> {
             AtomicFile::setRenameFunctionForTesting([](const char*, const char*) {
                 errno = EIO;
                 return -1;
             });
             return [] { AtomicFile::setRenameFunctionForTesting({}); };
         }},
        {"the process's file-size limit",
         [](SharedObject& store) -> std::function<void()> {
             store.data()["big"] = std::string(64 * 1024, 'x');
             rlimit saved{};
             ::getrlimit(RLIMIT_FSIZE, &saved);
             rlimit small = saved;
             small.rlim_cur = 16 * 1024;
             EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
             return [saved, &store] {
                 ::setrlimit(RLIMIT_FSIZE, &saved);
                 store.data().erase("big");
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDataDir dir;
        auto store = SharedObject::getLocal("appData_076");
        store->data()["stars"] = 1;
        ASSERT_TRUE(store->flush());
        const std::string before = readFile(store->filePath());

        store->data()["stars"] = 2;
        std::function<void()> undo = c.arrange(*store);
        bool flushed = true;
        {
            LogCapture log;
            flushed = store->flush();
            undo();
            EXPECT_TRUE(log.contains("appData_076"));
        }
        EXPECT_FALSE(flushed);
        EXPECT_EQ(readFile(store->filePath()), before);
        EXPECT_EQ(filesIn(dir.path()).size(), 1u) << "the temporary file is removed";
        EXPECT_EQ(store->data().at("stars").asInt(), 2) << "values stay in memory";

        ASSERT_TRUE(store->flush());
        SharedObject::closeAll();
        EXPECT_EQ(SharedObject::getLocal("appData_076")->data().at("stars").asInt(), 2);
    }
}

// Whatever stops a write, it is logged once, not at every flush that fails
// after it; each flush tries again, and the first that succeeds says so.
TEST(SharedObject, AFailingWriteIsLoggedOnceAndRetriedAtEveryFlush)
{
    TempDataDir dir;
    auto store = SharedObject::getLocal("appData_076");
    bool fail = true;
    int attempts = 0;
    AtomicFile::setRenameFunctionForTesting([&](const char* from, const char* to) {
        ++attempts;
        errno = ENOSPC;
        return fail ? -1 : std::rename(from, to);
    });
    std::vector<std::string> lines;
    Logger::setSink([&](Logger::Level, const std::string& line) { lines.push_back(line); });
    for (int frame = 0; frame < 60; ++frame) {
        store->data()["stars"] = frame;
        EXPECT_FALSE(store->flush());
    }
    EXPECT_EQ(attempts, 60) << "every flush tries again";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("appData_076"), std::string::npos);
    EXPECT_NE(lines[0].find("No space left"), std::string::npos) << lines[0];

    fail = false;
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->flush());
    Logger::setSink({});
    AtomicFile::setRenameFunctionForTesting({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("written again"), std::string::npos);
    SharedObject::closeAll();
    EXPECT_EQ(SharedObject::getLocal("appData_076")->data().at("stars").asInt(), 59);
}

// A star won after a failed save is written by the last try at shutdown;
// stores whose saves went through are not written again.
TEST(SharedObject, AFailedSaveIsTriedOnceMoreAtShutdown)
{
    TempDataDir dir;
    auto failed = SharedObject::getLocal("appData_076");
    auto settings = SharedObject::getLocal("appConfig_076");
    settings->data()["selectedApp"] = 1;
    ASSERT_TRUE(settings->flush());
    bool fail = true;
    int attempts = 0;
    AtomicFile::setRenameFunctionForTesting([&](const char* from, const char* to) {
        ++attempts;
        errno = ENOSPC;
        return fail ? -1 : std::rename(from, to);
    });
    Logger::setSink([](Logger::Level, const std::string&) {});
    failed->data()["stars"] = 7;
    EXPECT_FALSE(failed->flush());
    fail = false;
    SharedObject::retryFailedWrites();
    SharedObject::retryFailedWrites();
    Logger::setSink({});
    AtomicFile::setRenameFunctionForTesting({});
    EXPECT_EQ(attempts, 2) << "one failed save, one retry, nothing for the settings store or once written";
    SharedObject::closeAll();
    EXPECT_EQ(SharedObject::getLocal("appData_076")->data().at("stars").asInt(), 7);
}

// Keys the owner does not name (a stem with a number it did not name among
// them) are not carried on: the file that held them is kept aside once, and
// the store is written again without them at once.
TEST(SharedObject, KeysTheOwnerDoesNotKnowAreKeptAsideOnceAndNotCarriedOn)
{
    const KnownKeys known = KnownKeys().name("selectedApp").numbered("gameProgress", {0, 7, -3, 2147483647});
    const std::vector<std::string> knownNames = {"selectedApp", "gameProgress", "gameProgress7", "gameProgress-3",
                                                 "gameProgress2147483647"};
    const std::vector<std::string> unknownNames = {
        "bulk",           "gameProgress07", "gameProgressX",   "gameProgress0",      "gameProgress+7",
        "gameProgress70", "gameProgress8",  "selectedApp1",    "gameprogress7",      "gameProgress2147483648",
        "gameProgress-7", "gameProgress 7", "gameProgress999", "totalNumberOfStars7"};
    // An owner whose stem has no numbers knows none of its keys, not all keys.
    EXPECT_FALSE(KnownKeys().numbered("gameProgress", {}).contains("bulk"));
    TempDataDir dir;
    const auto path = dir.path() / "appData_076.json";
    nlohmann::json file = nlohmann::json::object();
    for (const auto& name : knownNames)
        file[name] = 3;
    for (const auto& name : unknownNames)
        file[name] = 4;
    // Close to what a store may read, its bulk an unknown key.
    file["bulk"] = std::string(SharedObject::MAX_FILE_BYTES - 4096, 'x');
    const std::string bytes = file.dump();
    ASSERT_LE(bytes.size(), SharedObject::MAX_FILE_BYTES);
    writeFile(path, bytes);
    {
        LogCapture log;
        auto store = SharedObject::getLocal("appData_076", known);
        EXPECT_TRUE(log.contains("does not know"));
        std::vector<std::string> loaded;
        for (const auto& entry : store->data())
            loaded.push_back(entry.first);
        std::vector<std::string> expected = knownNames;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(loaded, expected);
    }
    // Kept aside byte for byte; the store file holds the known keys only.
    std::vector<std::filesystem::path> aside;
    for (const auto& file : filesIn(dir.path()))
        if (file.filename().string().starts_with("appData_076.json.unknown-"))
            aside.push_back(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), bytes);
    const auto written = nlohmann::json::parse(readFile(path));
    EXPECT_EQ(written.size(), knownNames.size());
    EXPECT_LT(readFile(path).size(), 1000u);

    // The next start finds nothing to set aside.
    SharedObject::closeAll();
    LogCapture log;
    auto again = SharedObject::getLocal("appData_076", known);
    EXPECT_EQ(again->data().size(), knownNames.size());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(filesIn(dir.path()).size(), 2u);
}

// On a full disk the store cannot be written again without the keys it does
// not know, so every start finds them again: the file is still kept aside
// once, under one name. A file with other bytes gets a copy of its own.
TEST(SharedObject, AFileIsKeptAsideOnceWhenItsRewriteKeepsFailing)
{
    const KnownKeys known = KnownKeys().name("stars");
    TempDataDir dir;
    const auto path = dir.path() / "appData_076.json";
    const auto copies = [&] {
        std::vector<std::string> kept;
        for (const auto& file : filesIn(dir.path()))
            if (file.filename().string().starts_with("appData_076.json.unknown-"))
                kept.push_back(readFile(file));
        return kept;
    };
    const std::string bytes = R"({"stars": 3, "theirs": [1, 2]})";
    writeFile(path, bytes);
    AtomicFile::setRenameFunctionForTesting([](const char*, const char*) {
        errno = ENOSPC;
        return -1;
    });
    Logger::setSink([](Logger::Level, const std::string&) {});
    for (int start = 0; start < 3; ++start) {
        SharedObject::closeAll();
        auto store = SharedObject::getLocal("appData_076", known);
        EXPECT_EQ(store->data().size(), 1u);
        EXPECT_EQ(store->data()["stars"].asInt(), 3);
    }
    AtomicFile::setRenameFunctionForTesting({});
    Logger::setSink({});
    EXPECT_EQ(readFile(path), bytes) << "never written";
    EXPECT_EQ(copies(), std::vector<std::string>{bytes});

    SharedObject::closeAll();
    const std::string other = R"({"stars": 4, "theirs": [1, 2, 3]})";
    std::filesystem::remove(path); // a new file: the kept copy may share the old one's bytes on disk
    writeFile(path, other);
    LogCapture log;
    SharedObject::getLocal("appData_076", known);
    auto kept = copies();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{bytes, other}));
}

// Whatever the reason a file is kept aside, its bytes are kept once: the
// same file found at every start (put back from a copy, or a rewrite that
// keeps failing) leaves one copy, not one per start.
TEST(SharedObject, AFileIsKeptAsideOnceWhateverTheReason)
{
    struct Case {
        const char* reason;
        std::string bytes;
    };
    const Case cases[] = {
        {"not JSON", "{\"stars\": 3,,"},
        {"not a JSON object", "[3]"},
        {"larger than a store may be", "{\"a\": \"" + std::string(SharedObject::MAX_FILE_BYTES, 'x') + "\"}"},
        {"keys it does not know", "{\"stars\": 3, \"theirs\": [1, 2]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TempDataDir dir;
        const auto path = dir.path() / "appData_076.json";
        Logger::setSink([](Logger::Level, const std::string&) {});
        for (int start = 0; start < 10; ++start) {
            writeFile(path, c.bytes);
            SharedObject::closeAll();
            SharedObject::getLocal("appData_076", KnownKeys().name("stars"));
        }
        Logger::setSink({});
        std::vector<std::filesystem::path> kept;
        for (const auto& file : filesIn(dir.path()))
            if (file != path)
                kept.push_back(file);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readFile(kept[0]), c.bytes);
    }
}

// A file kept aside is a regular file with the bytes that were read, not a
// link that follows whatever its target later holds: a store that is a
// symbolic link, or a file with another name elsewhere, is copied, and what
// it points to is left as it was.
TEST(SharedObject, AKeptFileHoldsTheBytesThatWereRead)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool hardLink;
    };
    const Case cases[] = {
        {"unknown keys through a symbolic link", "{\"stars\": 3, \"theirs\": 1}", false},
        {"a corrupt file through a symbolic link", "{\"stars\": 3,,", false},
        {"unknown keys in a file with another name", "{\"stars\": 3, \"theirs\": 1}", true},
        {"a corrupt file with another name", "{\"stars\": 3,,", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataDir dir;
        const auto path = dir.path() / "appData_076.json";
        const auto target = dir.path() / "elsewhere.json";
        writeFile(target, c.bytes);
        if (c.hardLink)
            std::filesystem::create_hard_link(target, path);
        else
            std::filesystem::create_symlink(target.filename(), path);
        LogCapture log;
        SharedObject::getLocal("appData_076", KnownKeys().name("stars"));
        EXPECT_EQ(readFile(target), c.bytes) << "what the store pointed to was changed";
        std::filesystem::path kept;
        for (const auto& file : filesIn(dir.path()))
            if (file.filename().string().starts_with("appData_076.json."))
                kept = file;
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(log.contains(kept.string()));
        // What the link pointed to goes its own way; the kept bytes stay.
        writeFile(target, "changed");
        std::filesystem::remove(target);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(kept)));
        EXPECT_EQ(readFile(kept), c.bytes);
    }
}

// The warning of mended values names what was mended, and nothing else.
TEST(SharedObject, TheWarningNamesOnlyWhatWasMended)
{
    struct Case {
        const char* value;
        const char* named;
    };
    const Case cases[] = {
        {"1e400", "1 number(s)"},
        {"\"\xff\"", "1 string(s)"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", "1 value(s) nested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempDataDir dir;
        writeFile(dir.path() / "appData_076.json", std::string("{\"stars\": ") + c.value + "}");
        LogCapture log;
        SharedObject::getLocal("appData_076");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.named), std::string::npos) << log.lines()[0];
        EXPECT_EQ(log.lines()[0].find(" 0 "), std::string::npos) << log.lines()[0];
    }
}

// A file that is sound JSON but for one value is no bad file: the value is
// read as a bad value of its own (null, or a string with replacement
// characters) and everything else is kept, whether the value sits in a
// known key (for the owner to repair) or in an unknown one (dropped).
TEST(SharedObject, OneBadValueInSoundJsonIsReadAsABadValueNotABadFile)
{
    struct Case {
        const char* label;
        std::string value; // the JSON text of the bad value
        StoredValue read;  // what the store reads in its place
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // What a value nested too deep is read as: arrays as deep as a store may
    // be (the key's map is the first level) around a null.
    StoredValue cutShort;
    for (int level = 2; level <= SharedObject::MAX_NESTING; ++level)
        cutShort = StoredValue::arrayOf({cutShort});
    const auto nested = [](std::size_t arrays, const std::string& inside) {
        return std::string(arrays, '[') + inside + std::string(arrays, ']');
    };
    const Case cases[] = {
        {"a number beyond a double", "1e400", StoredValue()},
        {"a negative number beyond a double", "-1.5E+999", StoredValue()},
        {"an integer of 400 digits", std::string(400, '9'), StoredValue()},
        {"a byte that is not UTF-8",
         "\"a\xff"
         "b\"",
         StoredValue("a" + replacement + "b")},
        {"a sequence cut short", "\"\xe2\x82\"", StoredValue(replacement + replacement)},
        {"an overlong form", "\"\xc0\xaf\"", StoredValue(replacement + replacement)},
        {"an encoded surrogate", "\"\xed\xa0\x80\"", StoredValue(replacement + replacement + replacement)},
        {"an unescaped control character", "\"a\x01\"", StoredValue("a\x01")},
        {"a lone surrogate escape", "\"\\ud800x\"", StoredValue(replacement + "x")},
        {"an unknown escape", "\"\\x41\"", StoredValue(replacement + "41")},
        {"bad values nested in a record", "[[0, true, 1e400, 0], [\"\xff\", true]]",
         StoredValue::arrayOf({StoredValue::arrayOf({0, true, StoredValue(), 0}),
                               StoredValue::arrayOf({StoredValue(replacement), true})})},
        {"arrays one level deeper than a store may be", nested(SharedObject::MAX_NESTING, ""), cutShort},
        {"a map one level deeper than a store may be", nested(SharedObject::MAX_NESTING - 1, "{\"a\": 1}"), cutShort},
        {"arrays 100000 deep", nested(100000, "1"), cutShort},
        {"a number beyond a double beside arrays 100000 deep",
         nested(SharedObject::MAX_NESTING - 2, "[1e400, " + nested(100000, "") + "]"),
         [&] {
             StoredValue value = StoredValue::arrayOf({StoredValue(), StoredValue()});
             for (int level = 3; level <= SharedObject::MAX_NESTING; ++level)
                 value = StoredValue::arrayOf({value});
             return value;
         }()},
    };
    const KnownKeys known = KnownKeys().numbered("gameProgress", {1, 7}).name("stars");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const char* key : {"gameProgress7", "notOurs"}) {
            for (const bool alone : {true, false}) {
                SCOPED_TRACE(std::string(key) + (alone ? ", the only bad value" : ", beside other bad values"));
                TempDataDir dir;
                const std::string rest =
                    alone ? ", \"gameProgress1\": [1, 2]}" : ", \"note\": \"x\xfey\", \"gameProgress1\": [1, 2e999]}";
                writeFile(dir.path() / "appData_076.json",
                          "{\"stars\": 3, \"" + std::string(key) + "\": " + c.value + rest);
                LogCapture log;
                auto store = SharedObject::getLocal("appData_076", known);
                EXPECT_FALSE(log.contains("corrupt"));
                EXPECT_EQ(store->data()["stars"].asInt(), 3);
                EXPECT_TRUE(store->data()["gameProgress1"] == StoredValue::arrayOf({1, alone ? 2 : StoredValue()}));
                if (std::string(key) == "notOurs") {
                    EXPECT_EQ(store->data().count(key), 0u);
                } else {
                    EXPECT_TRUE(store->data()[key] == c.read)
                        << nlohmann::json(store->data()[key].toJson())
                               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                }
                for (const auto& file : filesIn(dir.path()))
                    EXPECT_EQ(file.filename().string().find("corrupt"), std::string::npos) << file;
            }
        }
    }
}

// Text that is no JSON for other reasons stays a bad file, mended or not,
// also when the fault lies deeper than what is kept of a value.
TEST(SharedObject, MendingValuesDoesNotMakeBrokenTextJson)
{
    const std::string deep(SharedObject::MAX_NESTING + 8, '[');
    const std::vector<std::string> texts = {"{\"a\": 1e400",
                                            "{\"a\": \"\xff}",
                                            "{\"a\": 01}",
                                            "{\"a\": 1e400 2}",
                                            "{\"a\": [1e400,]}",
                                            "{\"a\": -}",
                                            "{\"a\": 1.e5}",
                                            "{\"a\": " + deep + "1,,2" + std::string(deep.size(), ']') + "}",
                                            "{\"a\": " + deep + "1e400" + std::string(deep.size() - 1, ']') + "}"};
    for (const std::string& bytes : texts) {
        SCOPED_TRACE(bytes);
        LenientJson::Mended mended;
        EXPECT_TRUE(LenientJson::parse(bytes, SharedObject::MAX_NESTING, mended).is_discarded());
        TempDataDir dir;
        writeFile(dir.path() / "appData_076.json", bytes);
        LogCapture log;
        EXPECT_TRUE(SharedObject::getLocal("appData_076")->data().empty());
        EXPECT_TRUE(log.contains("corrupt"));
    }
}

TEST(SharedObject, StaleTemporaryFilesOfAStoreAreRemovedWhenItIsOpened)
{
    TempDataDir dir;
    // A process that has ended: its interrupted write is over for good.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string prefix = ".appData_076.json.tmp-";
    const std::vector<std::string> stale = {prefix + std::to_string(ended), prefix + std::to_string(::getpid())};
    const std::vector<std::string> kept = {
        prefix + "1",                                       // a running process may still be writing it
        prefix + "x",                                       // not a temporary file of this program
        ".appConfig_076.json.tmp-" + std::to_string(ended), // another store's: removed when that opens
        "appData_076.json.corrupt-20240101T000000Z",
    };
    for (const auto& names : {stale, kept})
        for (const auto& name : names)
            writeFile(dir.path() / name, "half a store");

    SharedObject::getLocal("appData_076");
    for (const auto& name : stale)
        EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
}

TEST(SharedObject, ASecondCorruptFileInTheSameSecondDoesNotReplaceTheFirst)
{
    TempDataDir dir;
    const auto path = dir.path() / "appData_076.json";
    writeFile(path, "first");
    SharedObject::getLocal("appData_076");
    SharedObject::closeAll();
    writeFile(path, "second");
    SharedObject::getLocal("appData_076");
    std::vector<std::string> kept;
    for (const auto& file : filesIn(dir.path()))
        kept.push_back(readFile(file));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST(SharedObject, NamesThatAreNotPlainStoreNamesAreRefused)
{
    TempDataDir dir;
    LogCapture log;
    for (const char* name : {"", "../appData", "a/b", "a\\b", ".hidden", "..", "name with space", "x\n"})
        EXPECT_THROW(SharedObject::getLocal(name), std::invalid_argument) << name;
    for (const char* name : {"appData_076", "appConfig_076", "a.b-c"})
        EXPECT_NO_THROW(SharedObject::getLocal(name)) << name;
}

TEST(SharedObject, ClearRemovesTheFile)
{
    TempDataDir dir;
    auto store = SharedObject::getLocal("appData_076");
    store->data()["x"] = 1;
    ASSERT_TRUE(store->flush());
    store->clear();
    EXPECT_TRUE(store->data().empty());
    EXPECT_FALSE(std::filesystem::exists(store->filePath()));
}

TEST(StoredValue, CoercionsFollowTheRuntime)
{
    EXPECT_EQ(StoredValue(2.9).asInt(), 2);
    EXPECT_EQ(StoredValue(-2.9).asInt(), -2);
    EXPECT_EQ(StoredValue(1e300).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(StoredValue(std::nan("")).asInt(), 0);
    EXPECT_EQ(StoredValue(true).asInt(), 1);
    EXPECT_EQ(StoredValue("7").asInt(), 0);
    EXPECT_EQ(StoredValue().asInt(), 0);
    EXPECT_TRUE(StoredValue(1).asBool());
    EXPECT_FALSE(StoredValue(0.0).asBool());
    EXPECT_FALSE(StoredValue().asBool());
    EXPECT_TRUE(StoredValue("x").asBool());
    EXPECT_TRUE(StoredValue(3).at(0).isNull()) << "indexing a non-array reads null";
    EXPECT_TRUE(StoredValue::arrayOf({1}).at(5).isNull());
}

TEST(StoredValue, DeepCopySharesNothing)
{
    auto original = StoredValue::arrayOf({StoredValue::arrayOf({1, 2})});
    auto copy = original.deepCopy();
    (*copy.at(0).asArray())[0] = 9;
    EXPECT_EQ(original.at(0).at(0).asInt(), 1);
    EXPECT_FALSE(original == copy);
    auto shared = original;
    (*shared.at(0).asArray())[0] = 9;
    EXPECT_EQ(original.at(0).at(0).asInt(), 9);
}
