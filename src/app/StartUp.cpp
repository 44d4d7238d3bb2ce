#include "app/StartUp.h"

#include "app/NoticeScreen.h"
#include "media/AssetFactory.h"
#include "media/SoundManager.h"
#include "minigames/DragAndDropTaskView.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/DataDirectory.h"
#include "platform/DebugScreenshots.h"
#include "platform/Event.h"
#include "platform/KeyboardEvent.h"
#include "platform/Logger.h"
#include "platform/Matrix.h"
#include "platform/NativeApplication.h"
#include "platform/PixelMaker.h"
#include "platform/Rectangle.h"
#include "platform/Runtime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "platform/WorkerDomain.h"
#include "shell/AppConfig.h"
#include "shell/AppSettings.h"
#include "shell/GameEngine.h"
#include "shell/GameManagerLoader.h"
#include "shell/Main.h"
#include "shell/TintedImage.h"
#include "views/GameView.h"
#include "views/InfoView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <array>
#include <string>

namespace {

// The background layers start 300 design units left of and 100 above the
// design area, so that they also fill the borders a screen of another
// aspect ratio leaves around it.
constexpr double BG_X = -300;
constexpr double BG_Y = -100;
constexpr double BG_BOTTOM_Y = 780;

const TintedImage kBgBottom{AssetFactory::ImgBgBottom, AppSettings::DESIGN_BUTTON_COLOR, "button"};

void place(Main& app, const std::shared_ptr<Bitmap>& layer, double y, bool shown)
{
    layer->setSmoothing(true);
    layer->setX(BG_X);
    layer->setY(y);
    layer->setVisible(shown);
    app.addChild(layer);
}

bool isOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c)
            return true;
    return false;
}

} // namespace

int StartUp::mathLocalizationFor(const std::string& language)
{
    return isOneOf(language, {"de", "ru"}) ? AppSettings::LOCALIZATION_EU : AppSettings::LOCALIZATION_US;
}

int StartUp::decimalLocalizationFor(const std::string& language)
{
    return isOneOf(language, {"de", "ru", "cs", "es", "fr", "it", "nl", "pl", "pt", "tr", "sv", "da", "nb"})
               ? AppSettings::DECIMAL_LOCALIZATION_COMMA
               : AppSettings::DECIMAL_LOCALIZATION_DOT;
}

StartUp::StartUp(Runtime& runtime, PlayModeFactory playModes)
    : mRuntime(runtime), mPixelMaker(std::make_unique<PixelMaker>()), mApp(std::make_shared<Main>())
{
    // Everything made from here on reaches the application object there.
    AppSettings::mApp = mApp.get();
    // The store is first saved during the start-up, before any notice can
    // show above the game.
    SharedObject::setWriteFailureListener([this](const std::string&, const std::string&) {
        mSaveFailed = true;
        if (mStarted)
            tellNotSaved();
    });
    configure();
    setUpStage();
    applyLanguage();
    if (!AppSettings::PROMO_IMAGE_MODE)
        mRuntime.application().addEventListener(Event::DEACTIVATE, mApp.get(), &Main::appDeactivate);
    mApp->mGameEngine = std::make_shared<GameEngine>(mApp.get());
    mApp->mSoundManager = std::make_shared<SoundManager>();
    buildBackgrounds();
    createViews(std::move(playModes));
    mApp->mMainView->addStats();
    mRuntime.stage().addChild(mApp);
    mApp->setScalingAndPosition();
    showFirstScreen();
    bringUpWorker();
    checkDataFolder();
    mStarted = true;
    if (AppSettings::ENABLE_SCREEN_SHOTS) {
        mRuntime.application().addEventListener(KeyboardEvent::KEY_DOWN, this, &StartUp::saveFrame);
        mScreenshotKey = true;
    }
}

// Worker threads first (the pixel maker; the recognizer, whose replies post
// to the runtime), then the task generators (their renderers draw into the
// game view), then the screens.
StartUp::~StartUp()
{
    mPixelMaker.reset();
    SharedObject::setWriteFailureListener({});
    stopWaitingForLevelEnd();
    mNotSavedNotice.reset();
    WorkerDomain::current().shutdown();
    SharedObject::retryFailedWrites();
    if (mScreenshotKey)
        mRuntime.application().removeEventListener(KeyboardEvent::KEY_DOWN, this, &StartUp::saveFrame);
    mRuntime.application().removeEventListener(Event::DEACTIVATE, mApp.get(), &Main::appDeactivate);
    mRuntime.stage().removeEventListener(Event::RESIZE, mApp.get(), &Main::onStageResize);
    GameManagerLoader::resetForTesting();
    if (mApp->parent())
        mRuntime.stage().removeChild(mApp);
    mApp->removeChildren();
    if (AppSettings::mApp == mApp.get())
        AppSettings::mApp = nullptr;
    AppSettings::mCurrentAppConfig = nullptr;
    AppSettings::mAppConfig1 = nullptr;
}

