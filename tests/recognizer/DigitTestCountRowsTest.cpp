// Transcription checks of the count rows and presence tables of the tests
// for 9, 7, 1, 2, 3, 5 and 4: the rows are enumerated over every gate-passing set
// of bay counts and the resulting presence patterns compared with the figures
// that stand beside each rule table. A wrong or missing row in a long table
// shows up here as a changed count.
#include "CountPatterns.h"

#include "recognizer/DigitTestFive.h"
#include "recognizer/DigitTestFour.h"
#include "recognizer/DigitTestNine.h"
#include "recognizer/DigitTestOne.h"
#include "recognizer/DigitTestSeven.h"
#include "recognizer/DigitTestThree.h"
#include "recognizer/DigitTestTwo.h"

#include <gtest/gtest.h>

#include <algorithm>

using countpatterns::countBoth;
using countpatterns::onlyIn;
using countpatterns::passable;
using enum Feature;

TEST(DigitTestCountRows, NineReachesRule31With160SetsAndRefuses11)
{
    const PresenceTable reach = passable(&DigitTestNine::rejectedByCounts);
    // Those that contain LB, and those that contain both L and LT.
    EXPECT_EQ(reach.count(), 160);
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        const bool expected = (s & bays(LB)) || ((s & bays(L, LT)) == bays(L, LT));
        EXPECT_EQ(reach.contains(s), expected) << countpatterns::digits(s);
    }
    EXPECT_EQ(DigitTestNine::kRefusedPresence.count(), 11);
    EXPECT_EQ(countBoth(reach, DigitTestNine::kRefusedPresence), 11);
    EXPECT_TRUE(DigitTestNine::kRefusedPresence.contains(bays(L, B, LT, RB, RT)));
    EXPECT_FALSE(DigitTestNine::kRefusedPresence.contains(bays(L, B, LT, RB, RT, LB)));
    EXPECT_FALSE(DigitTestNine::kRefusedPresence.contains(bays(LB)));
}

TEST(DigitTestCountRows, SevenRefuses26Of128SetsWithLB)
{
    const PresenceTable reach = passable(&DigitTestSeven::rejectedByCounts);
    int withLB = 0, refused = 0, passed = 0;
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        if (!reach.contains(s))
            continue;
        if (s & bays(LB))
            ++withLB;
        if (DigitTestSeven::refusedPresence(s)) {
            if (s & bays(LB))
                ++refused;
        } else {
            ++passed;
        }
    }
    EXPECT_EQ(withLB, 128); // every set with LB passes rows 1 to 16
    EXPECT_EQ(refused, 26);
    EXPECT_EQ(passed, 102); // and no set without LB gets through rule 17
    EXPECT_EQ(DigitTestSeven::kRefusedPresence.count(), 26);
    EXPECT_FALSE(DigitTestSeven::refusedPresence(bays(LB)));
    EXPECT_TRUE(DigitTestSeven::refusedPresence(bays(L, T, B, LT, RB, LB)));
    EXPECT_TRUE(DigitTestSeven::refusedPresence(bays(L, R, T, B, LT, RB, RT)));
    // Every other set with both L and LB passes.
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        if ((s & bays(L, LB)) == bays(L, LB) && s != bays(L, T, B, LT, RB, LB)) {
            EXPECT_FALSE(DigitTestSeven::refusedPresence(s)) << countpatterns::digits(s);
        }
    }
}

TEST(DigitTestCountRows, OneAllows66Of130Patterns)
{
    const PresenceTable reach = passable(&DigitTestOne::rejectedByCounts);
    EXPECT_EQ(reach.count(), 130);
    EXPECT_EQ(DigitTestOne::kAllowedPresence.count(), 66); // no pattern listed twice
    EXPECT_EQ(countBoth(reach, DigitTestOne::kAllowedPresence), 66)
        << "allowed but unreachable: " << ::testing::PrintToString(onlyIn(DigitTestOne::kAllowedPresence, reach));
    // The only allowed pattern with T is T with RT alone.
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        if ((s & bays(T)) && DigitTestOne::kAllowedPresence.contains(s)) {
            EXPECT_EQ(s, bays(T, RT));
        }
    }
}

