// The items of a summary file or a summary-values file, read one at a time.
#pragma once

#include <cmath>
#include <string>

#include "graphs/ResultText.h"
#include "runs/SummaryStore.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

// Reads the items of a summary file or a summary-values file one at a time: blanks before an
// item are skipped; a text in double quotes runs to its closing quote; a number ends at a
// blank, a comma or the end of the line; any other text ends at a comma or the end of the
// line; reading then moves past the comma or the line end. The file is read a line at a time
// (a line keeps its first kLineHead characters), and an item keeps at most the width asked for,
// so that no file, however large, is held whole.
class ItemReader {
public:
    explicit ItemReader(const graphs::FileText& file) : lines_(file, false) { NextLine(); }
    explicit ItemReader(std::string text) : ItemReader(graphs::FileText::OfText(std::move(text))) {}

    bool AtEnd() const { return line_ == nullptr; }

    std::string Text(std::size_t width = std::string::npos) {
        std::string item;
        if (!line_) return item;
        SkipBlanks();
        const std::string& line = *line_;
        auto keep = [&](char c) {
            if (item.size() < width) item += c;
        };
        if (pos_ < line.size() && line[pos_] == '"') {
            ++pos_;
            while (pos_ < line.size() && line[pos_] != '"' && !LineEndAt(pos_)) keep(line[pos_++]);
            if (pos_ < line.size() && line[pos_] == '"') ++pos_;
            SkipBlanks();
        } else {
            while (pos_ < line.size() && line[pos_] != ',' && !LineEndAt(pos_)) keep(line[pos_++]);
            item = TrimRight(item);
        }
        EndItem();
        return item;
    }

    // A number item; false when the item is no number.
    bool Number(double& value) {
        if (!line_) return false;
        SkipBlanks();
        const std::string& line = *line_;
        std::string item;
        while (pos_ < line.size() && line[pos_] != ',' && line[pos_] != ' ' && !LineEndAt(pos_)) {
            if (item.size() < kNumberWidth) item += line[pos_];
            ++pos_;
        }
        SkipBlanks();
        EndItem();
        return TryParseDouble(item, value);
    }

private:
    // Longer than any number a summary file holds.
    static constexpr std::size_t kNumberWidth = 64;

    void NextLine() {
        line_ = lines_.Next();
        pos_ = 0;
    }
    bool LineEndAt(std::size_t p) const { return p >= line_->size() || (*line_)[p] == '\r'; }
    void SkipBlanks() {
        while (pos_ < line_->size() && ((*line_)[pos_] == ' ' || (*line_)[pos_] == '\t')) ++pos_;
    }
    void EndItem() {
        if (pos_ < line_->size() && (*line_)[pos_] == ',') {
            ++pos_;
            return;
        }
        // A CR alone ends a line as well.
        if (pos_ < line_->size() && (*line_)[pos_] == '\r') ++pos_;
        if (pos_ >= line_->size()) NextLine();
    }

    graphs::LineReader lines_;
    const std::string* line_ = nullptr;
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
