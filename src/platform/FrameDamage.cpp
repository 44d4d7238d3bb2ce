#include "platform/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/DisplayObject.h"
#include "platform/RenderContext.h"
#include "platform/Stage.h"

namespace {

constexpr std::size_t kMaxBoxes = 32;       // more are merged (each costs a pass over the tree's pieces)
constexpr std::size_t kMaxRawBoxes = 1024;  // beyond this the bounding box is drawn
constexpr double kWholeFrameShare = 0.6;    // damage above this share of the frame: the whole frame
constexpr long long kMergeSlack = 64 * 64;  // pixels two boxes may waste when merged into one

std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    // splitmix64 of the value, folded into the running hash.
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    v ^= v >> 31;
    return (h ^ v) * 0x100000001B3ull + (h >> 17);
}

std::uint64_t mix(std::uint64_t h, double d)
{
    std::uint64_t bits = 0;
    d = d == 0 ? 0.0 : d; // -0 and 0 draw alike
    std::memcpy(&bits, &d, sizeof bits);
    return mix(h, bits);
}

struct Box {
    int x0, y0, x1, y1;
    long long area() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
    Box unite(const Box& o) const
    {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

} // namespace

bool FrameDamage::Piece::samePlace(const Piece& o) const
{
    return key == o.key && x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
}

bool FrameDamage::Piece::operator<(const Piece& o) const
{
    return std::tie(key, x0, y0, x1, y1, content) < std::tie(o.key, o.x0, o.y0, o.x1, o.y1, o.content);
}

void FrameDamage::drawn(const DisplayObject& object, const Rectangle& device, const RenderContext& ctx)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(device.x, -1e9))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(device.y, -1e9))));
    const int x1 = std::min(mWidth, static_cast<int>(std::ceil(std::min(device.right(), 1e9))));
    const int y1 = std::min(mHeight, static_cast<int>(std::ceil(std::min(device.bottom(), 1e9))));
    if (x1 <= x0 || y1 <= y0)
        return;
    std::uint64_t key = mix(object.serial(), object.ownVersion());
    const Matrix& m = ctx.matrix;
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        key = mix(key, v);
    const ColorTransform& c = ctx.color;
    for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                     c.greenOffset, c.blueOffset, c.alphaOffset})
        key = mix(key, v);
    // What lies just below decides the order of overlapping pieces.
    key = mix(key, mBelow);
    mBelow = object.serial();
    mNow.push_back({key, x0, y0, x1, y1, object.contentVersion(), &object, m});
}

void FrameDamage::addDamage(int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, mWidth);
    y1 = std::min(y1, mHeight);
    if (x1 > x0 && y1 > y0)
        mDamage.push_back({x0, y0, x1, y1});
}

void FrameDamage::addDamage(const Rectangle& r)
{
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return;
    const auto lo = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9))); };
    const auto hi = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9))); };
    addDamage(lo(r.x), lo(r.y), hi(r.right()), hi(r.bottom()));
}

void FrameDamage::contentChanged(const Piece& now, const Piece& before)
{
    // Only what the content says changed, in the piece's place (a margin
    // for smoothing and rounding of the place).
    Rectangle changed = now.matrix.transformRect(now.object->contentChangedSince(before.content));
    if (changed.isEmpty())
        return;
    changed.inflate(2, 2);
    changed = changed.intersection(Rectangle(now.x0, now.y0, now.x1 - now.x0, now.y1 - now.y0));
    addDamage(changed);
}

std::vector<Rectangle> FrameDamage::update(const Stage& stage, int width, int height, double scale)
{
    if (width != mWidth || height != mHeight || scale != mScale || stage.color() != mColor)
        mAll = true;
    mWidth = width;
    mHeight = height;
    mScale = scale;
    mColor = stage.color();

    // The pieces of this frame, in drawing order.
    mNow.clear();
    mBelow = 0;
    RenderContext ctx;
    ctx.matrix = Matrix(scale, 0, 0, scale, 0, 0);
    ctx.clip = Rectangle(0, 0, width, height);
    ctx.collect = this;
    for (const auto& child : stage.children())
        child->render(ctx);
    std::sort(mNow.begin(), mNow.end());

    mDamage.clear();
    if (!mAll) {
        // A merge of the two sorted lists: pieces in one frame only, and
        // pieces in the same place whose content changed.
        auto a = mLast.begin(), b = mNow.begin();
        while (a != mLast.end() || b != mNow.end()) {
            if (a != mLast.end() && b != mNow.end() && a->samePlace(*b)) {
                if (a->content != b->content)
                    contentChanged(*b, *a);
                ++a;
                ++b;
            } else if (b == mNow.end() || (a != mLast.end() && *a < *b)) {
                addDamage(a->x0, a->y0, a->x1, a->y1);
                ++a;
            } else {
                addDamage(b->x0, b->y0, b->x1, b->y1);
                ++b;
            }
        }
        for (const Rectangle& r : mApproximate)
            addDamage(r);
    }
    mApproximate.clear();
    mLast.swap(mNow);
    // The objects of the last frame may go before the next: their pointers
    // are not kept.
    for (Piece& p : mLast)
        p.object = nullptr;
    if (mAll) {
        mAll = false;
        if (width <= 0 || height <= 0)
            return {};
        return {Rectangle(0, 0, width, height)};
    }
    return simplified();
}

std::vector<Rectangle> FrameDamage::simplified()
{
    std::vector<Box> boxes;
    boxes.reserve(mDamage.size());
    for (const Damaged& d : mDamage)
        boxes.push_back({d.x0, d.y0, d.x1, d.y1});
    if (boxes.size() > kMaxRawBoxes) {
        Box all = boxes.front();
        for (const Box& b : boxes)
            all = all.unite(b);
        boxes.assign(1, all);
    }
    // Boxes that overlap, or would waste little as one, become one.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box u = boxes[i].unite(boxes[j]);
                if (boxes[i].overlaps(boxes[j]) || u.area() <= boxes[i].area() + boxes[j].area() + kMergeSlack) {
                    boxes[i] = u;
                    boxes[j] = boxes.back();
                    boxes.pop_back();
                    merged = true;
                    --j;
                }
            }
    }
    // Too many: the pairs that waste least become one.
    while (boxes.size() > kMaxBoxes) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const long long waste = boxes[i].unite(boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (best < 0 || waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        boxes[bi] = boxes[bi].unite(boxes[bj]);
        boxes[bj] = boxes.back();
        boxes.pop_back();
    }
    long long area = 0;
    for (const Box& b : boxes)
        area += b.area();
    if (area > kWholeFrameShare * static_cast<double>(mWidth) * mHeight)
        return {Rectangle(0, 0, mWidth, mHeight)};
    std::vector<Rectangle> out;
    out.reserve(boxes.size());
    for (const Box& b : boxes)
        out.emplace_back(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    return out;
}
