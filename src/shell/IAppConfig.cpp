/*
 * Dispatches a 1-based topic number to the matching onBundleBtnNClick handler through a fixed
 * table of member-function pointers.
 */
#include "shell/IAppConfig.h"

#include <array>

void IAppConfig::onBundleBtnClick(int topicNumber)
{
    using Handler = void (IAppConfig::*)();
    // Index i holds the handler for topic i + 1. Calls through these pointers still dispatch
    // virtually, so the derived class's override runs.
    static constexpr std::array<Handler, 20> handlers{
        &IAppConfig::onBundleBtn1Click,  &IAppConfig::onBundleBtn2Click,  &IAppConfig::onBundleBtn3Click,
        &IAppConfig::onBundleBtn4Click,  &IAppConfig::onBundleBtn5Click,  &IAppConfig::onBundleBtn6Click,
        &IAppConfig::onBundleBtn7Click,  &IAppConfig::onBundleBtn8Click,  &IAppConfig::onBundleBtn9Click,
        &IAppConfig::onBundleBtn10Click, &IAppConfig::onBundleBtn11Click, &IAppConfig::onBundleBtn12Click,
        &IAppConfig::onBundleBtn13Click, &IAppConfig::onBundleBtn14Click, &IAppConfig::onBundleBtn15Click,
        &IAppConfig::onBundleBtn16Click, &IAppConfig::onBundleBtn17Click, &IAppConfig::onBundleBtn18Click,
        &IAppConfig::onBundleBtn19Click, &IAppConfig::onBundleBtn20Click,
    };
    // Topic 3 calls handlers[2], which is onBundleBtn3Click. Numbers such as 0, negative values or
    // 21 call nothing.
    if (topicNumber >= 1 && topicNumber <= static_cast<int>(handlers.size()))
        (this->*handlers[static_cast<std::size_t>(topicNumber - 1)])();
}
