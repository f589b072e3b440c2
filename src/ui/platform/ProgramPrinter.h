// The program's one printer: a QPrinter that keeps the printer, copies, duplex and orientation
// chosen in the print dialog for every later print command, the dialog over it, and the page
// output of text listings. Windows that paint pictures print them on Device() after a
// confirmed dialog (services/GraphPrinting).
#pragma once

#include <QFont>
#include <QSizeF>
#include <QWidget>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "platform/PrinterService.h"

class QPainter;
class QPrinter;

namespace korva {

// Paints one listing page on a painter whose origin is the top left of the printable area of
// `printable` size (device pixels): the lines from the top, then "Page n" at 205 units.
void PaintListingPage(QPainter& painter, const QSizeF& printable, const QFont& font,
                      const std::vector<std::string>& lines, int pageNumber);

class ProgramPrinter : public PrinterService {
public:
    ProgramPrinter();
    ~ProgramPrinter() override;

    QPrinter& Device() { return *printer_; }

    // The dialog: shown over the printer with the options' flags and range; true when
    // confirmed. The standard one is QPrintDialog; tests put their own in its place.
    using Dialog = std::function<bool(QPrinter&, PrintDialogOptions&)>;
    void SetDialog(Dialog dialog) { dialog_ = std::move(dialog); }
    void SetParent(QWidget* parent) { parent_ = parent; }

    bool ShowPrintDialog(PrintDialogOptions& options) override;
    double TextHeight(const std::string& text, const TextFont& font) override;
    int Copies() const override;
    bool BeginListing(const TextFont& font) override;
    bool PrintListingPage(const std::vector<std::string>& lines, int pageNumber) override;
    bool EndListing() override;
    std::string LastError() const override { return error_; }

private:
    bool StandardDialog(PrintDialogOptions& options);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    Dialog dialog_;
    QPointer<QWidget> parent_;
    QFont listingFont_;
    int pagesPrinted_ = 0;
    int keptCopies_ = 1;
    std::string error_;
};

}  // namespace korva
