#include "MessageList.h"

#include <cmath>
#include <cstdio>

namespace vetra {
namespace {

std::string FormatInteger(int value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    return buffer;
}

// The value in 15 columns with 3 decimals, or 15 asterisks when it does not fit.
std::string FormatValue(float value) {
    const std::string stars(15, '*');
    if (!std::isfinite(value)) return stars;
    double v = static_cast<double>(value);
    if (v == 0.0) v = 0.0;  // no negative zero
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%15.3f", v);
    if (length < 0 || length > 15) return stars;
    return buffer;
}

}  // namespace

void MessageList::Add(Message message) {
    if (Count() >= kMaxMessages) return;
    message.Word.resize(10, ' ');
    messages_.push_back(std::move(message));
}

std::string FormatMessageRecord(const Message& m) {
    std::string line;
    line.reserve(85);
    line += FormatInteger(m.Code, 10);
    line += FormatInteger(m.ElementNumber, 10);
    line += FormatInteger(m.Screen, 10);
    line += FormatInteger(m.Row, 10);
    line += FormatInteger(m.Field, 10);
    std::string word = m.Word;
    word.resize(10, ' ');
    line += word;
    line += FormatInteger(m.DataItem, 10);
    line += FormatValue(m.Value);
    return line;
}

std::string MessageList::FileText() const {
    std::string text = FormatInteger(Count(), 5) + "\r\n";
    for (const Message& m : messages_) {
        text += FormatMessageRecord(m);
        text += "\r\n";
    }
    return text;
}

}  // namespace vetra
