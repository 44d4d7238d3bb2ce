#pragma once

#include "media/ExtraMedia.h"
#include "shell/IAppConfig.h"
#include "shell/RangeAndTypeButtonRenderer.h"

// This product's configuration: addition and subtraction up to 6 or up to 10
// with the missing number in the result, the right operand or the left
// operand (game type 43, six topics), played in Trainer, Fendrix and
// MathAttack, in a green and cream design with its own menu background.
//
// The constructor writes the product's values over the template's defaults;
// config() switches on topic mode (and the debug aids when asked for);
// addBundleButtons() lays out the six topics; each topic handler sets up the
// option bar, game type and task mode of its topic, which also installs the
// task generator. The option bar and the captions come from the base class.
class AppConfig : public RangeAndTypeButtonRenderer, public IAppConfig {
public:
    // The menu background of this product (image "custom_bg").
    static constexpr ImageClass CustomBackground = ExtraMedia::CustomBackground;

    AppConfig();

    void config() override;
    void addBundleButtons(ITopicButtonGrid& view) override;

    void onBundleBtn1Click() override; // "1 + 2 = ?": addition, the result asked (215)
    void onBundleBtn2Click() override; // "3 - 2 = ?": subtraction, the result asked (218)
    void onBundleBtn3Click() override; // "1 + ? = 3": addition, the right operand asked (216)
    void onBundleBtn4Click() override; // "3 - ? = 1": subtraction, the right operand asked (219)
    void onBundleBtn5Click() override; // "? + 2 = 3": addition, the left operand asked (217)
    void onBundleBtn6Click() override; // "? - 2 = 1": subtraction, the left operand asked (220)
    // Topics this product does not have: no effect.
    void onBundleBtn7Click() override {}
    void onBundleBtn8Click() override {}
    void onBundleBtn9Click() override {}
    void onBundleBtn10Click() override {}
    void onBundleBtn11Click() override {}
    void onBundleBtn12Click() override {}
    void onBundleBtn13Click() override {}
    void onBundleBtn14Click() override {}
    void onBundleBtn15Click() override {}
    void onBundleBtn16Click() override {}
    void onBundleBtn17Click() override {}
    void onBundleBtn18Click() override {}
    void onBundleBtn19Click() override {}
    void onBundleBtn20Click() override {}

    // The template's default captions, unchanged.
    void renderRangeButtonText(Sprite& sprite, int range) override;
    void renderTypeButtonText(Sprite& sprite, int type) override;
};
