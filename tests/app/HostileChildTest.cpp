// A restless child on the real start-up: levels left the moment they start,
// the back key, the application sent away and back, buttons tapped twice,
// progress reset while stars exist, answers written and left before they
// are read, odd screen sizes, a spoilt progress file, random tapping and
// the game closed mid-level. Whatever happens, nothing fails inside a
// handler, and back on the selection screen no timer, frame handler or
// stage listener is left behind.
#include "StartUpFixture.h"

#include "../views/RealDigitWriter.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/PumpUntil.h"
#include "platform/SharedObject.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "tasks/SeededRandomSource.h"
#include "tasks/ThreeNumbersManager.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// What a screen can leave running on the runtime, measured once the click
// sounds of the last taps have ended.
struct Leftovers {
    std::size_t timers, frameListeners;
    bool stageUp, stageMove, stageOut, keyDown;
    bool operator==(const Leftovers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Leftovers& l)
{
    return out << "timers " << l.timers << ", frame listeners " << l.frameListeners << ", stage up/move/out "
               << l.stageUp << l.stageMove << l.stageOut << ", key down " << l.keyDown;
}

class HostileChildTest : public StartUpFixture {
protected:
    Leftovers leftovers()
    {
        runtime.advance(500);
        const Stage& stage = runtime.stage();
        return {runtime.runningTimerCount(),
                runtime.enterFrameListenerCount(),
                stage.hasEventListener(MouseEvent::MOUSE_UP),
                stage.hasEventListener(MouseEvent::MOUSE_MOVE),
                stage.hasEventListener(MouseEvent::MOUSE_OUT),
                runtime.application().hasEventListener(KeyboardEvent::KEY_DOWN)};
    }

    Main& app() const { return startUp->app(); }

    // The topic, the play mode, the first level: the level runs.
    void startFirstLevel(const std::string& playMode, int topic = 1)
    {
        ASSERT_TRUE(tapNamed("topic" + std::to_string(topic)));
        ASSERT_TRUE(tapNamed("playMode" + playMode));
        // Seeded tasks: the answers written are the same in every run.
        if (auto* manager = dynamic_cast<ThreeNumbersManager*>(app().mGameView->mTaskManager))
            manager->setRandomSource(std::make_shared<SeededRandomSource>(17));
        ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
        ASSERT_TRUE(app().mGameView->levelRunning());
    }

    // The back key, as often as it takes, until the selection screen shows
    // with no play-mode dialog over it.
    void backToSelection()
    {
        const auto there = [&] { return app().mCurrentView == Main::VIEW_SELECTION && !shown("playModeTrainer"); };
        for (int press = 0; press < 6 && !there(); ++press) {
            runtime.advance(GameView::PANEL_DELAY);
            runtime.keyDown(Keyboard::BACK);
        }
        ASSERT_TRUE(there()) << "view " << app().mCurrentView;
    }

    // Taps twice at a control's place, as fast as a finger can.
    void tapTwice(const std::string& name)
    {
        const auto control = findShownByName(runtime.stage(), name);
        ASSERT_TRUE(control) << name;
        const Rectangle r = control->getBounds(&runtime.stage());
        for (int tap = 0; tap < 2; ++tap) {
            runtime.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
            runtime.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        }
    }

    // Writes the number the task on screen asks for, with other samples
    // after each misread, until it is taken as right.
    bool answerTask()
    {
        const auto* m = dynamic_cast<const ThreeNumbersManager*>(app().mGameView->mTaskManager);
        if (!m)
            return false;
        const std::optional<double> asked = m->ITwoOperandTask::askedNumber();
        if (!asked)
            return false;
        const std::string answer = std::to_string(std::llround(*asked));
        const RecognitionSequence& sequence = app().mGameView->recognitionSequence();
        for (int attempt = 0; attempt < 12 && !app().mGameView->taskAnswered(); ++attempt) {
            if (attempt > 0)
                tapNamed("btnResetBoard");
            writer().write(runtime, answer, attempt);
            pumpUntil(
                runtime, [&] { return sequence.answered() >= sequence.sent(); }, std::chrono::seconds(20));
        }
        return app().mGameView->taskAnswered();
    }

    std::string starsOfTopic1() const { return app().mSelectionView->mStarStats[1]->text(); }

    static int handlerFailures(const LogCapture& log)
    {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.find("handler failed") != std::string::npos ? 1 : 0;
        return n;
    }

