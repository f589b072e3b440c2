/*
 * Prints pictures to PDF files through the program's printer and measures where they land, then
 * checks the print preview and the copy to the clipboard in pixels. PrintToPdf prepares the print
 * dialog's answer and the output file, so it has to run before the PrintPicture call it serves. A
 * real widget with a frame, a curve and text stands for a graph, while a picture of one flat
 * colour is used where the printed box must be found by its colour.
 */
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "files/FileIo.h"
#include "services/GraphPrinting.h"
#include "services/PictureCopy.h"
#include "services/ServiceWindows.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"
#include "support/PrintSupport.h"

namespace korva::test {
namespace {

// A graph twice as wide as high that paints itself: a framed red curve.
class SampleGraph : public QFrame {
public:
    // The size fixes the 2 to 1 proportion that the printing tests rely on, and the line width of
    // 2 is what the clipboard test subtracts on each side.
    SampleGraph() {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(2);
        resize(400, 200);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(253, 246, 200));
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(10, 190, 390, 10);
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, "Outflow");
        // The painter must end here, because QFrame::paintEvent opens its own on the same widget
        // and Qt allows one active painter per device. Calling it last draws the frame over the
        // fill.
        p.end();
        QFrame::paintEvent(event);
    }
};

// A picture of one colour, of a size on screen.
class FilledPicture : public PaintedPicture {
  public:
    explicit FilledPicture(QSizeF size) : size_(size) {}
    QSizeF ScreenSize() const override { return size_; }
    // Filling the whole box makes the coloured area in the PDF exactly the box that the printing
    // code chose.
    void Paint(QPainter& painter, const QRectF& box) const override {
        painter.fillRect(box, kColor);
    }
    static constexpr QColor kColor{253, 246, 200};

  private:
    QSizeF size_;
};

class GraphPrinting : public UiFixture {
protected:
    ProgramPrinter& Printer() { return window->services().Printer(); }
    ScratchDir dir;
    SampleGraph graph;
};

TEST_F(GraphPrinting, APictureLandsWhereThePageFitPutsIt) {
    const std::string pdf = dir.File("graph.pdf");
    std::vector<int> flags;
    PrintToPdf(Printer(), pdf, true, &flags);
    ASSERT_TRUE(PrintPicture(Printer(), fakes.messages, WidgetPicture(&graph)));
    // A single element means that the print dialog was asked once.
    EXPECT_EQ(flags, std::vector<int>{6});
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(fakes.messages.shown.empty());
    QPrinter& device = Printer().Device();
    const auto box = PrintedPictureBox(device, QSizeF(graph.size()));
    ASSERT_TRUE(box);
    // Dividing by the dots per inch turns the box into inches. It is measured from the printable
    // area, which starts 0.25 inch inside the paper, so 0.75 and 0.5 here become 1 and 0.75 on the
    // paper below. The height follows from the width: 7 * 200 / 400 = 3.5.
    const double dpi = device.logicalDpiX();
    EXPECT_NEAR(box->x() / dpi, 0.75, 1e-6);
    EXPECT_NEAR(box->y() / dpi, 0.5, 1e-6);
    EXPECT_NEAR(box->width() / dpi, 7, 1e-6);
    EXPECT_NEAR(box->height() / dpi, 3.5, 1e-6);
    // The printer keeps what the dialog chose for the next command.
    EXPECT_EQ(device.outputFileName(), QString::fromStdString(pdf));

    // On the paper: 7 by 3.5 inches, 1 inch and 0.75 inch from its edges.
    const std::string filled = dir.File("filled.pdf");
    PrintToPdf(Printer(), filled);
    ASSERT_TRUE(PrintPicture(Printer(), fakes.messages, FilledPicture(QSizeF(graph.size()))));
    const QRectF printed = PdfBoxOf(filled, FilledPicture::kColor);
    EXPECT_NEAR(printed.left(), 1, 0.01);
    EXPECT_NEAR(printed.top(), 0.75, 0.01);
    EXPECT_NEAR(printed.width(), 7, 0.01);
    EXPECT_NEAR(printed.height(), 3.5, 0.01);
}

