/*
 * Checks that IAppConfig::onBundleBtnClick sends a topic number only to its own numbered bundle
 * handler. RecordingConfig overrides all twenty handlers to record their number and leaves every
 * other override empty, so the handled vector shows exactly which handlers ran and in what order.
 */
#include "shell/IAppConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Implements every override IAppConfig requires. Only the bundle-button handlers leave a trace.
class RecordingConfig : public IAppConfig {
public:
    // One entry per handler call, in call order, each holding the number in the handler's name.
    std::vector<int> handled;

    // These overrides are empty so that nothing besides the dispatch can touch the handled vector.
    void config() override {}
    void addBundleButtons(ITopicButtonGrid&) override {}
    void onBundleBtn1Click() override { handled.push_back(1); }
    void onBundleBtn2Click() override { handled.push_back(2); }
    void onBundleBtn3Click() override { handled.push_back(3); }
    void onBundleBtn4Click() override { handled.push_back(4); }
    void onBundleBtn5Click() override { handled.push_back(5); }
    void onBundleBtn6Click() override { handled.push_back(6); }
    void onBundleBtn7Click() override { handled.push_back(7); }
    void onBundleBtn8Click() override { handled.push_back(8); }
    void onBundleBtn9Click() override { handled.push_back(9); }
    void onBundleBtn10Click() override { handled.push_back(10); }
    void onBundleBtn11Click() override { handled.push_back(11); }
    void onBundleBtn12Click() override { handled.push_back(12); }
    void onBundleBtn13Click() override { handled.push_back(13); }
    void onBundleBtn14Click() override { handled.push_back(14); }
    void onBundleBtn15Click() override { handled.push_back(15); }
    void onBundleBtn16Click() override { handled.push_back(16); }
    void onBundleBtn17Click() override { handled.push_back(17); }
    void onBundleBtn18Click() override { handled.push_back(18); }
    void onBundleBtn19Click() override { handled.push_back(19); }
    void onBundleBtn20Click() override { handled.push_back(20); }
    void renderRangeButtonText(Sprite&, int) override {}
    void renderTypeButtonText(Sprite&, int) override {}
};

} // namespace

TEST(IAppConfig, TopicNumberChoosesItsOwnHandlerOnly)
{
    RecordingConfig config;
    // Topics 0, 21 and -3 lie outside 1 to 20 and must reach no handler. They must not fall
    // through to a neighbouring handler either, so exactly {1, 7, 20} is expected.
    for (int topic : {0, 1, 7, 20, 21, -3})
        config.onBundleBtnClick(topic);
    EXPECT_EQ(config.handled, (std::vector<int>{1, 7, 20}));
}
