#pragma once

#include "platform/Sprite.h"
#include "shell/ISelectionScreen.h"
#include "shell/ITopicButtonGrid.h"
#include "views/StorageSuffixRow.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class Bitmap;
class BitmapButton;
class GameTypeSelectionDialog;
class Main;
class MouseEvent;
class Shape;
class SimpleButton;
class TextField;
class Timer;
class TimerEvent;

// The first screen in topic mode: a grid of up to 20 topic buttons, each with
// the topic's title and the child's star total over all its play modes, and,
// hidden in front of the grid, a dim overlay and the play-mode dialog. The
// screen has no topics of its own: the product configuration lays out the
// grid through the setters and adders below while the screen is built.
//
// A tap on a topic opens the play-mode dialog (or, when the configuration
// forces one play mode, goes straight on); the chosen play mode leaves, with
// the topic's storage suffix for that mode, for the level screen.
//
// In a multi-application bundle (AppSettings::MULTI_APP_BUNDLE) the screen
// is also the hub of up to 21 sub-applications, each with its own
// configuration, topics and progress object: a side bar along one screen edge
// holds one application button per sub-application taking part, the current
// one in its active look, and a tap on another one switches the screen to
// it. With AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING a bar on the left
// or right scrolls, by two arrows held down or by dragging it.
//
// Children, back to front: the side bar "multiAppBar" (bundle only), its
// arrows "scrollBundlesUp" and "scrollBundlesDown" (scrolling only), the
// grid, the overlay, the dialog. Topic button n is named "topic<n>",
// application button n "app<n>".
class SelectionView : public Sprite, public ISelectionScreen, public ITopicButtonGrid {
public:
    static constexpr int mMaxNumberOfButtons = 20; // topic-button slots
    static constexpr int mMaxNumberOfApps = 21;    // application-button slots of a bundle

    // Builds the screen hidden, with the grid the configuration in use
    // (AppSettings::mCurrentAppConfig) lays out.
    explicit SelectionView(Main* app);
    ~SelectionView() override;

    // ---- Layout setters: each applies to the buttons added after it ----
    void setButtonHeight(double value) override { mCurrentButonHeight = value; }
    void setMainButtonWidth(double value) override { mCurrentMainButtonWidth = value; }
    void setSideButtonWidth(double value) { mCurrentSideButtonWidth = value; }
    void setButtonVSpace(double value) override { mVSpaceBetweenButtons = value; }
    void setButtonHSpace(double value) override { mHSpaceBetweenButtons = value; }
    void setTitleFontSize(double value) override { mCurrentButtonTitleFontSize = value; }
    void setStarCountFontSize(double value) override { mCurrentButtonStarCountFontSize = value; }

