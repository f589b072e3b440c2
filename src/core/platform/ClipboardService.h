// The text clipboard.
#pragma once

#include <string>

namespace korva {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard : public ClipboardService {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace korva
