#pragma once

class ITopicButtonGrid;
class Sprite;

// The product configuration as the rest of the program sees it, through
// AppSettings::mCurrentAppConfig. Called in this order over a run: config()
// once at start-up (before any view exists); addBundleButtons() by the
// selection screen's constructor, with the screen as the grid to fill; one
// topic handler per topic the child starts; the two caption routines
// whenever the option bar renders a button whose caption is not a plain
// title.
class IAppConfig {
public:
    virtual ~IAppConfig() = default;

    virtual void config() = 0;
    virtual void addBundleButtons(ITopicButtonGrid& view) = 0;

    virtual void onBundleBtn1Click() = 0;
    virtual void onBundleBtn2Click() = 0;
    virtual void onBundleBtn3Click() = 0;
    virtual void onBundleBtn4Click() = 0;
    virtual void onBundleBtn5Click() = 0;
    virtual void onBundleBtn6Click() = 0;
    virtual void onBundleBtn7Click() = 0;
    virtual void onBundleBtn8Click() = 0;
    virtual void onBundleBtn9Click() = 0;
    virtual void onBundleBtn10Click() = 0;
    virtual void onBundleBtn11Click() = 0;
    virtual void onBundleBtn12Click() = 0;
    virtual void onBundleBtn13Click() = 0;
    virtual void onBundleBtn14Click() = 0;
    virtual void onBundleBtn15Click() = 0;
    virtual void onBundleBtn16Click() = 0;
    virtual void onBundleBtn17Click() = 0;
    virtual void onBundleBtn18Click() = 0;
    virtual void onBundleBtn19Click() = 0;
    virtual void onBundleBtn20Click() = 0;

    virtual void renderRangeButtonText(Sprite& sprite, int range) = 0;
    virtual void renderTypeButtonText(Sprite& sprite, int type) = 0;

    // Runs the handler of topic `topicNumber` (1..20); any other number runs
    // none. This is how the play-mode dialog starts the topic it was opened for.
    void onBundleBtnClick(int topicNumber);
};