TEST(DigitTestCountRows, TwoLeaves20Patterns)
{
    const PresenceTable reach = passable(&DigitTestTwo::rejectedByCounts);
    const PresenceTable listed = PresenceTable::of({
        presencePattern("11111011"), presencePattern("11011011"), presencePattern("11011111"),
        presencePattern("11001011"), presencePattern("11101011"), presencePattern("11001111"),
        presencePattern("11010011"), presencePattern("11000011"), presencePattern("11100011"),
        presencePattern("11110011"), presencePattern("11010111"), presencePattern("11110111"),
        presencePattern("11011001"), presencePattern("11000111"), presencePattern("11101111"),
        presencePattern("11111111"), presencePattern("11111001"), presencePattern("11011101"),
        presencePattern("11100111"), presencePattern("11111101"),
    });
    EXPECT_EQ(listed.count(), 20);
    EXPECT_EQ(reach.count(), 20);
    EXPECT_EQ(onlyIn(reach, listed), std::vector<std::string>{});
    EXPECT_EQ(onlyIn(listed, reach), std::vector<std::string>{});
}

TEST(DigitTestCountRows, ThreeAllows38Of49Patterns)
{
    const PresenceTable reach = passable(&DigitTestThree::rejectedByCounts);
    EXPECT_EQ(reach.count(), 49);
    EXPECT_EQ(DigitTestThree::kAllowedPresence.count(), 38);
    EXPECT_EQ(countBoth(reach, DigitTestThree::kAllowedPresence), 38);
    const std::vector<std::string> refused{"10111111", "11011000", "11011010", "11011110", "11100001", "11100101",
                                           "11100111", "11110001", "11110101", "11111000", "11111010"};
    std::vector<std::string> got = onlyIn(reach, DigitTestThree::kAllowedPresence);
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = refused;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

TEST(DigitTestCountRows, FiveAllows122Patterns)
{
    EXPECT_EQ(DigitTestFive::kAllowedPresence.count(), 122);
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        // None without L and LT: row R1 has refused those already.
        if (DigitTestFive::kAllowedPresence.contains(s)) {
            EXPECT_NE(s & bays(L, LT), 0) << countpatterns::digits(s);
        }
    }
    EXPECT_TRUE(DigitTestFive::kAllowedPresence.contains(presencePattern("10000000")));
    EXPECT_TRUE(DigitTestFive::kAllowedPresence.contains(presencePattern("00001000")));
    EXPECT_FALSE(DigitTestFive::kAllowedPresence.contains(presencePattern("10010000")));
    DigitTest::Counts n{};
    n.R = 1;
    EXPECT_TRUE(DigitTestFive::rejectedByCounts(n)); // R alone: R1
    n = {};
    n.L = 1;
    n.B = 2;
    n.RB = 1;
    EXPECT_FALSE(DigitTestFive::rejectedByCounts(n));
    n.RB = 2;
    EXPECT_TRUE(DigitTestFive::rejectedByCounts(n)); // R2
}

TEST(DigitTestCountRows, FourAllows158Patterns)
{
    EXPECT_EQ(DigitTestFour::kAllowedPresence.count(), 158);
    for (unsigned p = 0; p < 256; ++p) {
        const auto s = static_cast<PresenceSet>(p);
        // None without T, RT and LB: row R12 has refused those already.
        if (DigitTestFour::kAllowedPresence.contains(s)) {
            EXPECT_NE(s & bays(T, RT, LB), 0) << countpatterns::digits(s);
        }
    }
    EXPECT_TRUE(DigitTestFour::kAllowedPresence.contains(presencePattern("00100000")));
    EXPECT_TRUE(DigitTestFour::kAllowedPresence.contains(presencePattern("11111111")));
    EXPECT_FALSE(DigitTestFour::kAllowedPresence.contains(presencePattern("11110000")));
    EXPECT_TRUE(DigitTestFour::rejectedByCounts(DigitTest::Counts{})); // no bay: R12
}
