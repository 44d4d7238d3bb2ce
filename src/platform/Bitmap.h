#pragma once

#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

// Shows a BitmapData (shared, not copied). Not a pointer target: its hits go
// to the nearest interactive ancestor. pixelSnapping: "auto" (snap to whole
// pixels while untransformed: scale 1, no rotation), "always", "never".
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, std::string pixelSnapping = "auto",
                    bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return mData; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return mSmoothing; }
    void setSmoothing(bool v);
    const std::string& pixelSnapping() const { return mPixelSnapping; }
    void setPixelSnapping(const std::string& v);

    Rectangle contentBounds(bool withStrokes) const override;
    bool hasContent() const override;
    void renderContent(RenderContext& ctx) const override;
    // The bitmap's pixels (their version; 0 without a bitmap).
    std::uint64_t contentVersion() const override;
    Rectangle contentChangedSince(std::uint64_t version) const override;
    bool hitTestContent(double lx, double ly, bool shapeFlag) const override;

private:
    std::shared_ptr<BitmapData> mData;
    std::string mPixelSnapping;
    bool mSmoothing;
};
