#pragma once

#include "platform/SharedObject.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "shell/ITopicButtonGrid.h"
#include "views/BitmapButton.h"
#include "views/SelectionView.h"

#include "ScreensFixture.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Puts back, at the end of a test, every setting of a multi-application
// bundle: the switches, the bar's look and place, the current
// sub-application and progress-object name, and each sub-application's
// configuration, enabled flag and button settings.
class BundleSettingsGuard {
public:
    BundleSettingsGuard()
    {
        for (int n = 1; n <= SelectionView::mMaxNumberOfApps; ++n)
            mApps.push_back({*S::appConfig(n),
                             *S::configSharedObjectName(n),
                             *S::appButtonTitle(n),
                             {*S::appButtonFontSize(n), *S::appButtonFontLeading(n), *S::appButtonTitleXAdjustment(n),
                              *S::appButtonTitleYAdjustment(n)},
                             S::appEnabled(n)});
    }
    ~BundleSettingsGuard()
    {
        for (int n = 1; n <= SelectionView::mMaxNumberOfApps; ++n) {
            const App& a = mApps[static_cast<std::size_t>(n - 1)];
            *S::appConfig(n) = a.config;
            *S::configSharedObjectName(n) = a.objectName;
            *S::appButtonTitle(n) = a.title;
            *S::appButtonFontSize(n) = a.numbers[0];
            *S::appButtonFontLeading(n) = a.numbers[1];
            *S::appButtonTitleXAdjustment(n) = a.numbers[2];
            *S::appButtonTitleYAdjustment(n) = a.numbers[3];
        }
        bool* enabled[] = {&S::APP2_ENABLED,  &S::APP3_ENABLED,  &S::APP4_ENABLED,  &S::APP5_ENABLED,
                           &S::APP6_ENABLED,  &S::APP7_ENABLED,  &S::APP8_ENABLED,  &S::APP9_ENABLED,
                           &S::APP10_ENABLED, &S::APP11_ENABLED, &S::APP12_ENABLED, &S::APP13_ENABLED,
                           &S::APP14_ENABLED, &S::APP15_ENABLED, &S::APP16_ENABLED, &S::APP17_ENABLED,
                           &S::APP18_ENABLED, &S::APP19_ENABLED, &S::APP20_ENABLED, &S::APP21_ENABLED};
        for (int n = 2; n <= SelectionView::mMaxNumberOfApps; ++n)
            *enabled[n - 2] = mApps[static_cast<std::size_t>(n - 1)].enabled;
        S::MULTI_APP_BUNDLE = mBools[0];
        S::ENABLE_MULTI_APP_BUNDLE_SCROLLING = mBools[1];
        S::MULTI_APP_BUTTON_ROUNDED_CORNERS = mBools[2];
        S::MULTI_APP_CURRENT_APP = mInts[0];
        S::MULTI_APP_BUTTON_POSITION = mInts[1];
        S::MULTI_APP_BUTTON_SHAPE = mInts[2];
        S::MULTI_APP_BUTTON_MARGIN = mNumbers[0];
        S::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE = mNumbers[1];
        S::MULTI_APP_BUTTON_RADIUS = mNumbers[2];
        S::MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET = mNumbers[3];
        S::SHARED_OBJECT_NAME = mObjectName;
    }

private:
    using S = AppSettings;
    struct App {
        std::shared_ptr<IAppConfig> config;
        std::string objectName, title;
        std::array<double, 4> numbers;
        bool enabled;
    };
    std::vector<App> mApps;
    bool mBools[3] = {S::MULTI_APP_BUNDLE, S::ENABLE_MULTI_APP_BUNDLE_SCROLLING, S::MULTI_APP_BUTTON_ROUNDED_CORNERS};
    int mInts[3] = {S::MULTI_APP_CURRENT_APP, S::MULTI_APP_BUTTON_POSITION, S::MULTI_APP_BUTTON_SHAPE};
    double mNumbers[4] = {S::MULTI_APP_BUTTON_MARGIN, S::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE,
                          S::MULTI_APP_BUTTON_RADIUS, S::MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET};
    std::string mObjectName = S::SHARED_OBJECT_NAME;
};

