#pragma once

#include <set>
#include <string>
#include <vector>

#include "shell/ITopicButtonGrid.h"

class IAppConfig;

// The storage suffixes under which a product configuration's topics keep
// their progress: read from the topic buttons it lays out, all seven play
// modes of each, and 0, the suffix of the plain keys that are used before
// any topic is chosen. The progress store keeps the keys of these suffixes
// and of no others.
class TopicStorageSuffixes : private ITopicButtonGrid {
public:
    // In ascending order, each once; only 0 without a configuration.
    static std::vector<int> of(IAppConfig* config);

private:
    TopicStorageSuffixes() = default;

    void setButtonVSpace(double) override {}
    void setButtonHSpace(double) override {}
    void setButtonHeight(double) override {}
    void setMainButtonWidth(double) override {}
    void setTitleFontSize(double) override {}
    void setStarCountFontSize(double) override {}
    void addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix, int gravitySuffix,
                                 int trickShotSuffix, double titleXAdjustment) override;
    void addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix, int gravitySuffix,
                              int trickShotSuffix, double titleXAdjustment) override;
    void addTopic(int trainerSuffix, int fendrixSuffix, int gravitySuffix, int trickShotSuffix);

    std::set<int> mSuffixes{0};
};
