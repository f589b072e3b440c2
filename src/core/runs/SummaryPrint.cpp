/*
 * Lays out the summary table as pages of ruled lines and placed texts, drawing nothing itself.
 * SummaryPrintPages cuts the data columns, and by column the runs too, into page-sized groups,
 * describes each page with a PageShape, then lets RulePage add the lines and HeaderText the column
 * heads. The columns per page found from the paper width feed both the table width, which fixes
 * the page scale, and the cutting into pages, so both must be given the same count. Text is
 * measured by the caller's function, which must answer in page units.
 */
#include "runs/SummaryPrint.h"

#include <algorithm>
#include <cmath>

namespace korva {

namespace {

constexpr double kTextInsetAcross = 0.5;
constexpr double kTextInsetDown = 0.125;
constexpr double kHeaderFirstLine = 0.8;
constexpr double kHeaderSecondLine = 2.5;

// Rounds up: 37 runs at 36 to a page give (37 + 35) / 36 = 2 pages. No items still give one page,
// so an empty table prints its frame.
int PagesFor(int items, int perPage) { return items <= 0 ? 1 : (items + perPage - 1) / perPage; }

// The shape of one page: label column L, header H, a data columns, n rows.
struct PageShape {
    double L = 0;
    double H = 0;
    int a = 0;
    int n = 0;
    bool bottomRule = false;
};

// E is the right edge of the table and B its bottom edge. Lines between rows are heavy across the
// label column and light across the data.
void RulePage(SummaryPrintPage& page, const PageShape& s) {
    const double C = kPrintColumnWidth;
    const double R = kPrintRowHeight;
    const double E = s.L + s.a * C;
    const double B = s.H + s.n * R;
    auto rule = [&page](double x1, double y1, double x2, double y2, int width) {
        page.rules.push_back({x1, y1, x2, y2, width});
    };
    rule(0, 0, E, 0, 2);
    rule(0, s.H, E, s.H, 2);
    // Without rows B equals H, and the header's own rule already closes the table.
    if (s.bottomRule) rule(0, B, E, B, 2);
    for (int k = 1; k < s.n; ++k) rule(0, s.H + k * R, s.L, s.H + k * R, 2);
    for (int k = 1; k < s.n; ++k) rule(s.L, s.H + k * R, E, s.H + k * R, 1);
    rule(0, 0, 0, B, 2);
    rule(s.L, 0, s.L, B, 2);
    rule(E, 0, E, B, 2);
    // A line between data columns is heavy through the header and light below it, hence two runs
    // over the same positions.
    for (int k = 1; k < s.a; ++k) rule(s.L + k * C, 0, s.L + k * C, s.H, 2);
    for (int k = 1; k < s.a; ++k) rule(s.L + k * C, s.H, s.L + k * C, B, 1);
}

// Centres each line in its column. A second line wider than the column starts left of it: a width
// of 14 in a column of 12 gives an offset of -1.
void HeaderText(SummaryPrintPage& page, double left, const std::string& text,
                const std::function<double(const std::string&)>& width) {
    const HeaderLines lines = SplitHeaderText(text, width);
    page.texts.push_back({left + (kPrintColumnWidth - width(lines.first)) / 2, kHeaderFirstLine, lines.first});
    if (lines.first != text)
        page.texts.push_back({left + (kPrintColumnWidth - width(lines.second)) / 2, kHeaderSecondLine, lines.second});
}

}  // namespace

int SummaryColumnsPerPage(double pageWidthTwips) {
    const double across = (pageWidthTwips - 1200) / 1500;
    // Tested before the cast, since turning NaN or an infinity into an int is undefined. An
    // `across` of 4 is the least that leaves one data column.
    if (!std::isfinite(across) || across < 4) return 0;
    return static_cast<int>(std::floor(across)) - 3;
}

double SummaryTableWidth(bool byColumn, int columnsPerPage) {
    return byColumn ? kPrintColumnWidth * columnsPerPage + 10 : 36 + kPrintColumnWidth * columnsPerPage;
}

// The height is scaled by the same units per twip as the width, so the page width must not be
// zero. A table 58 wide on a page of 12240 by 15840 spans 78 units across and about 100.9 down,
// ending near 90.9.
PageScale SummaryPageScale(double tableWidth, double pageWidthTwips, double pageHeightTwips) {
    return {-10, -10, tableWidth + 10, pageHeightTwips * (tableWidth + 20) / pageWidthTwips - 10};
}

HeaderLines SplitHeaderText(const std::string& text, const std::function<double(const std::string&)>& width) {
    const double room = kPrintColumnWidth - 1;
    HeaderLines lines;
    if (width(text) < room) {
        lines.first = text;
        return lines;
    }
    std::size_t fits = std::string::npos;
    // Stops at the first start that is too wide, as longer ones are taken to be wider still;
    // `fits` then holds the last blank that worked.
    for (std::size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        if (width(text.substr(0, blank)) < room) fits = blank;
        else break;
    }
    if (fits == std::string::npos) {
        lines.second = text;
        return lines;
    }
    lines.first = text.substr(0, fits);
    lines.second = text.substr(fits + 1);
    return lines;
}

std::vector<SummaryPrintPage> SummaryPrintPages(const SummaryStore& store, int columnsPerPage,
                                                const std::function<double(const std::string&)>& width) {
    std::vector<SummaryPrintPage> pages;
    // Also keeps PagesFor from dividing by zero.
    if (columnsPerPage < 1) return pages;
    const bool byColumn = store.SummaryOrderSetting == "1";
    const int fields = store.SummarySelectedCount();
    const int runs = store.SummaryRowCount();
    const auto& names = SummaryFieldNames();
    auto fieldName = [&](int shown) {
        return std::string(names[static_cast<std::size_t>(store.SummaryFieldOrder[static_cast<std::size_t>(shown)])]);
    };
    auto value = [&](int run, int shown) -> const std::string& {
        return store.rows[static_cast<std::size_t>(run)]
            .values[static_cast<std::size_t>(store.SummaryFieldOrder[static_cast<std::size_t>(shown)])];
    };
    // By column the data columns are the fields, by row the runs (one placeholder without).
    const int dataItems = byColumn ? fields : std::max(runs, 1);
    // With 10 fields, 4 columns to a page and 40 runs by column, there are 3 groups of fields
    // times 2 groups of runs, so 6 pages; the last group has 10 - 8 = 2 columns.
    const int columnPages = PagesFor(dataItems, columnsPerPage);
    const int rowPages = byColumn ? PagesFor(runs, kRunsPerPrintPage) : 1;
    for (int p = 0; p < columnPages; ++p) {
        const int f0 = p * columnsPerPage;
        for (int q = 1; q <= rowPages; ++q) {
            SummaryPrintPage page;
            PageShape shape;
            shape.a = std::min(columnsPerPage, dataItems - f0);
            if (byColumn) {
                const int r0 = kRunsPerPrintPage * (q - 1);
                shape.L = 12;
                shape.H = 5;
                shape.n = std::min(kRunsPerPrintPage, runs - r0);
                shape.bottomRule = runs > 0;
                RulePage(page, shape);
                for (int k = 0; k < shape.a; ++k)
                    HeaderText(page, shape.L + k * kPrintColumnWidth, fieldName(f0 + k), width);
                for (int k = 0; k < shape.n; ++k) {
                    const double y = shape.H + k * kPrintRowHeight + kTextInsetDown;
                    page.texts.push_back({kTextInsetAcross, y, store.rows[static_cast<std::size_t>(r0 + k)].name});
                    for (int m = 0; m < shape.a; ++m)
                        page.texts.push_back({shape.L + m * kPrintColumnWidth + kTextInsetAcross, y, value(r0 + k, f0 + m)});
                }
            } else {
                shape.L = 36;
                shape.H = 3;
                shape.n = fields;
                // The placeholder counted as one data item to get a page made, but there is no run
                // behind it, so no column may be read from `rows`.
                if (runs == 0) shape.a = 0;
                shape.bottomRule = fields > 0;
                RulePage(page, shape);
                for (int k = 0; k < shape.a; ++k)
                    HeaderText(page, shape.L + k * kPrintColumnWidth, store.rows[static_cast<std::size_t>(f0 + k)].name, width);
                for (int k = 0; k < shape.n; ++k) {
                    const double y = shape.H + k * kPrintRowHeight + kTextInsetDown;
                    page.texts.push_back({kTextInsetAcross, y, fieldName(k)});
                    for (int m = 0; m < shape.a; ++m)
                        page.texts.push_back({shape.L + m * kPrintColumnWidth + kTextInsetAcross, y, value(f0 + m, k)});
                }
            }
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

}  // namespace korva
