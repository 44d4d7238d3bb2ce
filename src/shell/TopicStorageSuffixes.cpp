/*
 * Collects storage suffixes by posing as a topic button grid: of() hands a private instance to the
 * configuration's addBundleButtons, whose layout setters do nothing and whose two button adders
 * pass their suffixes through addTopic into the set.
 */
#include "shell/TopicStorageSuffixes.h"

#include "shell/IAppConfig.h"
#include "views/StorageSuffixRow.h"

std::vector<int> TopicStorageSuffixes::of(IAppConfig* config)
{
    TopicStorageSuffixes grid;
    if (config)
        config->addBundleButtons(grid);
    // The set already sorts and drops repeats, so copying it out is enough for the promised order.
    return {grid.mSuffixes.begin(), grid.mSuffixes.end()};
}

void TopicStorageSuffixes::addDialogButtonNextLine(const std::string&, int trainerSuffix, int fendrixSuffix,
                                                   int gravitySuffix, int trickShotSuffix, double)
{
    addTopic(trainerSuffix, fendrixSuffix, gravitySuffix, trickShotSuffix);
}

void TopicStorageSuffixes::addDialogButtonRight(const std::string&, int trainerSuffix, int fendrixSuffix,
                                                int gravitySuffix, int trickShotSuffix, double)
{
    addTopic(trainerSuffix, fendrixSuffix, gravitySuffix, trickShotSuffix);
}

// The same row the selection screen keeps for the button, so that every
// play mode it can start has its keys kept.
void TopicStorageSuffixes::addTopic(int trainerSuffix, int fendrixSuffix, int gravitySuffix, int trickShotSuffix)
{
    for (int suffix : makeStorageSuffixRow(trainerSuffix, fendrixSuffix, gravitySuffix, trickShotSuffix))
        mSuffixes.insert(suffix);
}
