#include "recognizer/RecognitionSequence.h"

#include <gtest/gtest.h>

TEST(RecognitionSequence, OnlyTheReplyToTheLatestRequestIsCurrent)
{
    RecognitionSequence s;
    EXPECT_FALSE(s.waiting());
    EXPECT_EQ(s.requestSent(), 1u);
    EXPECT_TRUE(s.replyArrived());
    // Three strokes in quick succession: the first two replies are stale.
    s.requestSent();
    s.requestSent();
    s.requestSent();
    EXPECT_TRUE(s.waiting());
    EXPECT_FALSE(s.replyArrived());
    EXPECT_FALSE(s.replyArrived());
    EXPECT_TRUE(s.replyArrived());
    EXPECT_FALSE(s.waiting());
    // A reply nobody waits for is never current.
    EXPECT_FALSE(s.replyArrived());
    EXPECT_EQ(s.answered(), 4u);
    EXPECT_EQ(s.requestSent(), 5u);
    EXPECT_TRUE(s.replyArrived());
}