// The configuration's constructor writes this product's settings; config()
// then adds what depends on the run (debug aids, topic mode).
void StartUp::configure()
{
    mConfig = std::make_shared<AppConfig>();
    AppSettings::mCurrentAppConfig = mConfig;
    AppSettings::mAppConfig1 = mConfig;
    mConfig->config();
}

void StartUp::setUpStage()
{
    Stage& stage = mRuntime.stage();
    stage.setColor(AppSettings::PROMO_IMAGE_MODE ? AppSettings::PROMO_IMAGE_BG_COLOR
                                                 : AppSettings::DESIGN_MAIN_BG_COLOR);
    mApp->mCurrentView = AppSettings::BUNDLE_MODE ? Main::VIEW_SELECTION : Main::VIEW_MAIN;
    // The game scales its own content to the stage (Main::fitToScreen).
    stage.setScaleMode("noScale");
    stage.setAlign("TL");
    stage.addEventListener(Event::RESIZE, mApp.get(), &Main::onStageResize);
    stage.setFrameRate(60);
}

// The language's defaults; the progress store replaces them with the
// child's stored choices when it loads.
void StartUp::applyLanguage()
{
    const std::string language = Capabilities::language();
    mApp->mMathLocalization = mathLocalizationFor(language);
    mApp->mDecimalLocalization = decimalLocalizationFor(language);
}

// Bottom to top: plain colour, custom image, sky, bottom strip. Only the
// custom layer (or, without it, the plain colour) shows until a level runs.
void StartUp::buildBackgrounds()
{
    using S = AppSettings;
    auto colour = std::make_shared<BitmapData>(static_cast<int>(S::DESIGN_BG_IMAGE_WIDTH),
                                               static_cast<int>(S::DESIGN_BG_IMAGE_HEIGHT), false,
                                               0xFF000000u | S::DESIGN_MAIN_BG_COLOR);
    mApp->mImgBgColor = std::make_shared<Bitmap>(colour, "auto", true);
    const bool custom = S::DESIGN_USE_CUTOM_BITMAP_BACKGROUND && S::DESIGN_CUSTOM_BITMAP_BACKGROUND;
    if (S::DESIGN_USE_CUTOM_BITMAP_BACKGROUND && !custom)
        Logger::warning("the custom background is switched on without an image; the plain colour shows");
    place(*mApp, mApp->mImgBgColor, BG_Y, !custom);
    if (custom) {
        mApp->mImgBgCustom = S::DESIGN_CUSTOM_BITMAP_BACKGROUND;
        place(*mApp, mApp->mImgBgCustom, BG_Y, true);
    }

    mApp->mImgBgSky = S::PROMO_IMAGE_MODE ? AssetFactory::ImgBgPromo.make() : AssetFactory::ImgBg.make();
    const auto& sky = mApp->mImgBgSky->bitmapData();
    if (!S::PROMO_IMAGE_MODE && S::DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG && S::DEISGN_SKY_BG_COLOR_TRANSFORM && sky)
        sky->colorTransform(Rectangle(0, 0, sky->width(), sky->height()), *S::DEISGN_SKY_BG_COLOR_TRANSFORM);
    place(*mApp, mApp->mImgBgSky, BG_Y, false);

    mApp->mImgBgBottom = kBgBottom.make();
    place(*mApp, mApp->mImgBgBottom, BG_BOTTOM_Y, false);
}

// Each screen hides itself while it is built; the first one shows when it
// is activated.
void StartUp::createViews(PlayModeFactory playModes)
{
    Main& app = *mApp;
    if (AppSettings::BUNDLE_MODE) {
        app.mSelectionView = std::make_shared<SelectionView>(&app);
        app.mViewPorts.selection = app.mSelectionView.get();
        app.addChild(app.mSelectionView);
    }
    app.mMainView = std::make_shared<MainView>(&app);
    app.mViewPorts.levelScreen = app.mMainView.get();
    app.addChild(app.mMainView);
    app.mInfoView = std::make_shared<InfoView>(&app);
    app.mViewPorts.info = app.mInfoView.get();
    app.addChild(app.mInfoView);
    app.mGameView = std::make_shared<GameView>(&app, std::move(playModes));
    app.mViewPorts.game = app.mGameView.get();
    app.addChild(app.mGameView);
    if (AppSettings::ENABLE_DRAG_N_DROP_MODE) {
        app.mDragAndDropView = std::make_shared<DragAndDropTaskView>(&app);
        app.mViewPorts.dragAndDrop = app.mDragAndDropView.get();
        app.addChild(app.mDragAndDropView);
    }
}

void StartUp::showFirstScreen()
{
    if (AppSettings::BUNDLE_MODE) {
        if (AppSettings::MULTI_APP_BUNDLE)
            mApp->mSelectionView->switchToApp(mApp->mGameEngine->getSelectedApp());
        mApp->mSelectionView->activate();
    } else {
        mApp->mMainView->activate();
    }
}

