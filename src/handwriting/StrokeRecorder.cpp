/*
 * Groups strokes into areas, one per written character, and spots erase gestures as they are
 * written. A host or groupStrokes calls startNewVector on the press, updateVector on each move and
 * saveNewArea on release. Moves grow the current box, open a new area or merge the areas the
 * stroke crosses; the save then clears everything, strikes one area out or stores the stroke.
 * mAreas is kept in order of left edge, while mIndex answers point lookups and holds each area's
 * rank (edge, then tie counter), so the two must always change together. Outlines go through
 * virtual hooks, one pool slot per area.
 */
#include "handwriting/StrokeRecorder.h"

#include "handwriting/IStrokeRecorderHost.h"
#include "platform/Rectangle.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// NaN marks the box and the extents as unset. Comparisons with NaN are false, which
// clearAllGesture and giveOutline rely on.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Margin kept around the ends of a strike-through stroke when the parts of
// it above and below a neighbour are erased.
constexpr double CUT_MARGIN = 7;

} // namespace

StrokeRecorder::StrokeRecorder(IStrokeRecorderHost* host, double gameWidth)
    : mCurrentTopLeftX(NaN), mCurrentTopLeftY(NaN), mCurrentBottomRightX(NaN), mCurrentBottomRightY(NaN),
      mAbsoluteMinX(NaN), mAbsoluteMaxX(NaN), mHost(host), mGameWidth(gameWidth)
{
}

bool StrokeRecorder::finite(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

// Outside callers get NO_AREA_FOUND instead of the internal NO_CURRENT_AREA marker.
unsigned StrokeRecorder::getCurrentArea(double xPos, double yPos) const
{
    const unsigned found = findArea(xPos, yPos);
    return found == NO_CURRENT_AREA ? NO_AREA_FOUND : found;
}

unsigned StrokeRecorder::findArea(double xPos, double yPos) const
{
    const std::size_t found = mIndex.find(xPos, yPos);
    return found == AreaIndex::NONE ? NO_CURRENT_AREA : static_cast<unsigned>(found);
}

// Only left edges are compared, so areas with equal edges compare equal and a stable sort keeps
// their order.
int StrokeRecorder::areaSort(const AreaRecord& area1, const AreaRecord& area2)
{
    if (area1.topLeftX < area2.topLeftX)
        return -1;
    if (area2.topLeftX < area1.topLeftX)
        return 1;
    return 0;
}

void StrokeRecorder::reset()
{
    mAreas.clear();
    mIndex.clear();
    // An empty list is in order.
    mInOrder = true;
    removeAllOutlines();
    mCurVector.clear();
    // A stroke still being written loses its area with the list: it is
    // dropped, and its remaining points are not recorded.
    mStrokeOpen = false;
    mCurrentArea = NO_CURRENT_AREA;
}

void StrokeRecorder::dropOpenStroke()
{
    // The stroke's own points are only in mCurVector. Undoing it touches only the area it opened
    // or the area it merged others into.
    if (mStrokeOpen && mCurrentArea < mAreas.size()) {
        AreaRecord& area = mAreas[mCurrentArea];
        if (area.vectors.empty()) {
            // The area the dropped stroke made for itself.
            eraseArea(mCurrentArea);
        } else {
            // Areas the dropped stroke merged keep their strokes; the box
            // must still hold every point of them (saving would have written
            // the merged box).
            for (const Stroke& s : area.vectors)
                for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                    area.topLeftX = std::min(area.topLeftX, s[i] - PADDING);
                    area.bottomRightX = std::max(area.bottomRightX, s[i] + PADDING);
                    area.topLeftY = std::min(area.topLeftY, s[i + 1] - PADDING);
                    area.bottomRightY = std::max(area.bottomRightY, s[i + 1] + PADDING);
                }
            // The index learns the widened box, so lookups find the merged strokes.
            mIndex.update(mCurrentArea, area);
        }
    }
    mStrokeOpen = false;
    mCurVector.clear();
    mCurrentArea = NO_CURRENT_AREA;
}

