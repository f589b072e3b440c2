/*
 * Collects posted messages up to a fixed limit and lays them out as fixed-width text. Add brings
 * each word to its column width on the way in; FileText writes the number of messages kept, then
 * one line for each through FormatMessageRecord, in the order they were added.
 */
#include "MessageList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vetra {
namespace {

// Appends the text right-aligned in `width` columns (a longer text whole), as "%*d" and
// "%15.3f" place a number.
void AppendRightAligned(std::string& line, std::string_view text, size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

void AppendInteger(std::string& line, int value, size_t width) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    AppendRightAligned(line, std::string_view(buffer, static_cast<size_t>(end - buffer)), width);
}

// The value in 15 columns with 3 decimals (rounded as printf's "%15.3f" rounds), or 15
// asterisks when it does not fit.
void AppendValue(std::string& line, float value) {
    constexpr size_t kWidth = 15;
    if (!std::isfinite(value)) {
        line.append(kWidth, '*');
        return;
    }
    double v = static_cast<double>(value);
    if (v == 0.0) v = 0.0;  // no negative zero
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
    const size_t length = static_cast<size_t>(end - buffer);
    // Three decimals and the point leave 11 columns for whole digits and any minus sign, so
    // 100000000000 needs 16 characters and becomes asterisks.
    if (error != std::errc() || length > kWidth) {
        line.append(kWidth, '*');
        return;
    }
    AppendRightAligned(line, std::string_view(buffer, length), kWidth);
}

}  // namespace

void MessageList::Add(Message message) {
    if (Count() >= kMaxMessages) return;
    // Pads a short word and cuts a long one, which keeps the columns after it in place.
    message.Word.resize(10, ' ');
    messages_.push_back(std::move(message));
}

std::string FormatMessageRecord(const Message& m) {
    std::string line;
    // Six integers of 10 columns, the 10-column word and the 15-column value make 85.
    line.reserve(85);
    AppendInteger(line, m.Code, 10);
    AppendInteger(line, m.ElementNumber, 10);
    AppendInteger(line, m.Screen, 10);
    AppendInteger(line, m.Row, 10);
    AppendInteger(line, m.Field, 10);
    line.append(std::string_view(m.Word).substr(0, 10));
    // A message formatted without passing through Add may have a shorter word, so it is padded
    // here too.
    line.append(10 - std::min<size_t>(m.Word.size(), 10), ' ');
    AppendInteger(line, m.DataItem, 10);
    AppendValue(line, m.Value);
    return line;
}

std::string MessageList::FileText() const {
    std::string text;
    // 7 is the 5-column count plus CR LF, and 87 is one record plus CR LF.
    text.reserve(7 + messages_.size() * 87);
    AppendInteger(text, Count(), 5);
    text += "\r\n";
    for (const Message& m : messages_) {
        text += FormatMessageRecord(m);
        text += "\r\n";
    }
    return text;
}

}  // namespace vetra
