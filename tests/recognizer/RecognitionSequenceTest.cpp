#include "recognizer/RecognitionReply.h"
#include "recognizer/RecognitionSequence.h"

#include <gtest/gtest.h>

TEST(RecognitionSequence, OnlyTheReplyToTheLatestRequestIsCurrent)
{
    RecognitionSequence s;
    EXPECT_FALSE(s.waiting());
    EXPECT_EQ(s.nextRequest(), 1u);
    EXPECT_EQ(s.requestSent(), 1u);
    EXPECT_TRUE(s.replyArrived(1));
    // Three strokes in quick succession: the first two replies are stale.
    s.requestSent();
    s.requestSent();
    s.requestSent();
    EXPECT_TRUE(s.waiting());
    EXPECT_FALSE(s.replyArrived(2));
    EXPECT_FALSE(s.replyArrived(3));
    EXPECT_TRUE(s.replyArrived(4));
    EXPECT_FALSE(s.waiting());
    // A reply to no request, to one never sent or to one answered already is
    // never current.
    EXPECT_FALSE(s.replyArrived(0));
    EXPECT_FALSE(s.replyArrived(5));
    EXPECT_FALSE(s.replyArrived(4));
    EXPECT_EQ(s.answered(), 4u);
    EXPECT_EQ(s.requestSent(), 5u);
    EXPECT_TRUE(s.replyArrived(5));
}

// A reply that never comes leaves the later ones paired with their own
// requests: the reply to the latest request is current however many
// replies before it were lost.
TEST(RecognitionSequence, ALostReplyDoesNotShiftThePairing)
{
    RecognitionSequence s;
    s.requestSent();
    s.requestSent();
    EXPECT_TRUE(s.replyArrived(2)) << "the reply to request 1 never came";
    EXPECT_FALSE(s.waiting());
    EXPECT_FALSE(s.replyArrived(1)) << "overtaken by a later answer";
    for (int i = 0; i < 3; ++i)
        s.requestSent();
    EXPECT_FALSE(s.replyArrived(3));
    EXPECT_TRUE(s.waiting());
    EXPECT_TRUE(s.replyArrived(5)) << "request 4's reply lost too";
    EXPECT_EQ(s.answered(), s.sent());
}

// Replies compare by their request too, so a failing comparison must show it.
TEST(RecognitionSequence, RepliesToDifferentRequestsPrintDifferently)
{
    RecognitionReply first;
    first.request = 1;
    RecognitionReply second = first;
    second.request = 2;
    ASSERT_NE(first, second);
    EXPECT_NE(::testing::PrintToString(first), ::testing::PrintToString(second));
}
