/*
 * Places a painted picture on paper in twips and converts the result to the pixels of its target,
 * the printer's for printing and the sheet's for the preview. PrintPicture shows the dialog, works
 * out the box for the device and paints one page. The preview window fits the same way against the
 * whole paper and paints into a pixmap that a label shows. Both give up with a message before
 * painting when the picture cannot be placed.
 */
#include "services/GraphPrinting.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include "platform/MessageService.h"
#include "platform/ProgramPrinter.h"
#include "screens/DataEntryView.h"
#include "services/PageFit.h"

namespace korva {

namespace {

constexpr double kTwipsPerInch = 1440;
// The views' scale of the screen (DataEntryView::Px).
constexpr double kTwipsPerPixel = 15;

// The printable area in twips: its place on the paper and its size.
QRectF PrintableTwips(QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::Inch);
    const QRectF page = printer.pageRect(QPrinter::Inch);
    return QRectF((page.left() - paper.left()) * kTwipsPerInch, (page.top() - paper.top()) * kTwipsPerInch,
                  page.width() * kTwipsPerInch, page.height() * kTwipsPerInch);
}

}  // namespace

std::optional<QRectF> PrintedPictureBox(QPrinter& printer, QSizeF pictureSize,
                                        PrintPlacement placement) {
    // Only the area's size is used below. The box is counted from the printable area's own corner,
    // so adding the offset would shift the picture by the margin a second time.
    const QRectF area = PrintableTwips(printer);
    // Own size needs the picture in the page's unit: 400 pixels across become 400 * 15 = 6000
    // twips.
    const std::optional<PageFit> fit =
        placement == PrintPlacement::FitToPage
            ? FitToPage(pictureSize.width(), pictureSize.height(), area.width(), area.height())
            : AtOwnSize(pictureSize.width() * kTwipsPerPixel, pictureSize.height() * kTwipsPerPixel,
                        area.width(), area.height());
    if (!fit) return std::nullopt;
    // Each axis has its own factor, as a printer's resolutions may differ. At 600 dpi a left
    // offset of 1080 twips becomes 1080 * 600 / 1440 = 450 device pixels.
    const double dpiX = printer.logicalDpiX() / kTwipsPerInch;
    const double dpiY = printer.logicalDpiY() / kTwipsPerInch;
    return QRectF(fit->x * dpiX, fit->y * dpiY, fit->width * dpiX, fit->height * dpiY);
}

bool PrintPicture(ProgramPrinter& printer, MessageService& messages, const PaintedPicture& picture,
                  PrintPlacement placement) {
    PrintDialogOptions options = PrintDialogOptions::ForPicture();
    if (!printer.ShowPrintDialog(options)) return false;
    QPrinter& device = printer.Device();
    // Worked out after the dialog, since the choices made there can change the paper and
    // resolution it depends on.
    const std::optional<QRectF> box = PrintedPictureBox(device, picture.ScreenSize(), placement);
    QPainter painter;
    // The box is tested first, so a picture that cannot be placed never starts a print job.
    if (!box || !painter.begin(&device)) {
        messages.Warn("Printer Error", "Unable to print graph, check printer.");
        return false;
    }
    picture.Paint(painter, *box);
    // Ending the painter finishes the job, so it can still fail after the painting went well.
    if (!painter.end()) {
        messages.Warn("Printer Error", "Unable to print graph, check printer.");
        return false;
    }
    return true;
}

PrintPreviewWindow::PrintPreviewWindow(QWidget* owner, std::function<void()> closed)
    : QWidget(owner, Qt::Window), closed_(std::move(closed)) {
    setObjectName("frmGraphPP");
    setWindowTitle("Print Preview");
    // The window deletes itself once closed; `closed` is the owner's notice to drop its pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("&File");
    file->menuAction()->setObjectName("mnuFile");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    layout->addWidget(menus);
    // This widget has no layout of its own: Init measures it and places the sheet by hand.
    page_ = new QWidget(this);
    layout->addWidget(page_, 1);
    sheet_ = new QLabel(page_);
    sheet_->setObjectName("GraphicsPicture");
    resize(DataEntryView::Px(7380), DataEntryView::Px(5220));
    move(DataEntryView::Px(765), DataEntryView::Px(1605));
}

void PrintPreviewWindow::TakeOwnerSize(const QSize& size) {
    // An empty size keeps the one set by the constructor. Call this before Init, which lays the
    // sheet out for the size it finds.
    if (size.width() > 0 && size.height() > 0) resize(size);
}

bool PrintPreviewWindow::Init(const PaintedPicture& picture, const QString& /*caption*/, QPrinter& printer,
                              MessageService& messages) {
    // The picture is fitted to the whole paper, not to the printable area as printing does.
    const QRectF paper = printer.paperRect(QPrinter::Inch);
    const QSizeF screen = picture.ScreenSize();
    const std::optional<PageFit> fit =
        FitToPage(screen.width(), screen.height(), paper.width() * kTwipsPerInch,
                  paper.height() * kTwipsPerInch);
    if (!fit) {
        messages.Warn("GraphicsPicture Preview Error", "Unable to display preview.");
        return false;
    }
    // The sheet takes the paper's proportions, as large as the window holds with a margin
    // of half an inch of screen at each side.
    show();
    const int margin = DataEntryView::Px(720);
    // Measured after show(), when the layout has given page_ its size. The width loses a margin on
    // both sides, the height one in all, half above and half below. The minimum of 1 keeps the
    // division by the height valid in a tiny window.
    const QSize room(std::max(1, page_->width() - 2 * margin), std::max(1, page_->height() - margin));
    const double paperShape = paper.width() / paper.height();
    QSize sheet = room;
    // Paper wider in shape than the room is limited by the width, other paper by the height. Paper
    // of 8.5 by 11 inches has shape 0.773; in a room of 400 by 300 the height stays 300 and the
    // width becomes 231.
    if (paperShape >= static_cast<double>(room.width()) / room.height()) {
        sheet.setHeight(std::max(1, static_cast<int>(room.width() / paperShape)));
    } else {
        sheet.setWidth(std::max(1, static_cast<int>(room.height() * paperShape)));
    }
    sheet_->setGeometry((page_->width() - sheet.width()) / 2, margin / 2, sheet.width(), sheet.height());

    // One sheet unit is one twip of paper, counted from the paper's top-left corner.
    const double scale = sheet.width() / (paper.width() * kTwipsPerInch);
    QPixmap page(sheet);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(fit->x * scale, fit->y * scale, fit->width * scale, fit->height * scale);
    picture.Paint(painter, box);
    painter.setPen(QColor(128, 128, 128));
    // Drawn last so the picture cannot cover it, and one pixel smaller so that the right and
    // bottom edges fall inside the pixmap.
    painter.drawRect(QRectF(0, 0, sheet.width() - 1, sheet.height() - 1));
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    sheet_->setPixmap(page);
    raise();
    activateWindow();
    return true;
}

void PrintPreviewWindow::closeEvent(QCloseEvent* event) {
    // Runs while the window still exists; the deletion follows once the close is accepted.
    if (closed_) closed_();
    event->accept();
}

}  // namespace korva