// A sub-application of its own: this product's play modes and topic
// handlers, but its own topics (title and Trainer suffix each).
class TopicsConfig : public AppConfig {
public:
    explicit TopicsConfig(std::vector<std::pair<std::string, int>> topics) : mTopics(std::move(topics)) {}
    void addBundleButtons(ITopicButtonGrid& view) override
    {
        view.setButtonHeight(120);
        view.setMainButtonWidth(450);
        for (const auto& [title, suffix] : mTopics)
            view.addDialogButtonNextLine(title, suffix, suffix + 1, suffix + 2, suffix + 3);
    }

private:
    std::vector<std::pair<std::string, int>> mTopics;
};

// This product's application object as the hub of a bundle of three
// sub-applications: 1 is this product (six topics), 2 has three topics of
// its own, 3 two; each keeps its progress in its own progress object.
// build() makes the selection screen as the start-up does; restart() starts
// the program again on the same data directory.
class BundleFixture : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        AppSettings::enableMultiAppBundle("Plus", 35, -20, 0, withScrolling());
        AppSettings::enableAdditionalApp(2, "Times", 35, -20, 0);
        AppSettings::enableAdditionalApp(3, "Halves", 35, -20, 0);
        AppSettings::mAppConfig1 = config;
        AppSettings::mAppConfig2 = std::make_shared<TopicsConfig>(
            std::vector<std::pair<std::string, int>>{{"2 x 3 = ?", 1}, {"6 : 3 = ?", 5}, {"2 x ? = 6", 9}});
        AppSettings::mAppConfig3 =
            std::make_shared<TopicsConfig>(std::vector<std::pair<std::string, int>>{{"1/2 + 1/2", 1}, {"1/4", 5}});
    }
    void TearDown() override
    {
        app->mViewPorts.selection = nullptr;
        if (selection)
            app->removeChild(selection);
        selection.reset();
        ScreensFixture::TearDown();
    }

    virtual bool withScrolling() const { return false; }

    // A selection screen on the application object, switched to the stored
    // sub-application and shown, as the start-up leaves it.
    void build()
    {
        if (selection)
            app->removeChild(selection);
        selection = std::make_shared<SelectionView>(app.get());
        app->addChild(selection);
        app->mViewPorts.selection = selection.get();
        selection->switchToApp(app->mGameEngine->getSelectedApp());
        selection->activate();
    }

    // The program ends and starts again: a new application object and
    // progress store read what the last run left on disk; the settings are
    // those a new process starts with.
    void restart()
    {
        app->removeChild(selection);
        app->mViewPorts.selection = nullptr;
        selection.reset();
        runtime.stage().removeChild(app);
        app.reset();
        SharedObject::closeAll();
        AppSettings::MULTI_APP_CURRENT_APP = 1;
        AppSettings::SHARED_OBJECT_NAME = "appData";
        AppSettings::mCurrentAppConfig = config;
        app = std::make_shared<Main>();
        AppSettings::mApp = app.get();
        app->mGameEngine = std::make_shared<GameEngine>(app.get());
        app->mSoundManager = std::make_shared<SoundManager>();
        levelScreen.app = app.get();
        app->mViewPorts.levelScreen = &levelScreen;
        runtime.stage().addChild(app);
        build();
    }

    BitmapButton& appButton(int n) const { return *selection->mAppBundleButton[static_cast<std::size_t>(n)]; }
    // The numbers of the application buttons in their active look.
    std::vector<int> activeApps() const
    {
        std::vector<int> active;
        for (int n = 1; n <= SelectionView::mMaxNumberOfApps; ++n)
            if (const auto& b = selection->mAppBundleButton[static_cast<std::size_t>(n)]; b && b->isActive())
                active.push_back(n);
        return active;
    }
    // The titles of the topic buttons, in their order.
    std::vector<std::string> topicTitles() const
    {
        std::vector<std::string> titles;
        for (int n = 1; n <= selection->mNumberOfButtons; ++n) {
            auto face = std::dynamic_pointer_cast<Sprite>(selection->mBtn[static_cast<std::size_t>(n)]->upState());
            for (const auto& child : face->children())
                if (auto title = std::dynamic_pointer_cast<TextField>(child)) {
                    titles.push_back(title->text());
                    break;
                }
        }
        return titles;
    }

    BundleSettingsGuard bundleGuard;
    std::shared_ptr<SelectionView> selection;
};
