/*
 * Places one equation row's Operands while a child writes the asked number. layOut fixes the parts
 * before the open place and sets the shift state. followPen and placeAnswer move mShiftCurrentX,
 * and positionShiftableParts then places the parts after the open one from it and mShift.
 */
#include "tasks/grades/EquationRow.h"

#include "shell/Main.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

#include <algorithm>
#include <utility>

namespace {

// The shiftable parts move once the pen is this far right of them...
constexpr double kPenLead = 70;
// ...to this distance left of the pen.
constexpr double kPenGap = 60;

} // namespace

EquationRow::EquationRow(std::vector<std::shared_ptr<Operand>> parts) : mParts(std::move(parts))
{
}

void EquationRow::addTo(GameView& gameView) const
{
    for (const auto& part : mParts) {
        gameView.addChildAt(part, 1);
    }
}

void EquationRow::setVisible(bool visible) const
{
    for (const auto& part : mParts) {
        part->setVisible(visible);
    }
}

void EquationRow::layOut(double left, double top, std::optional<std::size_t> open, double openSpace)
{
    if (!open || *open >= mParts.size()) {
        return;
    }
    mLeft = left;
    const std::size_t o = *open;
    double x = left;
    for (std::size_t i = 0; i < o; ++i) {
        mParts[i]->setX(x);
        mParts[i]->setY(top);
        x += mParts[i]->width();
    }
    mShift.clear();
    // mShiftMaxX is the design width less the shiftable parts' widths, so their right edge stops
    // at Main::GAME_WIDTH. mShift holds running offsets: widths 40, 30 and 50 give mShift {40, 70}
    // and mShiftMaxX GAME_WIDTH - 120.
    if (o + 1 < mParts.size()) {
        mShiftCurrentX = x + openSpace;
        mShiftMaxX = Main::GAME_WIDTH;
        double offset = 0;
        for (std::size_t i = o + 1; i < mParts.size(); ++i) {
            mParts[i]->setY(top);
            mShiftMaxX -= mParts[i]->width();
            if (i > o + 1) {
                mShift.push_back(offset);
            }
            offset += mParts[i]->width();
        }
        positionShiftableParts(open);
    } else {
        // With the last part open both values are 0, so followPen's test mShiftCurrentX <
        // mShiftMaxX fails and nothing follows the pen.
        mShiftMaxX = mShiftCurrentX = 0;
    }
    Operand& openPart = *mParts[o];
    openPart.setX(0);
    openPart.setY(top);
    openPart.clear();
    openPart.setVisible(false);
}

void EquationRow::followPen(double x, std::optional<std::size_t> open)
{
    // Both tests fail while the values are still NaN. When they pass, x - 60 lies more than 10
    // beyond mShiftCurrentX, so the parts only move right: from 400, a pen at 480 moves them to
    // 420, and one at 465 does not move them.
    if (mShiftCurrentX < x - kPenLead && mShiftCurrentX < mShiftMaxX) {
        mShiftCurrentX = std::min(x - kPenGap, mShiftMaxX);
        positionShiftableParts(open);
    }
}

void EquationRow::positionShiftableParts(std::optional<std::size_t> open) const
{
    if (!open || *open + 1 >= mParts.size()) {
        return;
    }
    mParts[*open + 1]->setX(mShiftCurrentX);
    for (std::size_t i = *open + 2, k = 0; i < mParts.size() && k < mShift.size(); ++i, ++k) {
        mParts[i]->setX(mShiftCurrentX + mShift[k]);
    }
}

void EquationRow::drawAnswer(std::optional<std::size_t> open, const RecognitionReply& result, bool showInRed,
                             bool showInGreen) const
{
    if (!open || *open >= mParts.size()) {
        return;
    }
    // Only reply entries 1 to 6 go in as characters, followed by the MINUS and SEPARATOR entries.
    mParts[*open]->setValue(result[1], result[2], result[3], result[4], result[5], result[6], showInRed, showInGreen,
                            result[RecognitionReply::MINUS], result[RecognitionReply::SEPARATOR]);
}

// The gap the pen opened is never closed: a short answer keeps its space.
void EquationRow::placeAnswer(std::optional<std::size_t> open)
{
    if (!open || *open >= mParts.size()) {
        return;
    }
    const std::size_t o = *open;
    Operand& answer = *mParts[o];
    const double w = answer.width();
    if (o + 1 == mParts.size()) {
        answer.setX(mLeft + widthBefore(o));
    } else if (o == 0) {
        // Right-aligned: with part 1 at 120 and a 100-wide answer, x is 20; if mLeft is 50, the
        // answer moves to 50 and the shiftable parts to 150.
        answer.setX(mParts[1]->x() - w);
        if (answer.x() < mLeft) {
            answer.setX(mLeft);
            mShiftCurrentX = mLeft + w;
            positionShiftableParts(open);
        }
    } else {
        const Operand& before = *mParts[o - 1];
        const double start = before.x() + before.width();
        const double gap = mParts[o + 1]->x() - start;
        if (gap > w) {
            answer.setX(start + (gap - w) * 0.5);
        } else {
            answer.setX(mLeft + widthBefore(o));
            mShiftCurrentX = answer.x() + w;
            positionShiftableParts(open);
        }
    }
    answer.setVisible(true);
}

void EquationRow::hideAnswer(std::optional<std::size_t> open) const
{
    if (!open || *open >= mParts.size()) {
        return;
    }
    mParts[*open]->clear();
    mParts[*open]->setVisible(false);
}

double EquationRow::widthBefore(std::size_t end) const
{
    double width = 0;
    for (std::size_t i = 0; i < end && i < mParts.size(); ++i) {
        width += mParts[i]->width();
    }
    return width;
}
