#pragma once

#include "platform/Sprite.h"
#include "shell/ISelectionScreen.h"
#include "shell/ITopicButtonGrid.h"
#include "views/StorageSuffixRow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GameTypeSelectionDialog;
class Main;
class MouseEvent;
class Shape;
class SimpleButton;
class TextField;
class Timer;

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
// Children, back to front: the multi-application side bar (only in a
// multi-application bundle; empty so far), the grid, the overlay, the dialog.
// Topic button n is named "topic<n>".
class SelectionView : public Sprite, public ISelectionScreen, public ITopicButtonGrid {
public:
    static constexpr int mMaxNumberOfButtons = 20; // topic-button slots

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

    // The grid keeps its design place after a fit; only a side bar would be
    // re-anchored to the screen's edge.
    void updateOffset() override;
    // Without a scrolling side bar there are no scroll timers.
    Timer* scrollUpTimer() override { return nullptr; }
    Timer* scrollDownTimer() override { return nullptr; }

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
