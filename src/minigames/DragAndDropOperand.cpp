/*
 * A number place is made of eleven stacked bitmaps, one for each value, and only the one for the
 * current value is visible. setValue changes the value by swapping which bitmap is visible, not by
 * loading a new picture.
 */
#include "minigames/DragAndDropOperand.h"

#include "media/AssetFactory.h"
#include "platform/Bitmap.h"
#include "platform/Logger.h"

#include <string>

namespace {

// The index is the value shown: 0 is the question mark and 1..10 are the numbers. This matches the
// 11 elements of mImageArray.
const ImageClass* const kPictures[11] = {&AssetFactory::ImgQuestion2, &AssetFactory::ImgD1, &AssetFactory::ImgD2,
                                         &AssetFactory::ImgD3,        &AssetFactory::ImgD4, &AssetFactory::ImgD5,
                                         &AssetFactory::ImgD6,        &AssetFactory::ImgD7, &AssetFactory::ImgD8,
                                         &AssetFactory::ImgD9,        &AssetFactory::ImgD10};

} // namespace

DragAndDropOperand::DragAndDropOperand(int value, double x, double y)
{
    for (std::size_t i = 0; i < mImageArray.size(); ++i) {
        mImageArray[i] = kPictures[i]->make();
        mImageArray[i]->setSmoothing(true);
        mImageArray[i]->setVisible(false);
        addChild(mImageArray[i]);
    }
    setX(x);
    setY(y);
    // mCurrentValue starts as QUESTION, so this first call hides the already hidden question mark
    // and then shows value.
    setValue(value);
}

DragAndDropOperand::~DragAndDropOperand() = default;

void DragAndDropOperand::setValue(int value)
{
    // A value outside 0..10, such as 11 or -1, becomes QUESTION, so both indexings below stay
    // within the array.
    if (value < 0 || value >= static_cast<int>(mImageArray.size())) {
        Logger::warning("drag-and-drop: a number place cannot show " + std::to_string(value) +
                        "; it shows the question mark");
        value = QUESTION;
    }
    // The old bitmap is hidden before the new one is shown, so at most one is visible. Setting the
    // same value again hides that bitmap and then shows it again.
    mImageArray[mCurrentValue]->setVisible(false);
    mCurrentValue = value;
    mImageArray[mCurrentValue]->setVisible(true);
}
