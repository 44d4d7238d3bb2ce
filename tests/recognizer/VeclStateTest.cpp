/*
 * Tests for the recognizer's state object and its reply array. The first test checks the values a
 * new Vecl starts with, and that its one-based accessors return null outside their range. The
 * second test loads one slot from an area record, dirties more state by hand, then calls the two
 * reset methods and checks what each of them leaves alone. Two smaller tests cover TrapRecord's
 * single-cell add and RecognitionReply's initial state.
 */
#include "recognizer/RecognitionReply.h"
#include "recognizer/Vecl.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RecognizerState, ConstructionSetsTuningSlotsAndEmptyLists)
{
    auto v = std::make_unique<Vecl>();
    EXPECT_EQ(v->mV1, 32);
    EXPECT_EQ(v->mV2, 48);
    EXPECT_EQ(v->mV3, 23.5);
    EXPECT_EQ(v->mV29, 2.0);
    EXPECT_EQ(v->mV30, 2.5);
    EXPECT_EQ(v->mV61, 1);
    EXPECT_EQ(v->mV62, 40);
    EXPECT_EQ(v->mV63, 4);
    // Slots are addressed from 1 to 3. Both 0 and 4 return null, as the checks further down show.
    for (int k = 1; k <= 3; ++k) {
        const RecognitionSlot& s = *v->slot(k);
        EXPECT_EQ(s.result, 100);
        EXPECT_EQ(s.strokeCount, 0);
        EXPECT_EQ(s.minX, 9999);
        EXPECT_EQ(s.minY, 9999);
        EXPECT_EQ(s.box, RasterBox{});
    }
    EXPECT_EQ(v->slot(0), nullptr);
    EXPECT_EQ(v->slot(4), nullptr);
    // Grid indices 0 and 7 both give null. Index 1 maps to mAA1, and the named index CO3 maps to
    // mV32.
    EXPECT_EQ(v->grid(0), nullptr);
    EXPECT_EQ(v->grid(7), nullptr);
    EXPECT_EQ(v->grid(1), &v->mAA1);
    EXPECT_EQ(v->grid(Vecl::CO3), &v->mV32);
    EXPECT_TRUE(v->mV68.empty());
}

TEST(RecognizerState, ResetsClearSlotsRawGridsAndLists)
{
    auto v = std::make_unique<Vecl>();
    AreaRecord a;
    // Both vectors give the stroke count of 2. Their endpoints set the box: x is the minimum of
    // 10, 20, 15 and 15, which is 10, and the maximum, which is 20. y runs from 10 to 30. The area
    // corners at -2 and 32/42 do not reach the slot's extents.
    a.vectors = {{10, 10, 20, 20}, {15, 10, 15, 30}};
    a.topLeftX = -2;
    a.topLeftY = -2;
    a.bottomRightX = 32;
    a.bottomRightY = 42;
    v->load(2, a);
    const RecognitionSlot& s = *v->slot(2);
    EXPECT_EQ(s.strokeCount, 2);
    EXPECT_EQ(s.minX, 10);
    EXPECT_EQ(s.minY, 10);
    EXPECT_EQ(s.maxX, 20);
    EXPECT_EQ(s.maxY, 30);

    // This dirties a second slot, a raw grid cell, a dilated grid cell and three lists, so the
    // later checks can tell which state each call clears.
    v->mSlots[1].curvature = 3;
    v->mSlots[1].result = 7;
    v->mAA2[5][6] = 1;
    v->mV31[5][6] = 1;
    v->mGrL.push_back(TrapRecord(5, 1, 1, 0, 0, 0, 0));
    v->mV64.push_back(TrapRecord());
    v->mV69.push_back(TrapRecord());

    v->mf();
    EXPECT_EQ(s.strokeCount, 0);
    EXPECT_TRUE(s.strokes.empty());
    EXPECT_EQ(s.minX, 9999);
    EXPECT_EQ(s.maxY, 0);
    EXPECT_EQ(s.curvature, 0);
    EXPECT_EQ(s.result, 100);
    EXPECT_EQ(v->mAA2[5][6], 0);
    EXPECT_EQ(v->mV31[5][6], 1); // dilated grids are not touched

    v->md();
    EXPECT_TRUE(v->mGrL.empty());
    EXPECT_TRUE(v->mV64.empty());
    EXPECT_EQ(v->mV69.size(), 1u); // the scratch list is the tests' own
}

TEST(RecognizerState, TrapRecordOfOneCell)
{
    TrapRecord r;
    // A default record holds a count of 0 with the 100/0 pairs. After one add, the count is 1 and
    // the coordinate fields are copied from the added point (5, 7).
    EXPECT_EQ(r, TrapRecord(0, 0, 0, 100, 0, 100, 0));
    r.add(5, 7);
    EXPECT_EQ(r, TrapRecord(1, 5, 7, 5, 5, 7, 7));
}

TEST(RecognitionMessages, ReplyStartsAllAbsent)
{
    RecognitionReply r;
    // Every entry starts at -1, and unreadable() stays false until the UNREADABLE entry holds
    // NOT_RECOGNISED.
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], -1);
    EXPECT_FALSE(r.unreadable());
    r[RecognitionReply::UNREADABLE] = RecognitionReply::NOT_RECOGNISED;
    EXPECT_TRUE(r.unreadable());
}