void StrokeRecorder::widenCurrentBox(const AreaRecord& area)
{
    mCurrentTopLeftX = std::min(mCurrentTopLeftX, area.topLeftX);
    mCurrentTopLeftY = std::min(mCurrentTopLeftY, area.topLeftY);
    mCurrentBottomRightX = std::max(mCurrentBottomRightX, area.bottomRightX);
    mCurrentBottomRightY = std::max(mCurrentBottomRightY, area.bottomRightY);
}

void StrokeRecorder::startNewVector(double xPos, double yPos)
{
    // Left-overs of a stroke that never ended must not join this one.
    dropOpenStroke();
    // After a non-finite press no stroke is open, so the moves that follow are ignored until the
    // next press.
    if (!finite(xPos, yPos))
        return;
    mStrokeOpen = true;
    mCurVector.push_back(xPos);
    mCurVector.push_back(yPos);
    const unsigned a = findArea(xPos, yPos);
    mCurrentArea = a;
    // The box starts as the point padded on each side: a press at (100, 50) gives left 100 -
    // PADDING and right 100 + PADDING.
    mCurrentTopLeftX = xPos - PADDING;
    mCurrentTopLeftY = yPos - PADDING;
    mCurrentBottomRightX = xPos + PADDING;
    mCurrentBottomRightY = yPos + PADDING;
    // A press outside every area may still become a strike-through, so the stroke's own extent is
    // tracked from here. A press inside an area rules a strike-through out.
    if (a == NO_CURRENT_AREA) {
        mHitVectorMinX = mHitVectorMaxX = xPos;
        mHitVectorMinY = mHitVectorMaxY = yPos;
        mCheckForSingleAreaDeletion = true;
    } else {
        widenCurrentBox(mAreas[a]);
        mCheckForSingleAreaDeletion = false;
    }
    // Counts the areas the stroke enters after the press.
    mAreaHitCounter = 0;
}

void StrokeRecorder::updateVector(double xPos, double yPos)
{
    if (!mStrokeOpen || !finite(xPos, yPos))
        return;
    mCurVector.push_back(xPos);
    mCurVector.push_back(yPos);
    const unsigned m = findArea(xPos, yPos);

    // The box is widened before the area tests, so an area opened below starts with a box that
    // holds this point.
    mCurrentTopLeftX = std::min(mCurrentTopLeftX, xPos - PADDING);
    mCurrentTopLeftY = std::min(mCurrentTopLeftY, yPos - PADDING);
    mCurrentBottomRightX = std::max(mCurrentBottomRightX, xPos + PADDING);
    mCurrentBottomRightY = std::max(mCurrentBottomRightY, yPos + PADDING);

    if (mCheckForSingleAreaDeletion) {
        mHitVectorMinX = std::min(mHitVectorMinX, xPos);
        mHitVectorMaxX = std::max(mHitVectorMaxX, xPos);
        mHitVectorMinY = std::min(mHitVectorMinY, yPos);
        mHitVectorMaxY = std::max(mHitVectorMaxY, yPos);
    }

    // The stroke has no area yet: this point either opens one, when it hits none, or joins the
    // area it hit.
    if (mCurrentArea == NO_CURRENT_AREA) {
        if (m == NO_CURRENT_AREA) {
            AreaRecord area;
            area.topLeftX = mCurrentTopLeftX;
            area.topLeftY = mCurrentTopLeftY;
            area.bottomRightX = mCurrentBottomRightX;
            area.bottomRightY = mCurrentBottomRightY;
            mAreas.push_back(std::move(area));
            mCurrentArea = static_cast<unsigned>(mAreas.size() - 1);
            // Until the stroke is stored its area comes after every other.
            mIndex.insert(mCurrentArea, mAreas.back(), {std::numeric_limits<double>::infinity(), ++mTies});
        } else {
            mCurrentArea = m;
            widenCurrentBox(mAreas[m]);
            // Entering an area from outside is the first hit, and that area becomes the one a
            // strike-through would erase.
            mAreaHitCounter = 1;
            mAreaToDelete = m;
            setHitBox(mAreas[m]);
        }
    } else if (m != NO_CURRENT_AREA && m != mCurrentArea) {
        widenCurrentBox(mAreas[m]);
        mAreaHitCounter += 1;
        if (mCheckForSingleAreaDeletion) {
            mAreaToDelete = m;
            // A strike-through must cross exactly one area, so a second hit ends the check.
            if (mAreaHitCounter < 2)
                setHitBox(mAreas[m]);
            else
                mCheckForSingleAreaDeletion = false;
        }
        mergeAreas(m);
    }
}

