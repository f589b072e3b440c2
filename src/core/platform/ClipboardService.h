// The clipboard: plain text, and pictures as bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korva {

// A bitmap: rows from the top, each pixel 0xAARRGGBB.
struct ClipboardImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Replaces what the clipboard holds by a bitmap.
    virtual void SetImage(const ClipboardImage& image) = 0;
};

class MemoryClipboard : public ClipboardService {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override {
        text_ = text;
        image_ = {};
    }
    void SetImage(const ClipboardImage& image) override {
        image_ = image;
        text_.clear();
    }
    const ClipboardImage& Image() const { return image_; }

private:
    std::string text_;
    ClipboardImage image_;
};

}  // namespace korva
