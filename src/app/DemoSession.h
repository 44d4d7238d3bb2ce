#pragma once

#include "app/ScriptedWriter.h"
#include "platform/StoredValue.h"

#include <filesystem>
#include <memory>
#include <string>

class GameView;
class HeadlessRuntime;
class StartUp;

// The product played headless by a scripted child: the real start-up, the
// real screens tapped by name through the runtime's hit testing, every
// answer written as finger strokes onto the real answer board and read by
// the real recognizer worker. The child picks the first topic, Trainer and
// level 1, answers one task wrongly on purpose and rewrites it, wins the
// level, and goes back to the level screen. A PNG of the stage is written at
// each step.
class DemoSession {
public:
    // Plays one session writing its pictures into `directory`. The stores
    // live in the data directory when `keepStores` (the user named one), else
    // in a fresh temporary directory removed afterwards. Exit status 0 only
    // when every picture was written and the level was won with its star in
    // the progress file on disk.
    static int run(const std::filesystem::path& directory, bool keepStores);

    // The session on a headless stage of its own, in the current data
    // directory; `writer` writes the child's answers.
    explicit DemoSession(std::filesystem::path directory, ScriptedWriter writer = ScriptedWriter());
    ~DemoSession();

    // The whole script; true when every picture was written and the level
    // was won with its star in the progress file on disk. Stops at the first
    // step that fails.
    bool play();
    // The picture that could not be written, which stopped the session;
    // empty when none failed.
    const std::filesystem::path& unwrittenPicture() const { return mUnwrittenPicture; }

private:
    bool tap(const std::string& name);
    // A PNG of the stage, numbered in order; false (said) when not written.
    bool picture(const std::string& name);
    // True when the progress file holds the win of the level played, which
    // had starsBefore stars.
    bool wonOnDisk(int starsBefore) const;
    StoredValue storedLevels() const;
    // Lets worker replies in until every request sent has its reply.
    void waitForReplies();
    // The number the task on screen asks for; empty when not known.
    std::string askedAnswer() const;
    // Writes a number after clearing the board; true when it was sent and
    // every reply came.
    bool writeOnBoard(const std::string& text, int attempt);
    bool answerWrongly();
    bool answerRightly();
    bool playLevel();
    GameView& gameView() const;

    std::filesystem::path mDirectory;
    std::unique_ptr<HeadlessRuntime> mRuntime;
    std::unique_ptr<StartUp> mStartUp;
    ScriptedWriter mWriter;
    int mPicture = 0;
    std::filesystem::path mUnwrittenPicture;
    bool mRedShown = false;
    bool mGreenShown = false;
};
