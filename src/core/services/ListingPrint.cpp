/*
 * Turns a text into printed pages. PrintViewerText settles with the dialog which text to print and
 * hands it to PrintListing, which measures a sample line, has the text cut into pages and sends
 * them to the printer. The page list is built once and sent again for each copy.
 */
#include "services/ListingPrint.h"

#include <cmath>

namespace korva {

namespace {

// The sample whose height is the height of a listing line.
constexpr const char* kSampleLine = "This is the test";

}  // namespace

// A height of 4 gives 50 lines less two, so 48; a height of 100 gives 0. The negated test also
// turns away NaN, and the cap keeps the cast to int in range when the height is tiny.
int ListingLinesPerPage(double lineHeight) {
    if (!(lineHeight > 0)) return 0;
    const double n = std::trunc(200.0 / lineHeight);
    if (n <= 2) return 0;
    return n > 1e6 ? 1000000 : static_cast<int>(n) - 2;
}

std::vector<std::vector<std::string>> ListingPages(std::string_view text, int linesPerPage) {
    std::vector<std::vector<std::string>> pages;
    if (linesPerPage < 1) return pages;
    std::vector<std::string> page;
    std::size_t pos = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', pos)) {
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        page.emplace_back(line);
        pos = end + 1;
        if (static_cast<int>(page.size()) == linesPerPage) {
            pages.push_back(std::move(page));
            // A moved-from vector has no specified content, so it is cleared before it takes the
            // next page.
            page.clear();
        }
    }
    // With two lines a page, "a\nb\n" gives a page of a and b, then a page with one empty line.
    page.emplace_back(text.substr(pos));
    pages.push_back(std::move(page));
    return pages;
}

PrintOutcome PrintListing(PrinterService& printer, std::string_view text, const TextFont& font) {
    if (text.empty()) return PrintOutcome::NothingPrinted;
    const int linesPerPage = ListingLinesPerPage(printer.TextHeight(kSampleLine, font));
    if (linesPerPage == 0) return PrintOutcome::NothingPrinted;
    const int copies = printer.Copies() < 1 ? 1 : printer.Copies();
    const auto pages = ListingPages(text, linesPerPage);
    if (!printer.BeginListing(font)) return PrintOutcome::Failed;
    for (int copy = 0; copy < copies; ++copy) {
        int number = 1;
        for (const auto& page : pages) {
            if (!printer.PrintListingPage(page, number++)) {
                // The listing was begun, so it is ended here too before the failure is returned.
                printer.EndListing();
                return PrintOutcome::Failed;
            }
        }
    }
    return printer.EndListing() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintOutcome PrintViewerText(PrinterService& printer, std::string_view wholeText,
                             std::string_view selectedText, const TextFont& font) {
    PrintDialogOptions options;
    options.flags = selectedText.empty() ? kPrintNoSelection : kPrintSelection;
    if (!printer.ShowPrintDialog(options)) return PrintOutcome::Cancelled;
    const bool selection = (options.flags & kPrintSelection) != 0 && !selectedText.empty();
    return PrintListing(printer, selection ? selectedText : wholeText, font);
}

}  // namespace korva
