#pragma once

#include "platform/Sprite.h"

#include <array>
#include <memory>
#include <string>

class Bitmap;
class GameEngine;
class Main;
class SimpleButton;
class TextField;

// The widget around one level button of the level screen. It shows the state
// of its level in the current range and task type: locked (the level's
// disabled image in place of the button) or unlocked (the button); for a
// regular level the stars earned (0..3) under the button; for the star level
// whether it is completed and, while its need is not reached, the star total
// against the need beside a star. It also carries the unlock rules: each
// update unlocks its level in the progress store when the rule allows.
//
// Regular levels and the star level differ only in their parts and rule; the
// level type in the level's record decides which (only the star level has
// type GameEngine::LEVEL_TYPE_BIGSTAR). The widget does not handle clicks:
// the level screen listens on the button itself, which is hidden while the
// level is locked, so a locked level cannot start.
class StartGameButton : public Sprite {
public:
    // Display-object names of the parts, for finding them.
    static constexpr const char* LOCKED_NAME = "locked";                        // the disabled image
    static constexpr const char* STAR_NEED_NAME = "starNeed";                   // star level: "total / need"
    static constexpr const char* STAR_NEED_ICON_NAME = "starNeedIcon";          // star level: the star beside it
    static constexpr const char* COMPLETED_NAME = "starButtonCompleted";        // star level: up image once won
    static constexpr const char* NOT_COMPLETED_NAME = "starButtonNotCompleted"; // star level: up image before
    // Regular levels: the image of s stars is named "stars<s>".
    static std::string starsName(int stars);

    // button: the level button the level screen made; buttonIndex: the level
    // index 0..14. Builds every part; the first update() shows the state.
    StartGameButton(Main* app, std::shared_ptr<SimpleButton> button, unsigned buttonIndex);

    // Applies the unlock rule and shows the level's current state. The level
    // screen calls it on every widget, the star level last (its rule reads
    // the regular levels' stars).
    void update();

    unsigned buttonIndex() const { return mButtonIndex; }

private:
    void buildStarLevelParts();
    void addBackground();
    void updateRegular();
    void updateStarLevel();
    // Shows the button (unlocked) or the disabled image (locked).
    void showUnlocked(bool unlocked);
    void setStarButtonStates();
    void setStarStatsText();
    void placeStarStatsX();

    unsigned mButtonIndex; // level index 0..14
    Main* mApp;
    GameEngine* mGameEngine; // the progress store of mApp
    bool mIsStarLevel;
    std::shared_ptr<SimpleButton> mButton;
    std::shared_ptr<Bitmap> mDisabledButton;                             // none for level index 0
    std::shared_ptr<Bitmap> mSingleStar;                                 // star level only
    std::array<std::shared_ptr<Bitmap>, 4> mStars;                       // regular levels only: 0..3 stars
    std::shared_ptr<Bitmap> mStarBtnCompleted, mStarBtnCompletedH;       // star level only
    std::shared_ptr<Bitmap> mStarBtnNotCompleted, mStarBtnNotCompletedH; // star level only
    std::shared_ptr<TextField> mStarStats;                               // star level only
};
