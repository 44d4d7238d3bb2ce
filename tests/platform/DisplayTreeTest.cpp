/*
 * Checks the display tree under a headless runtime. A child has one parent and moves between
 * containers, and bad tree operations throw without changing the tree. Arriving on the stage
 * reaches a whole subtree, bounds follow strokes and nested transforms, hit tests follow
 * transforms and drawn shapes, and colour transforms combine down the tree.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessRuntime.h"
#include "platform/Shape.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

// Compares each field within 1e-9 rather than exactly, since rotated and scaled bounds come from
// floating-point arithmetic.
void expectRect(const Rectangle& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

} // namespace

TEST(DisplayTree, ChildHasOneParentAndMovesBetweenContainers)
{
    HeadlessRuntime rt;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = a->addChild(std::make_shared<Shape>());
    EXPECT_EQ(c->parent(), a.get());
    // Adding c to b takes it out of a, so a no longer counts it.
    b->addChild(c);
    EXPECT_EQ(c->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_TRUE(b->contains(c));
    // A container counts as containing itself.
    EXPECT_TRUE(b->contains(b.get()));

    auto d = b->addChildAt(std::make_shared<Shape>(), 0);
    EXPECT_EQ(b->getChildIndex(d), 0);
    // Trace: b holds [c]; addChildAt(d, 0) gives [d, c]; setChildIndex(d, 1) gives [c, d];
    // re-adding c then gives [d, c].
    b->setChildIndex(d, 1);
    EXPECT_EQ(b->getChildAt(1), d);
    b->addChild(c); // re-adding moves it to the top
    EXPECT_EQ(b->getChildIndex(c), 1);
    b->removeChildren();
    EXPECT_EQ(b->numChildren(), 0);
    // Clearing the children also clears each one's parent.
    EXPECT_EQ(c->parent(), nullptr);
}

TEST(DisplayTree, InvalidOperationsThrow)
{
    HeadlessRuntime rt;
    auto a = std::make_shared<Sprite>();
    auto b = a->addChild(std::make_shared<Sprite>());
    auto stranger = std::make_shared<Shape>();
    EXPECT_THROW(b->addChild(a), std::invalid_argument); // an ancestor
    EXPECT_THROW(a->addChild(a), std::invalid_argument); // itself
    EXPECT_THROW(a->removeChild(stranger), std::invalid_argument);
    EXPECT_THROW(a->getChildAt(1), std::out_of_range);
    EXPECT_THROW(a->addChildAt(stranger, 5), std::out_of_range);
    // None of the throwing calls changed the tree: a still holds only b.
    EXPECT_EQ(a->numChildren(), 1);
}

TEST(DisplayTree, AddedToStageReachesTheWholeSubtree)
{
    HeadlessRuntime rt;
    auto outer = std::make_shared<Sprite>();
    auto inner = outer->addChild(std::make_shared<Sprite>());
    int added = 0, removed = 0;
    inner->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++added; });
    inner->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { ++removed; });
    EXPECT_EQ(inner->stage(), nullptr);
    rt.stage().addChild(outer);
    // The listener sits on inner, a grandchild of the stage, so the event reaches below the child
    // that was added.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(inner->stage(), &rt.stage());
    rt.stage().removeChild(outer);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(inner->stage(), nullptr);
}

TEST(Bounds, StrokeWidensMeasuredSize)
{
    HeadlessRuntime rt;
    auto s = std::make_shared<Sprite>();
    s->graphics().lineStyle(4, 0);
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 450, 120);
    // A 4-pixel line adds half its width on each side: 450 + 4 = 454 and 120 + 4 = 124, while
    // getRect leaves the stroke out.
    EXPECT_DOUBLE_EQ(s->width(), 454);
    EXPECT_DOUBLE_EQ(s->height(), 124);
    expectRect(s->getRect(s.get()), 0, 0, 450, 120);

    s->setWidth(908); // setting the width scales
    // The width includes the stroke, so 908 / 454 gives a scale of 2.
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 908);
}

TEST(Bounds, NestedTransformsAndCurves)
{
    HeadlessRuntime rt;
    auto outer = rt.stage().addChild(std::make_shared<Sprite>());
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->setX(10);
    inner->setRotation(90); // clockwise: +x goes to +y
    inner->graphics().beginFill(0);
    inner->graphics().drawRect(0, 0, 20, 10);

    // inner's rect in outer's space: x from 0 to 10, y from 0 to 20.
    expectRect(inner->getBounds(outer.get()), 0, 0, 10, 20);
    // and on the stage: x scaled by 2 and shifted.
    expectRect(inner->getBounds(nullptr), 100, 50, 20, 20);
    // Outer draws nothing itself, so its bounds are those of inner; its width, 10 scaled by 2, is
    // measured in the stage's space.
    expectRect(outer->getBounds(nullptr), 100, 50, 20, 20);
    EXPECT_NEAR(outer->width(), 20, 1e-9);

    // A circle's bounds are tight (not its control points).
    auto c = std::make_shared<Shape>();
    c->graphics().beginFill(0);
    c->graphics().drawCircle(0, 0, 10);
    expectRect(c->getBounds(c.get()), -10, -10, 20, 20);
    // An empty object measures 0 at its origin.
    auto e = std::make_shared<Sprite>();
    EXPECT_EQ(e->width(), 0);
}

TEST(Bounds, LocalGlobalRoundTrip)
{
    HeadlessRuntime rt;
    auto s = rt.stage().addChild(std::make_shared<Sprite>());
    s->setX(30);
    s->setY(40);
    s->setRotation(30);
    s->setScaleX(1.5);
    s->setScaleY(0.5);
    Point g = s->localToGlobal({12, -7});
    Point l = s->globalToLocal(g);
    EXPECT_NEAR(l.x, 12, 1e-9);
    EXPECT_NEAR(l.y, -7, 1e-9);
}

TEST(HitTest, FollowsRotationAndScale)
{
    HeadlessRuntime rt;
    auto s = rt.stage().addChild(std::make_shared<Sprite>());
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 100, 10);
    s->setX(200);
    s->setY(200);
    s->setRotation(90); // now covers x 190..200, y 200..300
    struct Case {
        double x, y;
        bool hit;
    } cases[] = {{195, 250, true}, {250, 205, false}, {195, 299, true}, {195, 301, false}};
    for (const auto& c : cases)
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;

    s->setRotation(0);
    s->setScaleX(-1); // mirrored: x 100..200
    EXPECT_TRUE(s->hitTestPoint(150, 205, true));
    EXPECT_FALSE(s->hitTestPoint(250, 205, true));
}

TEST(HitTest, ShapeFlagUsesTheDrawnShape)
{
    HeadlessRuntime rt;
    auto s = rt.stage().addChild(std::make_shared<Sprite>());
    s->graphics().beginFill(0);
    // The circle's box runs from 0 to 100; (3, 3) lies about 66 from the centre, beyond the radius
    // of 50.
    s->graphics().drawCircle(50, 50, 50);
    EXPECT_TRUE(s->hitTestPoint(3, 3, false)); // in the bounding box
    EXPECT_FALSE(s->hitTestPoint(3, 3, true)); // outside the circle
    EXPECT_TRUE(s->hitTestPoint(50, 50, true));
}

TEST(ColorTransform, ConcatenatesDownTheTree)
{
    // The stage is 20 by 20, so the 20 by 20 rectangle fills it and the sampled pixel is the
    // shape's.
    HeadlessRuntime rt(20, 20);
    rt.stage().setColor(0x000000);
    auto outer = rt.stage().addChild(std::make_shared<Sprite>());
    auto inner = outer->addChild(std::make_shared<Shape>());
    inner->graphics().beginFill(0x808080);
    inner->graphics().drawRect(0, 0, 20, 20);
    // inner: red * 0.5 + 16; outer: red * 2 + 10 -> (128 * 0.5 + 16) * 2 + 10 = 170.
    inner->setColorTransform(ColorTransform(0.5, 1, 1, 1, 16, 0, 0, 0));
    outer->setColorTransform(ColorTransform(2, 1, 0, 1, 10, 0, 0, 0));
    ColorTransform ct = inner->concatenatedColorTransform();
    // Green stays 0x80 through both multipliers of 1; blue is multiplied by 0 in outer; red comes
    // to 170, which is 0xAA.
    EXPECT_EQ(ct.apply(0xFF808080), 0xFFAA8000u);
    auto img = rt.renderToBitmap();
    EXPECT_EQ(img->getPixel(10, 10), 0xAA8000u);

    ColorTransform tint;
    tint.setColor(0x00FF00); // a flat colour keeps alpha
    EXPECT_EQ(tint.apply(0x80123456), 0x8000FF00u);
    // Offsets beyond the range clamp.
    EXPECT_EQ(ColorTransform(1, 1, 1, 1, 300, -300, 0, 0).apply(0xFF101010), 0xFFFF0010u);
}
