#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/InteractiveObject.h"
#include "platform/TextFormat.h"

// Text drawn with Cairo and FreeType in one format for the whole field.
// Like the classic runtime: a 2-pixel gutter on every side; the field is 100 x
// 100 until sized; autoSize ("none", "left", "right", "center") fits the
// field to the text after every change, keeping the left edge, right edge or
// centre in place (with wordWrap only the height changes). setText applies
// defaultTextFormat to the text; setTextFormat changes the current text's
// format. "\n" and "\r" break lines when multiline (single-line fields join
// lines); wordWrap breaks at spaces to fit the width.
class TextField : public InteractiveObject {
public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return mText; }
    void setText(const std::string& utf8);
    void appendText(const std::string& utf8);
    const TextFormat& defaultTextFormat() const { return mDefaultFormat; }
    void setDefaultTextFormat(const TextFormat& f);
    // The format of the current text.
    const TextFormat& getTextFormat() const { return mFormat; }
    void setTextFormat(const TextFormat& f);
    const std::string& autoSize() const { return mAutoSize; }
    void setAutoSize(const std::string& v);
    bool multiline() const { return mMultiline; }
    void setMultiline(bool v);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool v);
    std::uint32_t textColor() const { return mFormat.color(); }
    void setTextColor(std::uint32_t c);

    // Accepted for compatibility; text is always drawn antialiased with the
    // registered (embedded) fonts and is never selectable.
    bool embedFonts() const { return mEmbedFonts; }
    void setEmbedFonts(bool v) { mEmbedFonts = v; }
    const std::string& antiAliasType() const { return mAntiAliasType; }
    void setAntiAliasType(const std::string& v) { mAntiAliasType = v; }
    bool selectable() const { return mSelectable; }
    void setSelectable(bool v) { mSelectable = v; }

    bool background() const { return mBackground; }
    void setBackground(bool v);
    std::uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(std::uint32_t v);
    bool border() const { return mBorder; }
    void setBorder(bool v);
    std::uint32_t borderColor() const { return mBorderColor; }
    void setBorderColor(std::uint32_t v);

    // Size of the laid-out text (without the gutter).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    int length() const;

    // The field's own box (unscaled); width()/height() are in the parent's
    // space and setting them resizes the box (not the text).
    double fieldWidth() const { return mFieldWidth; }
    double fieldHeight() const { return mFieldHeight; }

    Rectangle contentBounds(bool withStrokes) const override;
    bool hasContent() const override;
    void renderContent(RenderContext& ctx) const override;
    bool cacheableContent() const override { return true; }
    std::uint64_t contentVersion() const override { return mContentVersion; }
    bool hitTestContent(double lx, double ly, bool shapeFlag) const override;
    void setFieldSize(double w, double h);
    // Resize the box (the text is not scaled).
    void setWidth(double w) override;
    void setHeight(double h) override;

    struct Layout;
    const Layout& layout() const;

private:
    void relayout();
    void contentChanged();
    void applyAutoSize();

    std::string mText;
    TextFormat mDefaultFormat;
    TextFormat mFormat;
    std::string mAutoSize = "none";
    bool mMultiline = false;
    bool mWordWrap = false;
    bool mEmbedFonts = false;
    std::string mAntiAliasType = "normal";
    bool mSelectable = true;
    bool mBackground = false;
    std::uint32_t mBackgroundColor = 0xFFFFFF;
    bool mBorder = false;
    std::uint32_t mBorderColor = 0;
    double mFieldWidth = 100;
    double mFieldHeight = 100;
    mutable std::shared_ptr<Layout> mLayout;
    std::uint64_t mContentVersion = 1;
};
