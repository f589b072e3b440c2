/*
 * Drives one high-resolution QPrinter that lives as long as the object, so settings made for one
 * job are still there for the next. A listing runs as BeginListing, PrintListingPage for each
 * page, then EndListing, and the painter is open only between the first and the last. TextHeight
 * and PaintListingPage share a unit of 1/240 of the printable height, so heights agree with the
 * painted page at any resolution.
 */
#include "platform/ProgramPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/QtServices.h"

namespace korva {

ProgramPrinter::ProgramPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

ProgramPrinter::~ProgramPrinter() {
    // A listing still open is ended here, because a QPainter has to finish before its device is
    // destroyed.
    if (painter_ && painter_->isActive()) painter_->end();
}

bool ProgramPrinter::ShowPrintDialog(PrintDialogOptions& options) {
    // The print range the dialog opens with follows the options alone.
    if (options.flags & kPrintSelection) {
        printer_->setPrintRange(QPrinter::Selection);
    } else if (options.flags & kPrintPageNums) {
        printer_->setPrintRange(QPrinter::PageRange);
        printer_->setFromTo(options.FromPage(), options.ToPage());
    } else {
        printer_->setPrintRange(QPrinter::AllPages);
    }
    return dialog_ ? dialog_(*printer_, options) : StandardDialog(options);
}

bool ProgramPrinter::StandardDialog(PrintDialogOptions& options) {
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, (options.flags & kPrintNoSelection) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, (options.flags & kPrintPageNums) != 0);
    if (options.Max() > 0) dialog.setMinMax(options.Min(), options.Max());
    if (dialog.exec() != QDialog::Accepted) return false;
    int flags = 0;
    switch (printer_->printRange()) {
        case QPrinter::Selection: flags |= kPrintSelection; break;
        case QPrinter::PageRange: flags |= kPrintPageNums; break;
        default: break;
    }
    if (!printer_->outputFileName().isEmpty()) flags |= kPrintToFile;
    // Only a confirmed dialog replaces the flags: they now tell what was chosen, and incoming bits
    // such as kPrintNoSelection are gone. A cancel returns earlier and leaves the options as they
    // were.
    options.flags = flags;
    options.SetChosenRange(printer_->fromPage(), printer_->toPage());
    return true;
}

namespace {

// The listing page unit in device pixels: the printable height is 240 units.
double ListingUnit(double printableHeight) { return printableHeight > 0 ? printableHeight / 240.0 : 1.0; }

}  // namespace

void PaintListingPage(QPainter& painter, const QSizeF& printable, const QFont& font,
                      const std::vector<std::string>& lines, int pageNumber) {
    // With a printable height of 4800 pixels the unit is 20 pixels: the left margin is 400 and the
    // page number's baseline lies 4500 pixels plus the ascent from the top.
    const double unit = ListingUnit(printable.height());
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    const double left = 20 * unit;
    // drawText places the baseline, so the ascent is added to put the top of the first line at 20
    // units.
    double y = 20 * unit + metrics.ascent();
    // The loop does not watch the page end; the caller passes no more lines than fit above the
    // page number.
    for (const std::string& line : lines) {
        painter.drawText(QPointF(left, y), QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
        y += metrics.lineSpacing();
    }
    painter.drawText(QPointF(left, 225 * unit + metrics.ascent()), QString("Page %1").arg(pageNumber));
}

double ProgramPrinter::TextHeight(const std::string& /*text*/, const TextFont& font) {
    const QFontMetricsF metrics(ToQFont(font), printer_.get());
    // One line's height whatever the text: a spacing of 100 pixels on a 4800 pixel page gives 5
    // units.
    return metrics.lineSpacing() / ListingUnit(printer_->pageRect(QPrinter::DevicePixel).height());
}

int ProgramPrinter::Copies() const { return printer_->copyCount(); }

bool ProgramPrinter::BeginListing(const TextFont& font) {
    error_.clear();
    // Each copy is printed as its own run of pages, so the job itself is one copy.
    keptCopies_ = printer_->copyCount();
    printer_->setCopyCount(1);
    listingFont_ = ToQFont(font);
    pagesPrinted_ = 0;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_->setCopyCount(keptCopies_);
        error_ = "The printer could not be started.";
        return false;
    }
    return true;
}

bool ProgramPrinter::PrintListingPage(const std::vector<std::string>& lines, int pageNumber) {
    if (!painter_) return false;
    // The painter's begin() has already opened the first page, so a new one is asked for only from
    // the second on.
    if (pagesPrinted_ > 0 && !printer_->newPage()) {
        error_ = "The printer did not take another page.";
        return false;
    }
    ++pagesPrinted_;
    PaintListingPage(*painter_, printer_->pageRect(QPrinter::DevicePixel).size(), listingFont_, lines, pageNumber);
    return true;
}

// Also needed after a page has failed: it closes the painter and gives the printer back the copy
// count that BeginListing set to one.
bool ProgramPrinter::EndListing() {
    bool ok = true;
    if (painter_) {
        ok = painter_->end();
        painter_.reset();
        if (!ok) error_ = "The printer failed to finish the document.";
    }
    printer_->setCopyCount(keptCopies_);
    return ok;
}

}  // namespace korva
