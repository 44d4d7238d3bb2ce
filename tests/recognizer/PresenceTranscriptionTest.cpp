// Transcription checks of the long presence tables: the number of sets each
// digit test allows, by size, and that the test itself decides by exactly
// its table when every present bay list holds one harmlessly placed record.
#include "FeatureFixture.h"

#include "recognizer/DigitTestEight.h"
#include "recognizer/DigitTestSix.h"
#include "recognizer/DigitTestZero.h"

#include <gtest/gtest.h>

#include <array>

using enum Feature;

namespace {

std::array<int, 9> countsBySize(const PresenceTable& t)
{
    std::array<int, 9> n{};
    for (int size = 0; size <= 8; ++size)
        n[size] = t.countOfSize(size);
    return n;
}

} // namespace

TEST(PresenceTable, BuildsFromSizesListsAndSupersets)
{
    EXPECT_EQ(PresenceTable::all().count(), 256);
    EXPECT_EQ(PresenceTable::upToSize(2).count(), 37);
    EXPECT_EQ(bays(), 0);
    EXPECT_EQ(bays(L, LB), 0x81);
    const PresenceTable t = PresenceTable::upToSize(1).without({bays(T)}).with({bays(L, R), bays(L, R)});
    EXPECT_EQ(t.count(), 9);
    EXPECT_FALSE(t.contains(bays(T)));
    EXPECT_TRUE(t.contains(bays(L, R)));
    EXPECT_EQ(PresenceTable::all().withoutSupersetsOf(bays(T, B)).count(), 192);
}

TEST(PresenceTranscription, ZeroAllows150SetsOfUpToFiveLists)
{
    const PresenceTable& t = DigitTestZero::kAllowedPresence;
    EXPECT_EQ(t.count(), 150);
    EXPECT_EQ(countsBySize(t), (std::array<int, 9>{1, 8, 28, 46, 47, 20, 0, 0, 0}));
}

TEST(PresenceTranscription, SixAllows94SetsNoneEmptyOrFull)
{
    const PresenceTable& t = DigitTestSix::kAllowedPresence;
    EXPECT_EQ(t.count(), 94);
    EXPECT_EQ(countsBySize(t), (std::array<int, 9>{0, 1, 3, 15, 29, 28, 15, 3, 0}));
}

TEST(PresenceTranscription, EightRefuses38SetsBesidesThoseWithTopAndBottom)
{
    const PresenceTable& t = DigitTestEight::kAllowedPresence;
    const PresenceTable noTopAndBottom = PresenceTable::all().withoutSupersetsOf(bays(T, B));
    EXPECT_EQ(t.count(), 154);
    int refused = 0;
    std::array<int, 9> refusedBySize{};
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        if (t.contains(s)) {
            EXPECT_TRUE(noTopAndBottom.contains(s)) << "a set with T and B allowed: " << p;
        } else if (noTopAndBottom.contains(s)) {
            ++refused;
            ++refusedBySize[presenceSize(s)];
        }
    }
    EXPECT_EQ(refused, 38);
    EXPECT_EQ(refusedBySize, (std::array<int, 9>{1, 2, 12, 14, 7, 2, 0, 0, 0}));
}

// The test for 0 with one centred loop, ink in both bands and one record in
// each present bay list, placed within its list's window but outside the
// inner window and the middle windows: only the presence rule can refuse.
TEST(PresenceTranscription, TestForZeroAcceptsExactlyTheAllowedSets)
{
    int accepted = 0;
    for (unsigned p = 0; p < 256; ++p) {
        FeatureFixture f;
        const TrapRecord places[kBayListCount] = {
            f.at(0.02, 0.5),  f.at(0.97, 0.5),  f.at(0.5, 0.02), f.at(0.5, 0.97),
            f.at(0.045, 0.5), f.at(0.952, 0.5), f.at(0.5, 0.04), f.at(0.5, 0.96),
        };
        f.add(O, f.span(0.1, 0.9, 0.05, 0.95)).bandInk().presence(static_cast<PresenceSet>(p), places);
        const bool ok = f.vecl().rj(1, 1, false);
        EXPECT_EQ(ok, DigitTestZero::kAllowedPresence.contains(static_cast<PresenceSet>(p))) << "set " << p;
        accepted += ok;
    }
    EXPECT_EQ(accepted, 150);
}

// The tests for 6 and 8 have rules of their own after the presence rule, so
// each must answer, for every set, as its rules alone do (skipFalsePositive
// true) when its table allows the set, and false when it does not.
TEST(PresenceTranscription, TestForSixRefusesExactlyTheSetsOutsideItsTable)
{
    int acceptedByRules = 0;
    for (unsigned p = 0; p < 256; ++p) {
        FeatureFixture f;
        const TrapRecord places[kBayListCount] = {
            f.at(0.1, 0.5), f.at(0.4, 0.3), f.at(0.3, 0.5), f.at(0.2, 0.8),
            f.at(0.3, 0.3), f.at(0.4, 0.6), f.at(0.5, 0.5), f.at(0.2, 0.7),
        };
        f.add(O, f.span(0.2, 0.8, 0.45, 0.95, 0.5, 0.7)).presence(static_cast<PresenceSet>(p), places);
        const bool byRules = f.vecl().rd(1, 1, true);
        const bool allowed = DigitTestSix::kAllowedPresence.contains(static_cast<PresenceSet>(p));
        EXPECT_EQ(f.vecl().rd(1, 1, false), allowed && byRules) << "set " << p;
        acceptedByRules += byRules;
    }
    EXPECT_GT(acceptedByRules, 20); // the check above is not vacuous
}

TEST(PresenceTranscription, TestForEightRefusesExactlyTheSetsOutsideItsTable)
{
    int acceptedByRules = 0;
    for (unsigned p = 0; p < 256; ++p) {
        FeatureFixture f;
        const TrapRecord places[kBayListCount] = {
            f.at(0.1, 0.5), f.at(0.9, 0.5), f.at(0.5, 0.1), f.at(0.5, 0.9),
            f.at(0.2, 0.4), f.at(0.8, 0.6), f.at(0.8, 0.4), f.at(0.2, 0.6),
        };
        f.add(O, f.span(0.2, 0.8, 0.1, 0.4)).add(O, f.span(0.2, 0.8, 0.6, 0.9));
        f.presence(static_cast<PresenceSet>(p), places);
        const bool byRules = f.vecl().rb(1, 1, true);
        const bool allowed = DigitTestEight::kAllowedPresence.contains(static_cast<PresenceSet>(p));
        EXPECT_EQ(f.vecl().rb(1, 1, false), allowed && byRules) << "set " << p;
        acceptedByRules += byRules;
    }
    EXPECT_GT(acceptedByRules, 20);
}
