/*
 * Builds the won panel and shows the stars of the level just played. The constructor places four
 * star images and hides them all. Later, displayLevelCompletedStars shows at most one of them,
 * chosen by the current level's stored type and star count.
 */
#include "views/YouWon.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "shell/GameEngine.h"
#include "views/GameView.h"

YouWon::YouWon(GameView* gameView, GameEngine* gameEngine)
    : LevelEndPanel(gameView), mGameEngine(gameEngine), mSingleBigStar(AssetFactory::ImgYouWonSingleBigStar.make()),
      mStars_1(AssetFactory::ImgYouWonStars1.make()), mStars_2(AssetFactory::ImgYouWonStars2.make()),
      mStars_3(AssetFactory::ImgYouWonStars3.make())
{
    setName("youWonPanel");
    drawWindow();
    mSingleBigStar->setName("bigStar");
    mStars_1->setName("stars1");
    mStars_2->setName("stars2");
    mStars_3->setName("stars3");
    // Each star image centred in the band above the restart button.
    for (const auto& stars : {mSingleBigStar, mStars_1, mStars_2, mStars_3}) {
        stars->setSmoothing(true);
        // Centred in the band from 0 to RESTART_Y: with RESTART_Y 300, an image 100 high gets y
        // 100.
        stars->setY((RESTART_Y - stars->height()) * 0.5);
        stars->setX(mImgPanel->width() * 0.5 - stars->width() * 0.5);
        addChild(stars);
    }
    // Nothing is shown until displayLevelCompletedStars picks an image.
    hideAllStarts();
    addRestartButton();
}

YouWon::~YouWon() = default;

void YouWon::hideAllStarts()
{
    for (const auto& stars : {mSingleBigStar, mStars_1, mStars_2, mStars_3})
        stars->setVisible(false);
}

void YouWon::displayLevelCompletedStars()
{
    // Hiding first means an image from an earlier call never stays shown beside the new one.
    hideAllStarts();
    // Without a store or a view, the panel shows no stars.
    if (!mGameEngine || !mGameView)
        return;
    const unsigned level = mGameView->mCurrentGameLevel;
    const int stars = mGameEngine->getLevelNumberOfStars(level);
    const int type = mGameEngine->getLevelType(level);
    if (type == GameEngine::LEVEL_TYPE_BIGSTAR) {
        mSingleBigStar->setVisible(true);
    } else if (type == GameEngine::LEVEL_TYPE_REGULAR) {
        // A count of 0 or outside 1..3 shows nothing, as does any other level type.
        if (stars == 1)
            mStars_1->setVisible(true);
        else if (stars == 2)
            mStars_2->setVisible(true);
        else if (stars == 3)
            mStars_3->setVisible(true);
    }
}