// From the package file, the program arrives after the first screen is up
// (the next turn of the main thread); from the embedded bytes at once.
void StartUp::bringUpWorker()
{
    if (!AppSettings::IS_IOS) {
        AppSettings::loadVC();
        if (mApp->mVCWorker)
            mApp->mGameView->setupWorker();
        return;
    }
    mWorkerRequested = true;
    std::weak_ptr<Main> app = mApp;
    mRuntime.postFromAnyThread([this, app] {
        if (app.lock())
            workerLoadComplete();
    });
}

void StartUp::checkDataFolder()
{
    const std::string why = DataDirectory::whyNotWritable();
    if (!why.empty())
        Logger::error("the data folder " + DataDirectory::path().string() + " cannot be written: " + why +
                      "; the game plays on, but nothing it saves now is kept");
    if (!why.empty() || mSaveFailed)
        showNotSavedNotice();
}

// Told once: a child who tapped the notice away is not stopped again.
void StartUp::showNotSavedNotice()
{
    if (mNotSavedNotice)
        return;
    Logger::info("the game says on screen that the stars cannot be saved");
    mNotSavedNotice = std::make_unique<NoticeScreen>(mRuntime, NoticeScreen::NOT_SAVED);
}

// A notice over a running level would hide it while it plays on beneath (the
// carts roll, the bird flies unseen) and take the taps meant for it; so it
// waits for the level's end.
void StartUp::tellNotSaved()
{
    if (mNotSavedNotice)
        return;
    if (levelRuns())
        mApp->addEventListener(Main::LEVEL_RUN_ENDED, this, &StartUp::onLevelRunEnded);
    else
        showNotSavedNotice();
}

bool StartUp::levelRuns() const
{
    const auto& dragAndDrop = mApp->mDragAndDropView;
    return mApp->mGameView->levelRunning() || (dragAndDrop && dragAndDrop->levelRunning());
}

// The end comes from within the screen's stopping, on its way to its panel
// or the level screen: the notice shows on the next turn, over whatever that
// way ends on (or waits again, should a level run once more by then).
void StartUp::onLevelRunEnded(Event&)
{
    stopWaitingForLevelEnd();
    std::weak_ptr<Main> app = mApp;
    mRuntime.postFromAnyThread([this, app] {
        if (app.lock())
            tellNotSaved();
    });
}

void StartUp::stopWaitingForLevelEnd()
{
    mApp->removeEventListener(Main::LEVEL_RUN_ENDED, this, &StartUp::onLevelRunEnded);
}

void StartUp::workerLoadComplete()
{
    // One load per start-up: a failed one is reported, never repeated.
    if (!mWorkerRequested || mApp->mVCWorker)
        return;
    mWorkerRequested = false;
    mApp->mVCWorker = WorkerDomain::current().createWorker(WorkerDomain::RECOGNIZER_PROGRAM, false);
    if (!mApp->mVCWorker) {
        Logger::error("the recognizer's program \"" + WorkerDomain::RECOGNIZER_PROGRAM +
                      "\" could not be loaded; the game plays on without reading handwriting");
        return;
    }
    mApp->mGameView->setupWorker();
}

// The fixed sizes are the shop's screenshot formats for those screens.
void StartUp::screenshotGeometry(int& width, int& height, double& scaleX, double& scaleY) const
{
    struct Format {
        int screenW, screenH, outW, outH;
    };
    static constexpr std::array<Format, 3> formats{
        {{1280, 960, 2732, 2048}, {1422, 800, 2208, 1242}, {1731, 800, 2688, 1242}}};
    const Stage& stage = mRuntime.stage();
    width = stage.fullScreenWidth();
    height = stage.fullScreenHeight();
    scaleX = scaleY = 1;
    for (const Format& f : formats)
        if (width == f.screenW && height == f.screenH) {
            scaleX = static_cast<double>(f.outW) / f.screenW;
            scaleY = static_cast<double>(f.outH) / f.screenH;
            width = f.outW;
            height = f.outH;
            return;
        }
}

void StartUp::saveFrame(KeyboardEvent& event)
{
    if (event.keyCode() != SCREENSHOT_KEY)
        return;
    int width = 0, height = 0;
    double scaleX = 1, scaleY = 1;
    screenshotGeometry(width, height, scaleX, scaleY);
    if (width <= 0 || height <= 0) {
        Logger::warning("no screenshot: the screen has no area");
        return;
    }
    BitmapData bitmap(width, height, true, 0xFFFFFFFF);
    bitmap.draw(mRuntime.stage(), Matrix(scaleX, 0, 0, scaleY, 0, 0), ColorTransform(), std::nullopt, true);
    // A failed write is logged there and keeps the counter.
    DebugScreenshots::save(bitmap, mScreenShotCounter);
}
