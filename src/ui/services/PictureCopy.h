// Copy To Clipboard of the graph windows and the schematic: the picture as a bitmap on the
// clipboard, as large as it is shown (its frame left out).
#pragma once

class QWidget;

namespace korva {

class ClipboardService;

void CopyPictureToClipboard(ClipboardService& clipboard, QWidget* picture);

}  // namespace korva