void StrokeRecorder::setHitBox(const AreaRecord& area)
{
    mHitAreaMinX = area.topLeftX;
    mHitAreaMinY = area.topLeftY;
    mHitAreaMaxX = area.bottomRightX;
    mHitAreaMaxY = area.bottomRightY;
}

void StrokeRecorder::takeOutlineAway(AreaRecord& area)
{
    if (area.spriteIndex != NO_SPRITE) {
        removeOutline(area.spriteIndex);
        area.spriteIndex = NO_SPRITE;
    }
}

void StrokeRecorder::mergeAreas(unsigned m)
{
    takeOutlineAway(mAreas[m]);
    takeOutlineAway(mAreas[mCurrentArea]);
    // The earlier of the two in the list's order keeps the strokes of both.
    const bool mFirst = mIndex.rank(m) < mIndex.rank(mCurrentArea);
    const unsigned lo = mFirst ? m : mCurrentArea;
    const unsigned hi = mFirst ? mCurrentArea : m;
    // The moved strokes follow the earlier area's own strokes.
    auto& into = mAreas[lo].vectors;
    for (Stroke& s : mAreas[hi].vectors)
        into.push_back(std::move(s));
    // Set before eraseArea. In order mode lo precedes hi, so erasing hi leaves lo's position
    // alone; in deferred mode eraseArea moves mCurrentArea along if the last area fills hi's
    // place.
    mCurrentArea = lo;
    eraseArea(hi);
}

bool StrokeRecorder::saveNewArea()
{
    // A release with no open stroke saves nothing, for example after a non-finite press or a reset
    // during the stroke.
    if (!mStrokeOpen) {
        mCurVector.clear();
        return false;
    }
    // Fewer than three values is a single point; the first recorded move makes four.
    if (mCurVector.size() < 3) {
        // A tap.
        mCurVector.clear();
        mStrokeOpen = false;
        return false;
    }
    mStrokeOpen = false;
    // Clear-all is tested first, because a sweep across everything also crosses single areas.
    if (clearAllGesture())
        return applyClearAll();
    if (strikeThroughGesture())
        return applyStrikeThrough();
    return storeStroke();
}

bool StrokeRecorder::clearAllGesture() const
{
    // A sweep starts left of the stored boxes, ends right of them and touched at least one area.
    // Before any area is stored the extents are NaN, so the sweep test fails and only the width
    // test can fire.
    const bool sweep = mCurrentTopLeftX < mAbsoluteMinX && mCurrentBottomRightX > mAbsoluteMaxX && mAreaHitCounter > 0;
    const bool tooWide = mCurrentBottomRightX - mCurrentTopLeftX > mGameWidth / CLEAR_ALL_WIDTH_DIVISOR;
    return sweep || tooWide;
}

bool StrokeRecorder::strikeThroughGesture() const
{
    // The stroke must have started outside every area and crossed exactly one.
    if (!mCheckForSingleAreaDeletion || mAreaHitCounter != 1)
        return false;
    // The stroke must pass above and below the box and reach into its outer thirds: for a box from
    // x 0 to 90, it must go left of 30 and right of 60.
    const double third = (mHitAreaMaxX - mHitAreaMinX) / 3;
    return mHitVectorMinY < mHitAreaMinY && mHitVectorMaxY > mHitAreaMaxY && mHitVectorMinX < mHitAreaMinX + third &&
           mHitVectorMaxX > mHitAreaMaxX - third;
}

