#pragma once

#include <memory>
#include <string>

#include "platform/Sprite.h"

class Bitmap;
class DragAndDropTaskView;
class Event;
class GameEngine;
class GameView;
class IDragAndDropScreen;
class IInfoScreen;
class ILevelScreen;
class ILevelView;
class InfoView;
class ISelectionScreen;
class MainView;
class SelectionView;
class SoundManager;
class Worker;

// The application object: the root display container and the one context
// object of the program. It holds the services, every view, the fit of the
// 1280 x 800 design to the screen, the number of the view on screen, the two
// notation choices and the recognizer worker. Everything else receives it in
// its constructor or reaches it through AppSettings::mApp.
class Main : public Sprite {
public:
    // Design size, in design units; fixed.
    static constexpr double GAME_WIDTH = 1280;
    static constexpr double GAME_HEIGHT = 800;

    // View numbers: the values of mCurrentView.
    static constexpr int VIEW_MAIN = 0;        // level screen
    static constexpr int VIEW_INFO = 1;        // info screen
    static constexpr int VIEW_GAME = 2;        // game view
    static constexpr int VIEW_SELECTION = 3;   // selection screen
    static constexpr int VIEW_DRAG_N_DROP = 4; // drag-and-drop screen

    // Raised, bubbling, by the screen a level runs on (the game view, the
    // drag-and-drop screen) once per run, when the level ends: won, lost or
    // left. It comes from within the screen's own stopping, on its way to
    // its panel or to the level screen: a listener that changes what shows
    // does so on the next turn.
    static inline const std::string LEVEL_RUN_ENDED = "levelRunEnded";

    Main();
    ~Main() override;

    std::shared_ptr<MainView> mMainView;                   // level screen; always created
    std::shared_ptr<InfoView> mInfoView;                   // info screen; always created
    std::shared_ptr<GameView> mGameView;                   // game view; always created
    std::shared_ptr<SelectionView> mSelectionView;         // only in topic mode (AppSettings::BUNDLE_MODE)
    std::shared_ptr<DragAndDropTaskView> mDragAndDropView; // only with AppSettings::ENABLE_DRAG_N_DROP_MODE
    std::shared_ptr<SoundManager> mSoundManager;
    std::shared_ptr<GameEngine> mGameEngine; // the progress store

    double mXOffset = 0; // horizontal offset of the scaled design, screen pixels
    double mYOffset = 0; // vertical offset, screen pixels
    double mScale = 1;   // screen pixels per design unit
    int mCurrentView = VIEW_MAIN;

    int mMathLocalization = 1;    // AppSettings::LOCALIZATION_US or LOCALIZATION_EU
    int mDecimalLocalization = 1; // AppSettings::DECIMAL_LOCALIZATION_DOT or DECIMAL_LOCALIZATION_COMMA

    std::shared_ptr<Worker> mVCWorker; // the handwriting recognizer worker, once created

    std::shared_ptr<Bitmap> mImgBgSky;    // sky layer
    std::shared_ptr<Bitmap> mImgBgColor;  // plain colour layer
    std::shared_ptr<Bitmap> mImgBgCustom; // custom layer, only with a custom background
    std::shared_ptr<Bitmap> mImgBgBottom; // bottom strip

    // What the fit, the deactivation and the progress store call on the
    // views. The start-up sets each entry together with the view it creates.
    struct ViewPorts {
        ILevelScreen* levelScreen = nullptr; // never re-placed after a fit
        ISelectionScreen* selection = nullptr;
        IInfoScreen* info = nullptr;
        ILevelView* game = nullptr;
        IDragAndDropScreen* dragAndDrop = nullptr; // only with AppSettings::ENABLE_DRAG_N_DROP_MODE
    };
    ViewPorts mViewPorts;

    // Fits the design to the stage's size and lets the views re-place their
    // edge-anchored controls.
    void setScalingAndPosition();
    // The fit for a screen of w x h pixels: scale = min(w / 1280, h / 800),
    // the spare pixels of the other axis split evenly into the offsets (the
    // width path when both ratios are equal). A size without area is ignored,
    // as it would make the scale 0 and the offsets meaningless.
    void fitToScreen(double w, double h);

    // Handler of the stage's "resize" event.
    void onStageResize(Event& event);
    // Handler of the application's "deactivate" event: only a level of the
    // sling game is left (for the level screen); a scrolling selection bar
    // stops scrolling; anything else stays as it is.
    void appDeactivate(Event& event);

private:
    void replaceViews();

    int mScreenShotCounter = 1; // number of the next debug screenshot
};
