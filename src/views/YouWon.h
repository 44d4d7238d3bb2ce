#pragma once

#include "views/LevelEndPanel.h"

#include <memory>

class Bitmap;
class GameEngine;

// The won panel: the stars of the level just won over the restart button.
class YouWon : public LevelEndPanel {
public:
    YouWon(GameView* gameView, GameEngine* gameEngine);
    ~YouWon() override;

    // Shows the star image of the game view's current level as now stored:
    // the big star for the star level, one to three stars for a regular one.
    void displayLevelCompletedStars();

private:
    void hideAllStarts();

    GameEngine* mGameEngine;                // the progress store
    std::shared_ptr<Bitmap> mSingleBigStar; // the star level's one big star
    std::shared_ptr<Bitmap> mStars_1;       // one star
    std::shared_ptr<Bitmap> mStars_2;       // two stars
    std::shared_ptr<Bitmap> mStars_3;       // three stars
};
