/*
 * Exports a picture in two ways: a widget's contents as raw pixels to the clipboard, and an image
 * as BMP bytes to a file.
 */
#include "services/PictureCopy.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

#include "files/FileIo.h"
#include "platform/ClipboardService.h"

namespace korva {

void CopyPictureToClipboard(ClipboardService& clipboard, QWidget* picture) {
    if (!picture) return;
    const QRect inside = picture->contentsRect();
    if (inside.width() <= 0 || inside.height() <= 0) return;
    // ARGB32 stores each pixel as one QRgb, which the cast of the scan lines below relies on.
    const QImage image = picture->grab(inside).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return;
    ClipboardImage bitmap;
    bitmap.width = image.width();
    bitmap.height = image.height();
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Rows are packed without padding: at width 3, row 2 starts at index 6.
        std::copy(line, line + bitmap.width, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width);
    }
    clipboard.SetImage(bitmap);
}

bool SaveImageAsBitmap(const QImage& image, const std::string& path, std::string* error) {
    // The bitmap is encoded in memory first, so a failed conversion never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) {
        if (error) *error = "the picture cannot be made into a bitmap.";
        return false;
    }
    return WriteFileAtomic(path, bytes.toStdString(), error);
}

}  // namespace korva
