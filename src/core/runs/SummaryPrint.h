// The printed summary table: ruled pages in page units (one unit as long across as down), the
// data columns that fit a page, and the order of the pages. By column a page holds at most 36
// runs and as many fields as fit; by row every shown field goes on the one row page and the
// runs are spread over as many pages as needed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runs/SummaryStore.h"

namespace korva {

struct PrintRule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
};

// A text with its top left corner at (x, y).
struct PrintText {
    double x = 0, y = 0;
    std::string text;
};

struct SummaryPrintPage {
    std::vector<PrintRule> rules;
    std::vector<PrintText> texts;
};

// The page's user scale: across from `left` to `right`, down from `top` to `bottom`.
struct PageScale {
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline constexpr int kRunsPerPrintPage = 36;
inline constexpr double kPrintColumnWidth = 12;
inline constexpr double kPrintRowHeight = 1.65;
inline constexpr const char* kPrintFontName = "Arial";
inline constexpr int kPrintFontPoints = 8;

// The data columns on a page of this width (twips): the whole part of (width - 1200) / 1500,
// less 3. Below 1 the page is too narrow for the table.
int SummaryColumnsPerPage(double pageWidthTwips);

// The width of the table that fixes the page scale: 12 x cpp + 10 by column, 36 + 12 x cpp by
// row.
double SummaryTableWidth(bool byColumn, int columnsPerPage);

// Across from -10 to T + 10, down from -10 so that units are as long down as across.
PageScale SummaryPageScale(double tableWidth, double pageWidthTwips, double pageHeightTwips);

// The first line of a header text in a data column: the longest start of the text that ends
// before a blank (or the whole text) and is narrower than 11 units; empty when the first word
// is wider. The second line is the rest after that start and its blank (the whole text when
// the first line is empty), however wide.
struct HeaderLines {
    std::string first;
    std::string second;
};
HeaderLines SplitHeaderText(const std::string& text, const std::function<double(const std::string&)>& width);

// Every page of the table in print order (by column: for each group of fields, the groups of
// runs). `width` measures a text in page units. Empty when the page is too narrow.
std::vector<SummaryPrintPage> SummaryPrintPages(const SummaryStore& store, int columnsPerPage,
                                                const std::function<double(const std::string&)>& width);

}  // namespace korva
