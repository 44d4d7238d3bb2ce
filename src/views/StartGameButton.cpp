#include "views/StartGameButton.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/LevelButtonArt.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Level index k (1..13) shows the disabled image of button k + 1; the star
// level (14) its own.
const ImageClass* const kDisabledImages[] = {
    nullptr,
    &AssetFactory::ImgBtn_2_Disabled,
    &AssetFactory::ImgBtn_3_Disabled,
    &AssetFactory::ImgBtn_4_Disabled,
    &AssetFactory::ImgBtn_5_Disabled,
    &AssetFactory::ImgBtn_6_Disabled,
    &AssetFactory::ImgBtn_7_Disabled,
    &AssetFactory::ImgBtn_8_Disabled,
    &AssetFactory::ImgBtn_9_Disabled,
    &AssetFactory::ImgBtn_10_Disabled,
    &AssetFactory::ImgBtn_11_Disabled,
    &AssetFactory::ImgBtn_12_Disabled,
    &AssetFactory::ImgBtn_13_Disabled,
    &AssetFactory::ImgBtn_14_Disabled,
    &AssetFactory::ImgBtn_Star_Disabled,
};
constexpr unsigned kLevels = sizeof(kDisabledImages) / sizeof(kDisabledImages[0]);

const ImageClass* const kStarsImages[] = {&AssetFactory::ImgStars_0, &AssetFactory::ImgStars_1,
                                          &AssetFactory::ImgStars_2, &AssetFactory::ImgStars_3};

constexpr double kStarsDrop = 12;        // the stars image overlaps the button's lower edge by this
constexpr double kStarStatsSize = 42;    // font size of the star level's "total / need"
constexpr double kStarStatsOverlap = 14; // the text overlaps the button's lower edge by this
constexpr double kStarStatsShift = 4;    // text and icon are centred, then moved left by this
constexpr double kStarIconGap = 6;       // between the text and the star icon
constexpr double kBackgroundMargin = 4;  // the optional background reaches out by this on every side

const TintedImage kBackground{AssetFactory::ImgBtn_Background, AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR,
                              "backing"};

std::shared_ptr<Bitmap> named(std::shared_ptr<Bitmap> bitmap, const std::string& name)
{
    bitmap->setName(name);
    return bitmap;
}

} // namespace

std::string StartGameButton::starsName(int stars)
{
    return "stars" + std::to_string(stars);
}

StartGameButton::StartGameButton(Main* app, std::shared_ptr<SimpleButton> button, unsigned buttonIndex)
    : mButtonIndex(buttonIndex), mApp(app), mGameEngine(app ? app->mGameEngine.get() : nullptr),
      mButton(std::move(button))
{
    if (!mGameEngine || !mButton || mButtonIndex >= kLevels)
        throw std::invalid_argument("a level button needs the progress store, its button and a level index 0..14");
    mIsStarLevel = mGameEngine->getLevelType(mButtonIndex) == GameEngine::LEVEL_TYPE_BIGSTAR;
    if (mIsStarLevel) {
        buildStarLevelParts();
    } else {
        for (int s = 0; s < 4; ++s)
            mStars[s] = named(LevelButtonArt::smoothed(*kStarsImages[s]), starsName(s));
    }
    if (kDisabledImages[mButtonIndex])
        mDisabledButton = named(LevelButtonArt::smoothed(*kDisabledImages[mButtonIndex]), LOCKED_NAME);
    if (AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG)
        addBackground();
    if (mDisabledButton) {
        const bool unlocked = mGameEngine->isLevelUnlocked(mButtonIndex) != 0;
        showUnlocked(unlocked);
        if (mIsStarLevel && unlocked)
            setStarButtonStates();
        addChild(mDisabledButton);
    }
    addChild(mButton);

    const double w = mButton->width();
    const double h = mButton->height();
    if (mIsStarLevel) {
        setStarStatsText();
        mStarStats->setY(h - kStarStatsOverlap);
        mSingleStar->setY(h);
        placeStarStatsX();
        addChild(mStarStats);
        addChild(mSingleStar);
    } else {
        for (const auto& stars : mStars) {
            stars->setX((w - mStars[0]->width()) * 0.5);
            stars->setY(h - kStarsDrop);
            addChild(stars);
        }
    }
}

