// Copy To Clipboard of the graph windows and the schematic: the picture as a bitmap on the
// clipboard, as large as it is shown (its frame left out). Save As of the graph windows: a
// picture's image as a bitmap file.
#pragma once

#include <string>

class QImage;
class QWidget;

namespace korva {

class ClipboardService;

void CopyPictureToClipboard(ClipboardService& clipboard, QWidget* picture);

// Writes the image as a bitmap (BMP) file under the name given, through a temporary file
// renamed over it; false, with the reason, when it cannot be written.
bool SaveImageAsBitmap(const QImage& image, const std::string& path, std::string* error = nullptr);

}  // namespace korva