    // ---- Adders ----
    // A main button and an empty side button (with the sling) right of it,
    // on a new line.
    void addDoubleButtonNextLine(const std::string& btnTitle, double titleXAdjustment = 0);
    void addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix, int gravitySuffix,
                                 int trickShotSuffix, double titleXAdjustment = 0) override;
    void addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix, int gravitySuffix,
                              int trickShotSuffix, double titleXAdjustment = 0) override;
    void addButtonNextLine(const std::string& btnTitle, bool withSlingImage = false, double titleXAdjustment = 0);
    void addButtonRight(const std::string& btnTitle, bool withSlingImage = true, bool isMain = false,
                        double extraHSpace = 0, double titleXAdjustment = 0);
    // A topic button of the given size at (btnX, btnY) of the grid. A 21st
    // button has no slot: it is refused and logged.
    void addButton(const std::string& btnTitle, double btnWidth, double btnHeight, double btnX, double btnY,
                   double fontSize, double starStatsSize, bool withSlingImage = false, double titleXAdjustment = 0);

    // ---- Showing and leaving ----
    // Records the screen as the current view, recounts every star total,
    // enables the topic buttons and shows the screen.
    void activate() override;
    // Leaves for the level screen with the chosen topic and play mode's
    // storage suffix: its progress is loaded, the option bar drawn for it.
    void deactivate(int gameStorageSuffix);
    void enableInteractivity();
    void disableInteractivity();

    void showGameTypeSelectionDialog(int usedButtonNumber);
    void closeGameTypeSelectionDialog();
    // Clears the previous topic's option bar and rendering scale; the topic
    // handler that runs next sets them up again.
    void resetCurrentSettings();

    // The grid keeps its design place after a fit; the side bar and its
    // arrows are anchored to the screen's edge again (a scrolled bar keeps
    // its scroll position).
    void updateOffset() override;
    // Null without a scrolling side bar.
    Timer* scrollUpTimer() override { return mScrollUpTimer.get(); }
    Timer* scrollDownTimer() override { return mScrollDownTimer.get(); }

    // ---- Multi-application bundle ----
    // Makes sub-application appNumber current: its configuration and progress
    // object are installed, the choice is stored ("selectedApp"), its button
    // takes the active look, and the topic grid is built again with its star
    // totals. A number that is out of range, not enabled or without a
    // configuration (an old store) is logged, and the first sub-application
    // is used and stored instead. Start-up calls it with the stored choice.
    void switchToApp(int appNumber);
    // Arrow and touch scrolling of the bar on and off (scrolling bundles
    // only); off also stops every scroll timer.
    void enableScrolling();
    void disableScrolling();

    // The row of topic n (1..20); a row of 0s for any other number, which is
    // logged.
    const StorageSuffixRow& storageSuffixRow(int topicNumber) const;

    // Topic buttons 1..20 (index 0 unused; null until added).
    std::array<std::shared_ptr<SimpleButton>, mMaxNumberOfButtons + 1> mBtn{};
    // Star-count texts: entry n on the normal face of topic n, entry n + 20 on
    // its pressed face; entry 0 unused.
    std::vector<std::shared_ptr<TextField>> mStarStats;
    // The StorageSuffixRow of topic n is row n; row 0 and rows of topics added
    // without suffixes stay 0s.
    std::array<StorageSuffixRow, mMaxNumberOfButtons + 1> mButtonStorageSuffixes{};
    int mNumberOfButtons = 0;                          // topic buttons added so far
    std::shared_ptr<Sprite> mButtonsContainer;         // the grid
    std::shared_ptr<Sprite> mMultiAppButtonsContainer; // the side bar; only in a multi-application bundle
    std::shared_ptr<Shape> mDialogOverlay;             // dims the screen behind the dialog
    std::shared_ptr<GameTypeSelectionDialog> mGameTypeSelectionDialog;

    // Application buttons of sub-applications 1..21 (index 0 unused; null
    // unless built, in the bar in increasing order).
    std::array<std::shared_ptr<BitmapButton>, mMaxNumberOfApps + 1> mAppBundleButton{};
    // Side-bar scrolling; buttons, timers and limits exist only with it.
    std::shared_ptr<SimpleButton> mScrollBundlesUp;   // moves the bar down
    std::shared_ptr<SimpleButton> mScrollBundlesDown; // moves the bar up
    std::shared_ptr<Timer> mScrollUpTimer;            // 14 ms ticks of scrollUp while the lower arrow is held
    std::shared_ptr<Timer> mScrollDownTimer;          // 14 ms ticks of scrollDown while the upper arrow is held
    std::shared_ptr<Timer> mScrollEaseOutTimer;       // 17 ms after a drag, the buttons take taps again
    // The arrows' bases and symbols, normal and pressed (H); made in every mode.
    std::shared_ptr<Bitmap> mImgScrollUp, mImgScrollUpH, mImgScrollUpTop, mImgScrollUpTopH;
    std::shared_ptr<Bitmap> mImgScrollDown, mImgScrollDownH, mImgScrollDownTop, mImgScrollDownTopH;
    double mScrollMaxY =
        std::numeric_limits<double>::quiet_NaN(); // largest bar y: its top on the design's middle line (NaN until set)
    double mScrollMinY =
        std::numeric_limits<double>::quiet_NaN(); // smallest bar y: its bottom on the middle line (NaN until set)
    bool mTouchDown = false;                      // a press on the bar is under way
    bool mTouchScrollActive = false;              // that press travelled more than 10 units: a drag
    double mTouchScrollEventStartStageY = 0;      // pointer y at the press, design units
    double mTouchScrollStageDiffY = 0;            // travel since the press until it became a drag
    double mTouchScrollContainerStartY = 0;       // bar y at the press