bool StrokeRecorder::applyClearAll()
{
    if (mHost) {
        mHost->deactivateBoardResetButton();
        mHost->step10HideIncorrectAnswer();
        mHost->resetBoard(); // the board empties its ink and calls reset
        // A host that kept the areas keeps this stroke's area where it was
        // made, maybe out of order.
        mInOrder = mAreas.empty();
    } else {
        // Without a host the recorder clears itself.
        reset();
    }
    mCurVector.clear();
    // Returns false, as a tap does.
    return false;
}

void StrokeRecorder::resetPartial(double x, double y, double width, double height)
{
    // Without a host there is no ink to erase.
    if (mHost)
        mHost->resetPartial(Rectangle(x, y, width, height));
}

bool StrokeRecorder::cutNeighbours()
{
    bool cut = false;
    // The stroke's own extent, not its padded box, decides which neighbours it reaches into.
    const double sx0 = mHitVectorMinX, sy0 = mHitVectorMinY, sx1 = mHitVectorMaxX, sy1 = mHitVectorMaxY;
    for (std::size_t i = 0; i < mAreas.size(); ++i) {
        if (i == mAreaToDelete)
            continue;
        const AreaRecord& n = mAreas[i];
        // A neighbour's top or bottom edge counts only when it lies strictly inside the stroke's
        // vertical range.
        const bool top = sy0 < n.topLeftY && n.topLeftY < sy1;
        const bool bottom = sy0 < n.bottomRightY && n.bottomRightY < sy1;
        // The stroke's right end lies inside a neighbour. The erase box is pulled back to the
        // neighbour's left edge, and only the parts of the stroke above and below the neighbour
        // are erased, so its ink stays.
        if (n.topLeftX < sx1 && sx1 < n.bottomRightX) {
            if (!top && !bottom)
                continue;
            mCurrentBottomRightX = std::min(mCurrentBottomRightX, n.topLeftX);
            const double right = mCurrentBottomRightX;
            // With the stroke from y 20 to 120 and the neighbour's top at 50, the upper cut runs
            // from y 13 to 50 and reaches CUT_MARGIN past the stroke's right end.
            if (top)
                resetPartial(right, sy0 - CUT_MARGIN, sx1 - right + CUT_MARGIN, n.topLeftY - sy0 + CUT_MARGIN);
            if (bottom)
                resetPartial(right, n.bottomRightY, sx1 - right + CUT_MARGIN, sy1 - n.bottomRightY + CUT_MARGIN);
            cut = true;
        } else if (n.topLeftX < sx0 && sx0 < n.bottomRightX) {
            if (!top && !bottom)
                continue;
            mCurrentTopLeftX = std::max(mCurrentTopLeftX, n.bottomRightX);
            const double left = mCurrentTopLeftX;
            if (top)
                resetPartial(sx0 - CUT_MARGIN, sy0 - CUT_MARGIN, left - sx0 + CUT_MARGIN,
                             n.topLeftY - sy0 + CUT_MARGIN);
            if (bottom)
                resetPartial(sx0 - CUT_MARGIN, n.bottomRightY, left - sx0 + CUT_MARGIN,
                             sy1 - n.bottomRightY + CUT_MARGIN);
            cut = true;
        }
    }
    return cut;
}

