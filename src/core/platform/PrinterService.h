// The program's one printer: its print dialog, and the page output of a text listing. The
// printer chosen in the dialog, with its copies, duplex and orientation, stays the program's
// printer for every later print command.
#pragma once

#include <string>
#include <vector>

#include "platform/TextFont.h"
#include "services/PrintDialogOptions.h"

namespace korva {

class PrinterService {
public:
    virtual ~PrinterService() = default;

    // Shows the print dialog preset from the program's printer and the options' flags and
    // range. Confirmed: the chosen printer and its settings become the program's printer, the
    // options take the flags and the range the dialog returned, and the result is true.
    // Cancelled: nothing changes and the result is false.
    virtual bool ShowPrintDialog(PrintDialogOptions& options) = 0;

    // A listing page is 240 units high, with square units; the text stands in the units 0 to
    // 200 from the top, 20 units in from the left and top edges of the printable area, and the
    // page number at 205.
    //
    // The height of a line of `text` in `font`, in page units.
    virtual double TextHeight(const std::string& text, const TextFont& font) = 0;
    // The number of copies chosen in the dialog; 0 when the printer cannot tell.
    virtual int Copies() const = 0;
    // One job of listing pages: begun, pages in order, ended. Each returns false on a failure
    // of the printer, which LastError() then describes.
    virtual bool BeginListing(const TextFont& font) = 0;
    virtual bool PrintListingPage(const std::vector<std::string>& lines, int pageNumber) = 0;
    virtual bool EndListing() = 0;
    virtual std::string LastError() const = 0;
};

}  // namespace korva