private:
    void onBtnClick(MouseEvent& event);
    // What a tap on topic n does.
    void chooseTopic(int topicNumber);
    // A play mode forced by the configuration starts without the dialog.
    void startForcedPlayMode(int topicNumber, void (*enablePlayMode)(), int slot);
    void updateStarStats();
    std::shared_ptr<Sprite> drawButton(const std::string& title, double fontSize, double starStatsSize, double btnWidth,
                                       double btnHeight, bool downState, int storageSuffix, int textFieldIndexOffset,
                                       bool withSlingImage, double titleXAdjustment = 0);
    void addRow(int before, int trainerSuffix, int fendrixSuffix, int gravitySuffix, int trickShotSuffix);
    void calculateButtonsContainerPosition();
    void layOutTopics();
    void clearTopicGrid();

    // ---- Side bar: building and drawing (SelectionViewAppBar.cpp) ----
    void buildSideBar();
    static bool barIsColumn(); // a bar on the right or left edge
    static bool barIsRow();    // a bar on the top or bottom edge
    void addMultiAppBundleButtons();
    std::shared_ptr<Sprite> drawBundleButton(const std::string& title, double fontSize, double fontLeading,
                                             double btnWidth, double btnHeight, bool activeState,
                                             double titleXAdjustment, double titleYAdjustment);
    // ---- Side bar: placing (SelectionViewAppBar.cpp) ----
    void calculateMultiAppButtonsContainerPosistion();
    void placeBarAcrossEdge();
    void placeScrollArrows();
    void positionMultiAppButtonsContainer();
    // ---- Switching applications (SelectionViewAppBar.cpp) ----
    static int playableApp(int appNumber);
    void onAppButtonClick(MouseEvent& event);
    void showCurrentAppButton(int appNumber);
    void setEnabledAllBundleButtons();
    void enableAppBundleButtons();
    void disableAppBundleButtons();
    // ---- Side bar: scrolling (SelectionViewScrolling.cpp) ----
    void makeScrollImages();
    void buildScrolling();
    std::shared_ptr<SimpleButton> makeScrollArrow(const std::shared_ptr<Bitmap>& base,
                                                  const std::shared_ptr<Bitmap>& baseDown,
                                                  const std::shared_ptr<Bitmap>& symbol,
                                                  const std::shared_ptr<Bitmap>& symbolDown, double symbolOffsetY,
                                                  const std::string& name);
    void listenForScrolling(bool on);
    void startScrollDown(MouseEvent& event);
    void stopScrollDown(MouseEvent& event);
    void startScrollUp(MouseEvent& event);
    void stopScrollUp(MouseEvent& event);
    void scrollDown(TimerEvent& event);
    void scrollUp(TimerEvent& event);
    void activateTouchScrolling(MouseEvent& event);
    void touchScrolling(MouseEvent& event);
    void deactivateTouchScrolling(MouseEvent& event);
    void scrollingEaseOut(TimerEvent& event);
    void setBarY(double y);

    Main* mApp;
    double mVSpaceBetweenButtons = 20;     // gap below a line of buttons
    double mHSpaceBetweenButtons = 19;     // gap between neighbouring buttons
    double mCurrentButonHeight = 90;       // height of the buttons added next
    double mCurrentMainButtonWidth = 1000; // width of main buttons added next
    double mCurrentSideButtonWidth = 180;  // width of side buttons added next
    double mCurrentButtonTitleFontSize = 40;
    double mCurrentButtonStarCountFontSize = 40;
    double mNextLineY = 0; // where the next line of buttons starts
    double mLastButtonX = 0, mLastButtonY = 0;
    double mLastButtonWidth = 0, mLastButtonHeight = 0; // measured size of the button added last
};