void StartGameButton::buildStarLevelParts()
{
    mStarStats = std::make_shared<TextField>();
    mStarStats->setName(STAR_NEED_NAME);
    mStarStats->setAutoSize("left");
    mStarStats->setAntiAliasType("advanced");
    AppSettings::mTextFormat.setSize(kStarStatsSize);
    AppSettings::mTextFormat.setColor(AppSettings::DESIGN_ERROR_AND_WARNING_COLOR);
    mStarStats->setDefaultTextFormat(AppSettings::mTextFormat);
    mStarStats->setEmbedFonts(true);

    mSingleStar = named(LevelButtonArt::smoothed(AssetFactory::ImgStar), STAR_NEED_ICON_NAME);
    mStarBtnCompleted = named(LevelButtonArt::smoothed(AssetFactory::ImgBtn_Star), COMPLETED_NAME);
    mStarBtnCompletedH = LevelButtonArt::smoothed(AssetFactory::ImgBtn_Star_H);
    mStarBtnNotCompleted = named(LevelButtonArt::smoothed(AssetFactory::ImgBtn_Star_Empty), NOT_COMPLETED_NAME);
    mStarBtnNotCompletedH = LevelButtonArt::smoothed(AssetFactory::ImgBtn_Star_Empty_H);
    LevelButtonArt::applyMainViewColorTransform(
        {mStarBtnCompleted, mStarBtnCompletedH, mStarBtnNotCompleted, mStarBtnNotCompletedH});
}

// A tinted backing behind everything else, a little larger than the button.
void StartGameButton::addBackground()
{
    auto background = named(kBackground.make(), "buttonBackground");
    background->setSmoothing(true);
    background->setX(-kBackgroundMargin);
    background->setY(-kBackgroundMargin);
    addChild(background);
}

void StartGameButton::update()
{
    if (mIsStarLevel)
        updateStarLevel();
    else
        updateRegular();
}

// A regular level unlocks once the level before it has a star. Level 0 has
// no disabled image: it keeps its button even if its record says locked.
void StartGameButton::updateRegular()
{
    for (const auto& stars : mStars)
        stars->setVisible(false);
    const unsigned k = mButtonIndex;
    if (k > 0 && mGameEngine->getLevelNumberOfStars(k - 1) >= 1)
        mGameEngine->unlockLevel(k);
    if (!mGameEngine->isLevelUnlocked(k)) {
        showUnlocked(false);
        return;
    }
    showUnlocked(true);
    const int stars = mGameEngine->getLevelNumberOfStars(k);
    if (stars >= 0)
        mStars[static_cast<std::size_t>(std::min(stars, 3))]->setVisible(true);
}

// The star level unlocks once the last regular level shown has a star and
// the star total reaches the need kept in the star level's record; until
// the total is reached the need is shown.
void StartGameButton::updateStarLevel()
{
    mSingleStar->setVisible(false);
    mStarStats->setVisible(false);
    const unsigned lastShownRegular = mButtonIndex - (AppSettings::BUNDLE_MODE ? 2 : 1);
    if (mGameEngine->getLevelNumberOfStars(lastShownRegular) >= 1) {
        if (mGameEngine->getTotalNumberOfStars() < mGameEngine->getLevelNumberOfStartToUnlock(mButtonIndex)) {
            mSingleStar->setVisible(true);
            mStarStats->setVisible(true);
        } else {
            mGameEngine->unlockLevel(mButtonIndex);
        }
    }
    const bool unlocked = mGameEngine->isLevelUnlocked(mButtonIndex) != 0;
    showUnlocked(unlocked);
    if (unlocked)
        setStarButtonStates();
    setStarStatsText();
    placeStarStatsX();
}

void StartGameButton::showUnlocked(bool unlocked)
{
    if (!mDisabledButton)
        return;
    mDisabledButton->setVisible(!unlocked);
    mButton->setVisible(unlocked);
}

void StartGameButton::setStarButtonStates()
{
    const bool completed = mGameEngine->getLevelNumberOfStars(mButtonIndex) > 0;
    const auto& up = completed ? mStarBtnCompleted : mStarBtnNotCompleted;
    mButton->setUpState(up);
    mButton->setOverState(up);
    mButton->setHitTestState(up);
    mButton->setDownState(completed ? mStarBtnCompletedH : mStarBtnNotCompletedH);
}

void StartGameButton::setStarStatsText()
{
    mStarStats->setText(std::to_string(mGameEngine->getTotalNumberOfStars()) + " / " +
                        std::to_string(mGameEngine->getLevelNumberOfStartToUnlock(mButtonIndex)));
}

// The text and the star icon side by side, centred on the button's width.
void StartGameButton::placeStarStatsX()
{
    const double textWidth = mStarStats->width();
    mStarStats->setX(mButton->width() * 0.5 - (mSingleStar->width() + textWidth) * 0.5 - kStarStatsShift);
    mSingleStar->setX(mStarStats->x() + textWidth + kStarIconGap);
}