bool StrokeRecorder::applyStrikeThrough()
{
    AreaRecord& victim = mAreas[mAreaToDelete];
    if (victim.spriteIndex != NO_SPRITE)
        removeOutline(victim.spriteIndex);
    const bool cut = cutNeighbours();
    // The rest of the stroke's box is erased, after cutNeighbours has narrowed it away from the
    // neighbours.
    resetPartial(mCurrentTopLeftX, mCurrentTopLeftY, mCurrentBottomRightX - mCurrentTopLeftX,
                 mCurrentBottomRightY - mCurrentTopLeftY);
    if (cut)
        debugTrace("SPECIAL CLEAR");
    eraseArea(mAreaToDelete);
    mCurVector.clear();
    mCurrentArea = NO_CURRENT_AREA;
    // Returns true while other areas remain; an emptied board also loses its reset button and the
    // answer shown.
    if (!mAreas.empty())
        return true;
    if (mHost) {
        mHost->deactivateBoardResetButton();
        mHost->step10HideIncorrectAnswer();
    }
    return false;
}

void StrokeRecorder::giveOutline(AreaRecord& area)
{
    // Each area takes one slot, in turn over POOL_SIZE slots; later strokes in the same area
    // redraw that slot.
    if (area.spriteIndex == NO_SPRITE) {
        area.spriteIndex = static_cast<int>(mSpritePoolIndex);
        mSpritePoolIndex = (mSpritePoolIndex + 1) % POOL_SIZE;
    }
    drawOutline(area.spriteIndex, mCurrentTopLeftX, mCurrentTopLeftY, mCurrentBottomRightX, mCurrentBottomRightY);
    // The extents span the outlined boxes for clearAllGesture's sweep test; a lone area sets them
    // afresh.
    if (mAreas.size() == 1) {
        mAbsoluteMinX = mCurrentTopLeftX;
        mAbsoluteMaxX = mCurrentBottomRightX;
    } else {
        // Written so that an extent not set yet (NaN) takes the box.
        if (!(mAbsoluteMinX <= mCurrentTopLeftX))
            mAbsoluteMinX = mCurrentTopLeftX;
        if (!(mAbsoluteMaxX >= mCurrentBottomRightX))
            mAbsoluteMaxX = mCurrentBottomRightX;
    }
}

bool StrokeRecorder::storeStroke()
{
    AreaRecord& area = mAreas[mCurrentArea];
    area.topLeftX = mCurrentTopLeftX;
    area.topLeftY = mCurrentTopLeftY;
    area.bottomRightX = mCurrentBottomRightX;
    area.bottomRightY = mCurrentBottomRightY;
    area.vectors.push_back(std::move(mCurVector));
    // With more areas than pool slots, no outlines are shown.
    if (mAreas.size() <= POOL_SIZE)
        giveOutline(area);
    else
        removeAllOutlines();
    mCurVector.clear();
    mIndex.update(mCurrentArea, area);
    // A new area, or one whose left edge moved left, goes after the areas of
    // equal edge; one whose edge stayed keeps its place among them.
    if (mIndex.rank(mCurrentArea).edge != area.topLeftX)
        mIndex.setRank(mCurrentArea, {area.topLeftX, ++mTies});
    // In deferred mode the list is put in order once, by putInOrder.
    if (mDeferOrder) {
        mCurrentArea = NO_CURRENT_AREA;
        return true;
    }
    // After a clear-all whose host kept areas, the list may be out of order, so it is sorted whole
    // and reindexed.
    if (!mInOrder) {
        std::stable_sort(mAreas.begin(), mAreas.end(),
                         [](const AreaRecord& a, const AreaRecord& b) { return areaSort(a, b) < 0; });
        reindex();
        mInOrder = true;
        mCurrentArea = NO_CURRENT_AREA;
        return true;
    }
    // The list in order of left edge again, as a stable sort would leave it.
    const std::size_t from = mCurrentArea, to = sortedPlace(from);
    const auto at = [this](std::size_t i) { return mAreas.begin() + static_cast<std::ptrdiff_t>(i); };
    // Moving from 4 to 1 rotates positions 1 to 4 right by one, so the areas at 1 to 3 each move
    // up a place.
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    // The index positions follow the rotated list.
    mIndex.move(from, to);
    mCurrentArea = NO_CURRENT_AREA;
    return true;
}