    // Loaded on first use: most sequences write nothing.
    static const RealDigitWriter& writer()
    {
        static const RealDigitWriter loaded;
        return loaded;
    }
};

struct Restless {
    std::string name;
    std::function<void()> act; // right after the level started
};

} // namespace

TEST_F(HostileChildTest, EverySequenceInEveryPlayModeEndsWithNothingLeftBehind)
{
    LogCapture log;
    start();
    const Leftovers atStart = leftovers();
    const std::vector<Restless> sequences{
        {"back button", [&] { EXPECT_TRUE(tapNamed("btnBack")); }},
        {"back key", [&] { runtime.keyDown(Keyboard::BACK); }},
        {"back key twice", [&] { runtime.keyDown(Keyboard::BACK), runtime.keyDown(Keyboard::BACK); }},
        {"sent away and back",
         [&] {
             runtime.deactivate();
             runtime.activate();
         }},
        {"back button twice", [&] { tapTwice("btnBack"); }},
        {"won, restart tapped twice",
         [&] {
             app().mGameView->levelWon();
             runtime.advance(GameView::PANEL_DELAY);
             tapTwice("btnRestart");
         }},
        {"lost, restart tapped twice",
         [&] {
             app().mGameView->levelLost();
             runtime.advance(GameView::PANEL_DELAY);
             tapTwice("btnRestart");
             runtime.advance(GameView::PANEL_DELAY);
         }},
        {"finger held down while leaving",
         [&] {
             runtime.pointerDown(450, 420);
             runtime.pointerMove(470, 470);
             runtime.keyDown(Keyboard::BACK);
             runtime.pointerMove(480, 500);
             runtime.pointerUp(480, 500);
         }},
        {"finger slides off the window",
         [&] {
             runtime.pointerDown(450, 420);
             runtime.pointerMove(470, 470);
             runtime.pointerLeave();
             runtime.keyDown(Keyboard::BACK);
         }},
        {"sent away with a finger down",
         [&] {
             runtime.pointerDown(450, 420);
             runtime.pointerMove(470, 470);
             runtime.deactivate();
             runtime.activate();
             runtime.pointerUp(470, 470);
         }},
        {"won, left before the panel",
         [&] {
             app().mGameView->levelWon();
             runtime.keyDown(Keyboard::BACK);
         }},
    };
    for (const std::string mode : {"Trainer", "Fendrix", "MathAttack"}) {
        for (const auto& sequence : sequences) {
            SCOPED_TRACE(mode + ": " + sequence.name);
            startFirstLevel(mode);
            sequence.act();
            runtime.advance(100);
            backToSelection();
            EXPECT_EQ(leftovers(), atStart);
            EXPECT_FALSE(app().mGameView->levelRunning());
        }
        // A level tapped twice quickly starts once and leaves cleanly.
        SCOPED_TRACE(mode + ": level tapped twice");
        ASSERT_TRUE(tapNamed("topic1"));
        ASSERT_TRUE(tapNamed("playMode" + mode));
        tapTwice(MainView::levelButtonName(0));
        EXPECT_TRUE(app().mGameView->levelRunning());
        backToSelection();
        EXPECT_EQ(leftovers(), atStart);
    }
    EXPECT_EQ(handlerFailures(log), 0);
}

// Stars won, then the info screen's reset: the stars go, the level screen
// locks again, and play goes on.
TEST_F(HostileChildTest, ResettingProgressWhileStarsExistClearsThemAndPlayGoesOn)
{
    LogCapture log;
    start();
    const Leftovers atStart = leftovers();
    startFirstLevel("Trainer");
    app().mGameView->levelWon();
    runtime.advance(GameView::PANEL_DELAY);
    backToSelection();
    ASSERT_EQ(starsOfTopic1(), "1");

    ASSERT_TRUE(tapNamed("topic1"));
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    ASSERT_TRUE(tapNamed(MainView::INFO_BUTTON_NAME));
    ASSERT_TRUE(tapNamed("infoReset"));
    ASSERT_TRUE(tapNamed("infoResetConfirm"));
    runtime.keyDown(Keyboard::BACK);
    backToSelection();
    EXPECT_EQ(starsOfTopic1(), "0");
    startFirstLevel("Trainer");
    backToSelection();
    EXPECT_EQ(leftovers(), atStart);
    EXPECT_EQ(handlerFailures(log), 0);
}

