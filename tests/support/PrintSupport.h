// Printing in tests: the program's printer confirms its dialog into a PDF file of the test's
// own, and the pages of a PDF are counted.
#pragma once

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <string>

#include "platform/ProgramPrinter.h"

namespace korva::test {

// The dialog of `printer` prints to `pdf` on US Letter with quarter-inch margins (a printable
// area of 8 by 10.5 inches); `confirm` false cancels it. The flags asked for are kept.
inline void PrintToPdf(ProgramPrinter& printer, const std::string& pdf, bool confirm = true,
                       std::vector<int>* askedFlags = nullptr) {
    printer.SetDialog([pdf, confirm, askedFlags](QPrinter& device, PrintDialogOptions& options) {
        if (askedFlags) askedFlags->push_back(options.flags);
        if (!confirm) return false;
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(QString::fromStdString(pdf));
        device.setPageSize(QPageSize(QPageSize::Letter));
        device.setPageOrientation(QPageLayout::Portrait);
        device.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        return true;
    });
}

inline int PdfPageCount(const std::string& pdf) {
    QFile f(QString::fromStdString(pdf));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    return static_cast<int>(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

}  // namespace korva::test
