// The items of a summary file or a summary-values file, read one at a time.
#pragma once

#include <cmath>
#include <string>

#include "runs/SummaryStore.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

// Reads the items of a summary file or a summary-values file one at a time: blanks before an
// item are skipped; a text in double quotes runs to its closing quote; a number ends at a
// blank, a comma or the end of the line; any other text ends at a comma or the end of the
// line; reading then moves past the comma or the line end.
class ItemReader {
public:
    explicit ItemReader(std::string text) : text_(std::move(text)) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    std::string Text() {
        SkipBlanks();
        std::string item;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            ++pos_;
            while (pos_ < text_.size() && text_[pos_] != '"' && !LineEndAt(pos_)) item += text_[pos_++];
            if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
            SkipBlanks();
        } else {
            while (pos_ < text_.size() && text_[pos_] != ',' && !LineEndAt(pos_)) item += text_[pos_++];
            item = TrimRight(item);
        }
        EndItem();
        return item;
    }

    // A number item; false when the item is no number.
    bool Number(double& value) {
        SkipBlanks();
        std::string item;
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ' ' && !LineEndAt(pos_))
            item += text_[pos_++];
        SkipBlanks();
        EndItem();
        return TryParseDouble(item, value);
    }

private:
    bool LineEndAt(std::size_t p) const { return text_[p] == '\n' || text_[p] == '\r'; }
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    void EndItem() {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == ',') {
            ++pos_;
            return;
        }
        if (text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

// A field index of the summary file: a whole number from 0 to 46.
inline bool ReadFieldIndex(ItemReader& reader, int& index) {
    double value = 0;
    if (!reader.Number(value) || value != std::floor(value) || value < 0 || value >= kSummaryFieldCount)
        return false;
    index = static_cast<int>(value);
    return true;
}

}  // namespace korva
