#pragma once

#include "views/IPlayMode.h"

#include <memory>
#include <string>

class AppConfig;
class Event;
class KeyboardEvent;
class Main;
class NoticeScreen;
class PixelMaker;
class Runtime;

// The start-up of the game on a runtime's stage, and its orderly end. The
// constructor applies this product's configuration, sets up the stage and
// its scaling, takes the notation from the device language, creates the
// progress store, the sound player, the background layers and every screen
// (the game view with the physics play modes of `playModes`, and the
// drag-and-drop screen when that play mode is built in), fits the
// design to the stage, shows the first screen and brings up the recognizer
// worker; with the debug aids on, the S key writes a screenshot. When the
// child's stars cannot be saved (the data folder cannot be written, or a
// save fails later in the run) a notice says so over the game, once per
// run, and a tap lets the child play on. A save that fails while a level
// runs is told when that level ends (won, lost or left), never over it.
//
// One start-up at a time: it registers its application object in
// AppSettings::mApp. The destructor ends the worker threads before the
// screens and the application object go.
//
// From its first step on, the pictures the screens hold (decoded when first
// shown) are made ahead on a thread of its own (PixelMaker), oldest first:
// the first screen's background while the rest is built, the level
// screens' and the play modes' pictures while the child looks at the first
// screen.
class StartUp {
public:
    // The S key of the screenshot handler.
    static constexpr unsigned SCREENSHOT_KEY = 83;

    StartUp(Runtime& runtime, PlayModeFactory playModes);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    Main& app() const { return *mApp; }
    PixelMaker& pixelMaker() const { return *mPixelMaker; }

    // Handler of the application-wide "keyDown" event while the debug
    // screenshots are on: the S key writes the stage as
    // "screen<n>.png" (DebugScreenshots).
    void saveFrame(KeyboardEvent& event);
    // The recognizer's program has arrived: the worker is made from it and
    // the game view opens its channels. Without a program the game plays on
    // unread (logged once here, once by the game view); it is not retried.
    void workerLoadComplete();

    // The notation a device language asks for, before stored choices:
    // European multiplication and division signs for "de" and "ru", the
    // decimal comma for the languages that write one.
    static int mathLocalizationFor(const std::string& language);
    static int decimalLocalizationFor(const std::string& language);

private:
    void configure();
    void setUpStage();
    void applyLanguage();
    void buildBackgrounds();
    void createViews(PlayModeFactory playModes);
    void showFirstScreen();
    void bringUpWorker();
    // Tries the data folder for real; the child is told when it cannot be
    // written, or when a save already failed during the start-up.
    void checkDataFolder();
    void showNotSavedNotice();
    // The notice at once, or, while a level runs, once it has ended.
    void tellNotSaved();
    bool levelRuns() const;
    void onLevelRunEnded(Event& event);
    void stopWaitingForLevelEnd();
    // The bitmap size and scale of a screenshot for the current screen.
    void screenshotGeometry(int& width, int& height, double& scaleX, double& scaleY) const;

    Runtime& mRuntime;
    // First: it makes ahead what every later step owes.
    std::unique_ptr<PixelMaker> mPixelMaker;
    std::shared_ptr<Main> mApp;
    std::shared_ptr<AppConfig> mConfig;
    std::unique_ptr<NoticeScreen> mNotSavedNotice; // made at most once per run
    bool mStarted = false;
    bool mSaveFailed = false;
    bool mWorkerRequested = false;
    bool mScreenshotKey = false;
    int mScreenShotCounter = 1; // number of the next debug screenshot
};