std::size_t StrokeRecorder::sortedPlace(std::size_t area) const
{
    // Between strokes the list is in order (mInOrder), and a stroke only
    // appends the area it makes, removes areas it merges and widens its own
    // area's box: every area but `area` is in order, and the ranks follow
    // that order. The area goes after the others of lower rank.
    const std::size_t others = mAreas.size() - 1;
    // i counts the other areas, skipping area itself: with area 2, others 0, 1 and 2 map to
    // positions 0, 1 and 3.
    const auto rankOfOther = [&](std::size_t i) { return mIndex.rank(i < area ? i : i + 1); };
    const AreaIndex::Rank rank = mIndex.rank(area);
    // Binary search for the first other area whose rank is not below area's rank.
    std::size_t low = 0, high = others;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (rankOfOther(middle) < rank)
            low = middle + 1;
        else
            high = middle;
    }
    assert(low == 0 || rankOfOther(low - 1) < rank);
    assert(low == others || rank < rankOfOther(low));
    return low;
}

void StrokeRecorder::reindex()
{
    mIndex.clear();
    // Each area gets a fresh tie number in list order, so areas with equal edges keep their
    // present order.
    for (std::size_t i = 0; i < mAreas.size(); ++i)
        mIndex.insert(i, mAreas[i], {mAreas[i].topLeftX, ++mTies});
}

void StrokeRecorder::eraseArea(std::size_t area)
{
    // In order mode, erasing shifts the later areas down, and the index shifts with them.
    if (!mDeferOrder) {
        mAreas.erase(mAreas.begin() + static_cast<std::ptrdiff_t>(area));
        mIndex.erase(area);
        return;
    }
    // The ranks keep the order: the last area takes the free position.
    const std::size_t last = mAreas.size() - 1;
    if (area != last)
        mAreas[area] = std::move(mAreas[last]);
    mAreas.pop_back();
    mIndex.eraseSwapping(area);
    // Positions that pointed at the moved last area now point at its new place.
    if (mCurrentArea == last)
        mCurrentArea = static_cast<unsigned>(area);
    if (mAreaToDelete == last)
        mAreaToDelete = static_cast<unsigned>(area);
}

void StrokeRecorder::putInOrder()
{
    std::vector<std::pair<AreaIndex::Rank, std::size_t>> order;
    order.reserve(mAreas.size());
    for (std::size_t i = 0; i < mAreas.size(); ++i)
        order.emplace_back(mIndex.rank(i), i);
    // Ranks compare by edge, then by tie number, so areas with equal edges come in the order their
    // ranks were given.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    RecognitionRequest sorted;
    sorted.reserve(mAreas.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(mAreas[entry.second]));
    mAreas = std::move(sorted);
    // The flag is cleared before reindex, so later changes go back to keeping the list in order.
    mDeferOrder = false;
    reindex();
}

RecognitionRequest StrokeRecorder::groupStrokes(const std::vector<Stroke>& strokes)
{
    StrokeRecorder recorder;
    // Nobody looks at the list before the end: it is put in order once, there.
    recorder.mDeferOrder = true;
    for (const Stroke& s : strokes) {
        // A stroke with no full point is skipped. Each other stroke is pressed, moved and released
        // in turn, with repeats dropped as the board drops them.
        if (s.size() < 2)
            continue;
        recorder.startNewVector(s[0], s[1]);
        double lastX = s[0], lastY = s[1];
        for (std::size_t i = 2; i + 1 < s.size(); i += 2) {
            if (s[i] == lastX && s[i + 1] == lastY)
                continue;
            lastX = s[i];
            lastY = s[i + 1];
            recorder.updateVector(lastX, lastY);
        }
        recorder.saveNewArea();
    }
    recorder.putInOrder();
    // The areas are moved out of the local recorder.
    return std::move(recorder.mAreas);
}
