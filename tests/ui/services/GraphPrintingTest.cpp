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
        p.end();
        QFrame::paintEvent(event);
    }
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
    EXPECT_EQ(flags, std::vector<int>{6});
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(fakes.messages.shown.empty());
    // On a printable area of 8 by 10.5 inches: 7 by 3.5 inches, 0.75 inch in and 0.5 down.
    QPrinter& device = Printer().Device();
    const auto box = PrintedPictureBox(device, QSizeF(graph.size()));
    ASSERT_TRUE(box);
    const double dpi = device.logicalDpiX();
    EXPECT_NEAR(box->x() / dpi, 0.75, 1e-6);
    EXPECT_NEAR(box->y() / dpi, 0.5, 1e-6);
    EXPECT_NEAR(box->width() / dpi, 7, 1e-6);
    EXPECT_NEAR(box->height() / dpi, 3.5, 1e-6);
    // The printer keeps what the dialog chose for the next command.
    EXPECT_EQ(device.outputFileName(), QString::fromStdString(pdf));
}

TEST_F(GraphPrinting, ACancelledDialogPrintsNothingAndAPictureWithoutHeightIsReported) {
    const std::string pdf = dir.File("cancelled.pdf");
    PrintToPdf(Printer(), pdf, false);
    EXPECT_FALSE(PrintPicture(Printer(), fakes.messages, WidgetPicture(&graph)));
    EXPECT_FALSE(FileExistsNoCase(pdf));
    EXPECT_TRUE(fakes.messages.shown.empty());
    PrintToPdf(Printer(), dir.File("flat.pdf"));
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
    // The curve's colour is inside the printed box, 0.25 + 0.75 inch in and 0.25 + 0.5 down,
    // and the paper around it is white.
    const QImage page = sheet.toImage();
    const double perInch = sheet.width() / 8.5;
    const QRect box(qRound(1.0 * perInch), qRound(0.75 * perInch), qRound(7 * perInch), qRound(3.5 * perInch));
    EXPECT_EQ(QColor(page.pixel(box.center())).rgb() != QColor(Qt::white).rgb(), true);
    EXPECT_EQ(QColor(page.pixel(box.left() - 3, box.center().y())), QColor(Qt::white));
    EXPECT_EQ(QColor(page.pixel(box.center().x(), box.bottom() + 4)), QColor(Qt::white));
    Snap(preview, "print-preview");
    // File > Exit closes it; the next preview loads a fresh window.
    preview->findChild<QAction*>("mnuExit")->trigger();
    Settle();
    EXPECT_EQ(window->services().Preview(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(GraphPrinting, PictureCopyPutsTheInsideOfThePictureOnTheClipboard) {
    graph.show();
    CopyPictureToClipboard(fakes.clipboard, &graph);
    const ClipboardImage& image = fakes.clipboard.Image();
    ASSERT_FALSE(image.Empty());
    const qreal ratio = graph.devicePixelRatioF();
    EXPECT_EQ(image.width, qRound((400 - 4) * ratio));
    EXPECT_EQ(image.height, qRound((200 - 4) * ratio));
    EXPECT_EQ(image.pixels[static_cast<std::size_t>(5 * image.width + 5)], QColor(253, 246, 200).rgba());
}

}  // namespace
}  // namespace korva::test
