// Printing in tests: the program's printer confirms its dialog into a PDF file of the test's
// own, the pages of a PDF are counted, and the filled boxes drawn on its pages are found.
#pragma once

#include <QColor>
#include <QFile>
#include <QPrinter>
#include <QRectF>
#include <QRegularExpression>
#include <QTransform>
#include <QtEndian>
#include <string>
#include <vector>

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

// A box filled on a PDF page: its place in inches from the paper's top-left corner, and its
// colour.
struct PdfFilledBox {
    QRectF inches;
    QColor color;
};

// The boxes filled with `re` and `f` in the page contents of a PDF that Qt wrote, in drawing
// order: the content streams are inflated and their transformations (`q`, `Q`, `cm`) followed.
inline std::vector<PdfFilledBox> PdfFilledBoxes(const std::string& pdf) {
    std::vector<PdfFilledBox> boxes;
    QFile f(QString::fromStdString(pdf));
    if (!f.open(QIODevice::ReadOnly)) return boxes;
    const QByteArray bytes = f.readAll();
    const QRegularExpressionMatch media =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")
            .match(QString::fromLatin1(bytes));
    if (!media.hasMatch()) return boxes;
    const double paperHeight = media.captured(2).toDouble();
    for (qsizetype at = bytes.indexOf("stream\n"); at >= 0; at = bytes.indexOf("stream\n", at)) {
        const qsizetype start = at + 7;
        const qsizetype end = bytes.indexOf("endstream", start);
        if (end < 0) break;
        at = end + 9;
        // qUncompress wants the inflated size in front; a generous one will do.
        QByteArray framed(4, '\0');
        qToBigEndian<quint32>(1u << 24, framed.data());
        const QByteArray content = qUncompress(framed + bytes.mid(start, end - start));
        if (!content.contains(" re")) continue;
        std::vector<QTransform> saved;
        QTransform ctm;
        std::vector<double> operands;
        std::vector<QRectF> path;
        QColor fill = Qt::black;
        for (const QByteArray& token : content.simplified().split(' ')) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands.push_back(value);
                continue;
            }
            const auto n = operands.size();
            if (token == "q") {
                saved.push_back(ctm);
            } else if (token == "Q" && !saved.empty()) {
                ctm = saved.back();
                saved.pop_back();
            } else if (token == "cm" && n >= 6) {
                const double* m = &operands[n - 6];
                ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * ctm;
            } else if ((token == "scn" || token == "sc" || token == "rg") && n >= 3) {
                fill = QColor::fromRgbF(static_cast<float>(operands[n - 3]),
                                        static_cast<float>(operands[n - 2]),
                                        static_cast<float>(operands[n - 1]));
            } else if (token == "re" && n >= 4) {
                path.push_back(ctm.mapRect(
                    QRectF(operands[n - 4], operands[n - 3], operands[n - 2], operands[n - 1])));
            } else if (token == "f" || token == "f*") {
                for (const QRectF& r : path)
                    boxes.push_back({QRectF(r.left() / 72, (paperHeight - r.bottom()) / 72,
                                            r.width() / 72, r.height() / 72),
                                     fill});
                path.clear();
            } else if (token == "n" || token == "S" || token == "s" || token == "B" ||
                       token == "b") {
                path.clear();
            }
            operands.clear();
        }
    }
    return boxes;
}

// The first box filled in `color` (an empty box when there is none).
inline QRectF PdfBoxOf(const std::string& pdf, const QColor& color) {
    for (const PdfFilledBox& box : PdfFilledBoxes(pdf))
        if (qAbs(box.color.red() - color.red()) <= 1 &&
            qAbs(box.color.green() - color.green()) <= 1 &&
            qAbs(box.color.blue() - color.blue()) <= 1)
            return box.inches;
    return {};
}

}  // namespace korva::test
