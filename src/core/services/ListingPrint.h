// Printing a text listing (the text viewer's Print): the text is cut into pages of a fixed
// number of lines, each page printed with its number under it, every copy as a document of
// its own numbered from page 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/PrinterService.h"

namespace korva {

// The lines a page holds for a line height in page units: 200 units of text less two lines;
// 0 when 200 units hold no more than two lines (nothing is then printed).
int ListingLinesPerPage(double lineHeight);

// The pages of a text: lines end at LF (a CR before it dropped); a page holds `linesPerPage`
// lines; whatever follows the last line end (often nothing) goes on one more page, which is
// printed whatever it holds.
std::vector<std::vector<std::string>> ListingPages(std::string_view text, int linesPerPage);

enum class PrintOutcome {
    Cancelled,       // the dialog was cancelled
    NothingPrinted,  // an empty text, or a font too large for three lines a page
    Printed,
    Failed,          // the printer failed; what was sent stays sent
};

// Prints a text on the printer as it is set up: measures the lines, then prints each copy.
PrintOutcome PrintListing(PrinterService& printer, std::string_view text, const TextFont& font);

// The text viewer's Print: the dialog offers the Selection choice only while text is
// selected, and opens with it chosen then; the selected text is printed when the dialog
// returns that choice, else the whole text.
PrintOutcome PrintViewerText(PrinterService& printer, std::string_view wholeText,
                             std::string_view selectedText, const TextFont& font);

}  // namespace korva
