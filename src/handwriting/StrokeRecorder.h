#pragma once

#include "handwriting/AreaIndex.h"
#include "recognizer/AreaRecord.h"
#include "recognizer/RecognitionRequest.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class IStrokeRecorderHost;
struct Rectangle;

// Groups the strokes written on a board into areas, one per character, and
// recognises the tap, clear-all and strike-through gestures. The area list
// mAreas, kept sorted by left edge, is the request the board sends to the
// recognizer. saveNewArea answers whether to send it.
//
// mAreas is read from outside and written by the recorder only. An index of
// it finds the area under a point without looking at every area, and each
// area has a rank that gives its place in the order (ties of equal left
// edge as a stable sort leaves them): a stored stroke's area moves straight
// to its place, and groupStrokes, whose list nobody sees before the end,
// keeps the list in any order and sorts it once, so that grouping n strokes
// costs about n log n.
//
// Pure logic: the calls out go to an IStrokeRecorderHost, and the outlines
// of the areas are left to the three outline hooks, which do nothing here
// (RAM draws them as sprites).
//
// Per stroke: startNewVector, updateVector any number of times, saveNewArea.
// A stroke that is still open when the next one starts, or when reset runs,
// is dropped whole: its points never join another stroke, and an area it had
// made without storing anything in it is taken away again.
class StrokeRecorder {
public:
    static constexpr double PADDING = AreaRecord::PADDING; // margin added on every side of an area's box
    static constexpr unsigned NO_AREA_FOUND = 9999;        // no area: getCurrentArea's miss
    // mCurrentArea's "none", and the recorder's own miss: unlike NO_AREA_FOUND
    // never a position, however many areas there are.
    static constexpr unsigned NO_CURRENT_AREA = std::numeric_limits<unsigned>::max();
    static constexpr int NO_SPRITE = AreaRecord::NO_SPRITE; // outline slot of an area without outline
    static constexpr unsigned POOL_SIZE = 8;                // outlines in the pool
    static constexpr double DEFAULT_GAME_WIDTH = 1280;      // the design width
    static constexpr double CLEAR_ALL_WIDTH_DIVISOR = 1.6;  // a stroke wider than gameWidth / 1.6 clears all

    // host may be null (then nothing is called out; resetBoard's reset of the
    // recorder is done here instead). gameWidth: the design width.
    explicit StrokeRecorder(IStrokeRecorderHost* host = nullptr, double gameWidth = DEFAULT_GAME_WIDTH);
    virtual ~StrokeRecorder() = default;

    void startNewVector(double xPos, double yPos);
    void updateVector(double xPos, double yPos);
    // True: the areas changed and the board sends mAreas.
    bool saveNewArea();
    void reset();
    // The first area whose padded box holds the point (edges included), or
    // NO_AREA_FOUND (which is also the position of the 10 000th area).
    unsigned getCurrentArea(double xPos, double yPos) const;
    // -1 / 1 when area1's left edge is smaller / larger than area2's, else 0.
    static int areaSort(const AreaRecord& area1, const AreaRecord& area2);

    // The areas a board would send after these strokes were written on it
    // one after another, each as pointer-down at its first point and moves to
    // the others (a move to the point before it is ignored, as the board
    // does). Gestures act as on a board: a strike-through deletes, a sweep
    // or an over-wide stroke clears. Non-finite points are skipped.
    static RecognitionRequest groupStrokes(const std::vector<Stroke>& strokes);

    // True between startNewVector and the end of that stroke.
    bool strokeOpen() const { return mStrokeOpen; }

    RecognitionRequest mAreas;      // the area list, sorted by left edge after each stored stroke
    unsigned mSpritePoolIndex = 0;  // the outline slot handed out next, 0..7
    std::vector<double> mCurVector; // the points of the current stroke, x0, y0, x1, y1, ...
    unsigned mCurrentArea = 0;      // area of the current stroke, or NO_CURRENT_AREA

    // The current box: the stroke's padded box, widened by the areas it touched.
    double mCurrentTopLeftX, mCurrentTopLeftY, mCurrentBottomRightX, mCurrentBottomRightY;
    // The written extent: leftmost left and rightmost right of stored areas
    // (kept stale after deletions until a save leaves exactly one area).
    double mAbsoluteMinX, mAbsoluteMaxX;
    int mAreaHitCounter = 0;                  // times the stroke came into an area other than its own
    unsigned mAreaToDelete = 0;               // the area a strike-through would delete
    bool mCheckForSingleAreaDeletion = false; // the stroke can still be a strike-through
    // The stroke extent: unpadded extent of the stroke's own points.
    double mHitVectorMinY = 0, mHitVectorMaxY = 0, mHitVectorMinX = 0, mHitVectorMaxX = 0;
    // The hit box: the padded box of the first area the stroke came into.
    double mHitAreaMinY = 0, mHitAreaMaxY = 0, mHitAreaMinX = 0, mHitAreaMaxX = 0;

protected:
    // Outline hooks. removeOutline: take the slot's outline away (when shown).
    virtual void removeOutline(int slot) {}
    // Show the slot's outline on top of the others, around the given box.
    virtual void drawOutline(int slot, double left, double top, double right, double bottom) {}
    // Take every outline away.
    virtual void removeAllOutlines() {}
    // One fixed diagnostic line.
    virtual void debugTrace(const char* line) {}

private:
    bool clearAllGesture() const;
    bool strikeThroughGesture() const;
    bool applyClearAll();
    bool applyStrikeThrough();
    bool storeStroke();
    void mergeAreas(unsigned m);
    bool cutNeighbours();
    void widenCurrentBox(const AreaRecord& area);
    void setHitBox(const AreaRecord& area);
    void takeOutlineAway(AreaRecord& area);
    void giveOutline(AreaRecord& area);
    void dropOpenStroke();
    void resetPartial(double x, double y, double width, double height);
    static bool finite(double x, double y);
    // getCurrentArea with NO_CURRENT_AREA for a miss.
    unsigned findArea(double xPos, double yPos) const;
    // Where a stable sort by left edge puts `area`, whose box has changed;
    // the others are in that order already.
    std::size_t sortedPlace(std::size_t area) const;
    void eraseArea(std::size_t area);
    // The index anew, ranked in the list's order.
    void reindex();
    // Sorts a list kept in deferred order by rank.
    void putInOrder();

    IStrokeRecorderHost* mHost;
    double mGameWidth;
    bool mStrokeOpen = false;
    AreaIndex mIndex;         // mirrors mAreas, with each area's rank in the order
    std::uint64_t mTies = 0;  // the last rank tie handed out
    bool mInOrder = true;     // false while a clear-all the host did not carry out may have left mAreas out of order
    bool mDeferOrder = false; // groupStrokes: mAreas in any order, the ranks give it, sorted at the end
};