// The answer is written and the child leaves before it is read: the reply
// that comes later judges nothing, stores nothing and starts nothing. A
// right answer, then the level left during Trainer's pause and started
// again: the old pause moves nothing on in the new run, whose tasks are
// answered as any others. A physics game left while a right answer still
// moves it leaves nothing running into its next level.
TEST_F(HostileChildTest, RepliesAndPausesOutlivingTheirLevelChangeNothing)
{
    if (!writer().available())
        GTEST_SKIP() << realDigitsPath() << " not found";
    start();
    const Leftovers atStart = leftovers();
    for (const std::string mode : {"Trainer", "MathAttack"}) {
        SCOPED_TRACE(mode);
        startFirstLevel(mode);
        const RecognitionSequence& sequence = app().mGameView->recognitionSequence();
        const auto sent = sequence.sent();
        writer().write(runtime, "3", 0);
        ASSERT_GT(sequence.sent(), sent);
        ASSERT_TRUE(tapNamed("btnBack"));
        pumpUntil(
            runtime, [&] { return sequence.answered() >= sequence.sent(); }, std::chrono::seconds(20));
        EXPECT_FALSE(app().mGameView->taskAnswered());
        EXPECT_EQ(app().mGameView->progress(), 0);
        backToSelection();
        EXPECT_EQ(leftovers(), atStart);
        EXPECT_EQ(starsOfTopic1(), "0");
    }

    startFirstLevel("Trainer");
    ASSERT_TRUE(answerTask());
    ASSERT_EQ(app().mGameView->progress(), 1);
    runtime.keyDown(Keyboard::BACK);
    ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
    runtime.advance(GameView::PANEL_DELAY * 2);
    EXPECT_EQ(app().mGameView->progress(), 0);
    EXPECT_TRUE(answerTask());
    runtime.advance(GameView::PANEL_DELAY);
    EXPECT_TRUE(answerTask());
    EXPECT_EQ(app().mGameView->progress(), 2);
    backToSelection();
    EXPECT_EQ(leftovers(), atStart);

    // A right answer sets a physics game moving; the child leaves while it
    // still moves, then plays the level again.
    for (const std::string mode : {"MathAttack", "Fendrix"})
        for (double after : {0.0, 1500.0}) {
            SCOPED_TRACE(mode + " left " + std::to_string(after) + " ms after a right answer");
            startFirstLevel(mode);
            ASSERT_TRUE(answerTask());
            runtime.advance(after);
            runtime.keyDown(Keyboard::BACK);
            runtime.advance(5000);
            ASSERT_TRUE(tapNamed(MainView::levelButtonName(0)));
            EXPECT_TRUE(app().mGameView->levelRunning());
            runtime.advance(3000);
            EXPECT_TRUE(app().mGameView->levelRunning());
            backToSelection();
            EXPECT_EQ(leftovers(), atStart);
        }
}

// Odd screen sizes on every screen: nothing fails, and at a usable size the
// screen's back control, and the lost panel's restart button, lie inside
// the visible area.
TEST_F(HostileChildTest, OddScreenSizesOnEveryScreen)
{
    LogCapture log;
    start();
    // A star won, so that the level screen offers the info screen.
    startFirstLevel("Trainer");
    app().mGameView->levelWon();
    runtime.advance(GameView::PANEL_DELAY);
    backToSelection();
    const std::vector<std::pair<int, int>> sizes{{1, 1},      {0, 0},     {20000, 30}, {150, 2000},
                                                 {3000, 120}, {801, 799}, {1280, 800}};
    const auto tryEverySize = [&](const std::string& control) {
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(control + " at " + std::to_string(w) + " x " + std::to_string(h));
            runtime.resize(w, h);
            runtime.advance(20);
            if (w < 100 || h < 100)
                continue;
            const auto shownControl = findShownByName(runtime.stage(), control);
            ASSERT_TRUE(shownControl);
            const Rectangle r = shownControl->getBounds(&runtime.stage());
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, w);
            EXPECT_LE(r.y + r.height, h);
        }
    };
    tryEverySize("topic1");
    ASSERT_TRUE(tapNamed("topic1"));
    tryEverySize("playModeTrainer");
    ASSERT_TRUE(tapNamed("playModeTrainer"));
    tryEverySize(MainView::BACK_BUTTON_NAME);
    ASSERT_TRUE(tapNamed(MainView::INFO_BUTTON_NAME));
    tryEverySize("infoBack");
    ASSERT_TRUE(tapNamed("infoBack"));
    for (const std::string mode : {"Trainer", "Fendrix", "MathAttack"}) {
        backToSelection();
        startFirstLevel(mode);
        tryEverySize("btnBack");
        app().mGameView->levelLost();
        runtime.advance(GameView::PANEL_DELAY);
        tryEverySize("btnRestart");
    }
    backToSelection();
    EXPECT_EQ(handlerFailures(log), 0);
}

