#pragma once

#include "views/LevelEndPanel.h"

#include <memory>

class Bitmap;

// The lost panel: a friendly face over the restart button.
class YouLost : public LevelEndPanel {
public:
    static constexpr double FACE_TOP = 20; // gap above the face

    explicit YouLost(GameView* gameView);
    ~YouLost() override;

private:
    std::shared_ptr<Bitmap> mImgYouLostFace; // the face, in the button colour
};