TEST_F(GraphPrinting, APictureAtItsOwnSizeLandsInTheCornerOfThePrintableArea) {
    // 400 by 200 pixels of 15 twips: 4 1/6 by 2 1/12 inches, 0.25 inch from the paper's edges.
    const std::string pdf = dir.File("own.pdf");
    PrintToPdf(Printer(), pdf);
    ASSERT_TRUE(PrintPicture(Printer(), fakes.messages, FilledPicture({400, 200}),
                             PrintPlacement::OwnSize));
    QRectF printed = PdfBoxOf(pdf, FilledPicture::kColor);
    EXPECT_NEAR(printed.left(), 0.25, 0.01);
    EXPECT_NEAR(printed.top(), 0.25, 0.01);
    EXPECT_NEAR(printed.width(), 400 * 15 / 1440.0, 0.01);
    EXPECT_NEAR(printed.height(), 200 * 15 / 1440.0, 0.01);
    // A picture wider than the printable area is made smaller to fit it, in proportion.
    const std::string wide = dir.File("wide.pdf");
    PrintToPdf(Printer(), wide);
    // At 15 twips a pixel this picture would be 1600 * 15 / 1440 = 16.67 inches wide, but the
    // paper leaves 8.5 - 2 * 0.25 = 8. Scaled down to that width, its height is 8 * 400 / 1600 = 2
    // inches.
    ASSERT_TRUE(PrintPicture(Printer(), fakes.messages, FilledPicture({1600, 400}),
                             PrintPlacement::OwnSize));
    printed = PdfBoxOf(wide, FilledPicture::kColor);
    EXPECT_NEAR(printed.left(), 0.25, 0.01);
    EXPECT_NEAR(printed.width(), 8, 0.01);
    EXPECT_NEAR(printed.height(), 2, 0.01);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(GraphPrinting, ACancelledDialogPrintsNothingAndAPictureWithoutHeightIsReported) {
    const std::string pdf = dir.File("cancelled.pdf");
    PrintToPdf(Printer(), pdf, false);
    // A cancel and a failure both return false; the difference is that a cancel shows no message.
    EXPECT_FALSE(PrintPicture(Printer(), fakes.messages, WidgetPicture(&graph)));
    EXPECT_FALSE(FileExistsNoCase(pdf));
    EXPECT_TRUE(fakes.messages.shown.empty());
    PrintToPdf(Printer(), dir.File("flat.pdf"));
    // With no height the picture has no usable proportion, so it must be refused with a message
    // even though the dialog was accepted.
    graph.resize(400, 0);
    EXPECT_FALSE(PrintPicture(Printer(), fakes.messages, WidgetPicture(&graph)));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Printer Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "Unable to print graph, check printer.");
}

TEST_F(GraphPrinting, ThePreviewShowsThePageInThePapersProportions) {
    PrintToPdf(Printer(), dir.File("unused.pdf"));
    PrintDialogOptions options = PrintDialogOptions::ForPicture();
    Printer().ShowPrintDialog(options);
    graph.show();
    window->services().ShowPrintPreview(WidgetPicture(&graph), "Outflow Hydrograph", QSize(700, 560));
    Settle();
    PrintPreviewWindow* preview = window->services().Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Print Preview");
    EXPECT_EQ(preview->size(), QSize(700, 560));
    const QPixmap sheet = preview->Sheet()->pixmap();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_NEAR(static_cast<double>(sheet.width()) / sheet.height(), 8.5 / 11, 0.01);
    // The picture is fitted to the whole paper of 8.5 by 11 inches: 7.5 by 3.75 inches, 0.75
    // inch from its left edge and 0.5 inch from its top; the paper around it is white.
    const QImage page = sheet.toImage();
    // The sheet's pixel size is not fixed, so the expected box is scaled from its width. A sheet
    // 425 pixels wide gives 50 pixels per inch and a box at 38, 25 of 375 by 188 pixels.
    const double perInch = sheet.width() / 8.5;
    const QRect box(qRound(0.75 * perInch), qRound(0.5 * perInch), qRound(7.5 * perInch),
                    qRound(3.75 * perInch));
    const QColor yellow(253, 246, 200);
    // The three pixels on either side of the edge leave room for rounding and, inside, for the
    // frame. The top left and bottom right corners are used because the curve runs between the
    // other two.
    for (QPoint inside : {box.topLeft() + QPoint(3, 3), box.bottomRight() - QPoint(3, 3)})
        EXPECT_EQ(QColor(page.pixel(inside)), yellow) << inside.x() << "," << inside.y();
    for (QPoint outside : {box.topLeft() - QPoint(3, 3), box.bottomRight() + QPoint(3, 3)})
        EXPECT_EQ(QColor(page.pixel(outside)), QColor(Qt::white))
            << outside.x() << "," << outside.y();
    Snap(preview, "print-preview");
    // File > Exit closes it; the next preview loads a fresh window.
    preview->findChild<QAction*>("mnuExit")->trigger();
    Settle();
    // The service must forget the closed window, otherwise the next preview would get a dead one.
    EXPECT_EQ(window->services().Preview(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(GraphPrinting, PictureCopyPutsTheInsideOfThePictureOnTheClipboard) {
    graph.show();
    CopyPictureToClipboard(fakes.clipboard, &graph);
    const ClipboardImage& image = fakes.clipboard.Image();
    ASSERT_FALSE(image.Empty());
    const qreal ratio = graph.devicePixelRatioF();
    // The frame of 2 pixels is cut from both sides, leaving 396 by 196, times the screen's pixel
    // ratio: a ratio of 2 gives 792 by 392.
    EXPECT_EQ(image.width, qRound((400 - 4) * ratio));
    EXPECT_EQ(image.height, qRound((200 - 4) * ratio));
    // Pixels are stored row by row, so this is column 5 of row 5, a spot that neither the curve
    // nor the text reaches.
    EXPECT_EQ(image.pixels[static_cast<std::size_t>(5 * image.width + 5)], QColor(253, 246, 200).rgba());
}

}  // namespace
}  // namespace korva::test