// A spoilt or hostile progress file, next to settings of every wrong kind:
// the game starts with no stars, a file that is no store is kept aside, and
// a won level is stored afresh.
TEST_F(HostileChildTest, ASpoiltProgressFileIsSetAsideAndPlayGoesOn)
{
    const struct {
        std::string name, content;
        bool setAside; // not JSON: the file is moved aside whole
    } files[] = {
        {"garbage", "\x01\x02not json at all{{{", true},
        {"wrong shapes", R"({"gameProgress1": "x", "totalNumberOfStars1": [[-5e300]], "numberOfStars": {}})", false},
        {"huge numbers", R"({"gameProgress1": [[[[1e308, true, 99999999999, -1]]]], "totalNumberOfStars1": 7})", false},
        {"an array", "[1,2,3]", true},
        {"cut short", R"({"gameProgress1": [[[[0, true, 1)", true},
        {"stars beyond its levels", R"({"totalNumberOfStars1": [[1000, 1000], [1000]]})", false},
        {"a folder in its place", "", true},
    };
    start();
    const std::filesystem::path store =
        dataDir.path() / (AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json");
    for (const auto& [name, content, setAside] : files) {
        SCOPED_TRACE(name);
        startUp.reset();
        SharedObject::closeAll();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
            std::filesystem::remove_all(entry.path());
        if (name == "a folder in its place")
            std::filesystem::create_directories(store / "inner");
        else
            std::ofstream(store, std::ios::binary) << content;
        // The other store, of settings, with values of every wrong kind.
        std::ofstream(dataDir.path() / ("appConfig" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"))
            << R"({"selectedApp": "x", "mathLocalization": 99, "decimalLocalization": -1e308,
                  "firstBirdLaunched": [1], "firstGravityCompleted": {"a": null}})";
        LogCapture log;
        start();
        EXPECT_EQ(handlerFailures(log), 0);
        ASSERT_TRUE(shown("topic1"));
        EXPECT_EQ(starsOfTopic1(), "0");
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
            aside += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
        EXPECT_EQ(aside, setAside ? 1 : 0);
        startFirstLevel("Trainer");
        app().mGameView->levelWon();
        runtime.advance(GameView::PANEL_DELAY);
        backToSelection();
        EXPECT_EQ(starsOfTopic1(), "1");
        EXPECT_TRUE(std::filesystem::is_regular_file(store)) << "the star is written";
    }
}

// A child tapping at random for a while: named controls, anywhere on the
// screen, strokes and drags, the back key and others, the application sent
// away, the screen turned, time passing, levels ending; first all over the
// game, then inside a level of each play mode. The child's actions are
// seeded.
TEST_F(HostileChildTest, RandomRestlessPlayLeavesNothingBehind)
{
    const std::vector<std::string> menuNames{"topic1",
                                             "topic2",
                                             "topic3",
                                             "topic4",
                                             "topic5",
                                             "topic6",
                                             "app1",
                                             "app2",
                                             MainView::levelButtonName(2),
                                             MainView::levelButtonName(14),
                                             "playModeTrainer",
                                             "playModeFendrix",
                                             "playModeMathAttack",
                                             MainView::levelButtonName(0),
                                             MainView::levelButtonName(1),
                                             "btnBack",
                                             MainView::BACK_BUTTON_NAME,
                                             MainView::INFO_BUTTON_NAME,
                                             "infoBack",
                                             "infoReset",
                                             "infoResetConfirm",
                                             "infoResetCancel",
                                             "mathSignSwitch",
                                             "decimalSignSwitch",
                                             "btnRestart"};
    const std::vector<std::string> levelNames{
        "btnRestart", "btnResetBoard",    "btnShowNotepad", "btnHideNotepad", "btnResetNotepad",
        "btnClock",   "btnRecreateLevel", "btnSplitBird",   "btnSplitBirdN",  "btnSplitBirdNW",
        "hint"};
    const std::vector<std::pair<int, int>> sizes{{1280, 800}, {800, 1280}, {2000, 900}, {0, 0}, {300, 200}};
    enum Action { TapName, TapAnywhere, Stroke, Key, SentAway, Resize, LevelEnds, SlidesOff, Waits };
    // How often each action comes, all over the game and inside a level.
    const std::vector<int> menuWeights{4, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<int> levelWeights{2, 2, 5, 0, 1, 1, 1, 1, 3};

    std::mt19937 random;
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto play = [&](int steps, const std::vector<std::string>& names, const std::vector<int>& weights) {
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        for (int step = 0; step < steps; ++step) {
            const double x = below(runtime.stage().stageWidth() + 1), y = below(runtime.stage().stageHeight() + 1);
            switch (pick(random)) {
                case TapName:
                    tapNamed(names[static_cast<std::size_t>(below(static_cast<int>(names.size())))]);
                    break;
                case TapAnywhere:
                    runtime.pointerDown(x, y);
                    runtime.pointerUp(x, y);
                    break;
                case Stroke:
                    runtime.pointerDown(x, y);
                    for (int move = 1; move <= 8; ++move)
                        runtime.pointerMove(x + move * (below(41) - 20), y + move * (below(41) - 20));
                    if (below(4) != 0)
                        runtime.pointerUp(x, y);
                    break;
                case Key: {
                    const unsigned keys[] = {Keyboard::BACK,         Keyboard::BACK,  Keyboard::MENU,
                                             Keyboard::ESCAPE,       Keyboard::ENTER, Keyboard::BACKSPACE,
                                             StartUp::SCREENSHOT_KEY};
                    runtime.keyDown(keys[below(7)]);
                    break;
                }
                case SentAway:
                    runtime.deactivate();
                    runtime.activate();
                    break;
                case Resize: {
                    const auto& [w, h] = sizes[static_cast<std::size_t>(below(static_cast<int>(sizes.size())))];
                    runtime.resize(w, h);
                    break;
                }
                case LevelEnds:
                    if (app().mGameView->levelRunning())
                        below(2) ? app().mGameView->levelWon() : app().mGameView->levelLost();
                    break;
                case SlidesOff:
                    runtime.pointerLeave();
                    break;
                default:
                    runtime.advance(below(1500));
                    break;
            }
        }
        if (runtime.pointerIsDown())
            runtime.pointerUp(1, 1);
        runtime.resize(1280, 800);
        backToSelection();
    };

    LogCapture log;
    start();
    const Leftovers atStart = leftovers();
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.seed(seed);
        play(400, menuNames, menuWeights);
        EXPECT_EQ(leftovers(), atStart);
        for (const std::string mode : {"Trainer", "Fendrix", "MathAttack"}) {
            SCOPED_TRACE(mode);
            startFirstLevel(mode, static_cast<int>(seed % 6) + 1);
            play(150, levelNames, levelWeights);
            EXPECT_EQ(leftovers(), atStart);
        }
    }
    EXPECT_EQ(handlerFailures(log), 0);

    // Nothing is stuck: a Trainer answer written now is read and taken.
    if (!writer().available())
        return;
    startFirstLevel("Trainer");
    EXPECT_TRUE(answerTask());
    EXPECT_EQ(app().mGameView->progress(), 1);
}

// The game closed in the middle of things: a level running, writing on its
// way to the recognizer, a panel due. Nothing posted or timed for the
// closed game runs into it afterwards.
TEST_F(HostileChildTest, ClosingTheGameMidLevelLeavesNothingToRunLater)
{
    const std::vector<Restless> moments{
        {"writing sent",
         [&] {
             const auto& sequence = app().mGameView->recognitionSequence();
             const auto sent = sequence.sent();
             runtime.pointerDown(450, 400);
             for (double y = 410; y <= 520; y += 10)
                 runtime.pointerMove(450 + (y - 400) * 0.2, y);
             runtime.pointerUp(474, 520);
             EXPECT_GT(sequence.sent(), sent);
         }},
        {"level won, panel due", [&] { app().mGameView->levelWon(); }},
    };
    for (const std::string mode : {"Trainer", "Fendrix", "MathAttack"})
        for (const auto& moment : moments) {
            SCOPED_TRACE(mode + ": " + moment.name);
            LogCapture log;
            start();
            startFirstLevel(mode);
            runtime.advance(300);
            moment.act();
            startUp.reset();
            runtime.advance(GameView::PANEL_DELAY * 2);
            EXPECT_EQ(runtime.runningTimerCount(), 0u);
            EXPECT_EQ(runtime.enterFrameListenerCount(), 0u);
            EXPECT_EQ(handlerFailures(log), 0);
            SharedObject::closeAll();
        }
}
