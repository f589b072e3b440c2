// The headings of every grid of the data-entry screens, as they are shown: each word of a
// heading within its column, its lines within the heading row, and the table's first row whole
// below the heading row when the screen opens.
#include <QAbstractButton>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>

#include "screens/GridCellEditor.h"
#include "ui/structure/StructureWalkSupport.h"

namespace korva::test {
namespace {

class GridHeadingTest : public StructureWalk {
  protected:
    // Shows the screen (or takes the one in front) and checks the grid's headings.
    void ExpectHeadingsFit(const std::string& form, const char* gridName = "grdTable") {
        SCOPED_TRACE(form + " " + gridName);
        if (host().ActiveForm() != form) host().ShowScreen(form);
        Settle();
        ASSERT_EQ(host().ActiveForm(), form);
        QWidget* frame = host().ViewOf(form)->Widget(gridName);
        ASSERT_NE(frame, nullptr);
        auto* grid = frame->findChild<GridCellEditor*>();
        ASSERT_NE(grid, nullptr);
        const QHeaderView* header = grid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            const QString text =
                grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const int width = header->sectionSize(c);
            for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word) + 2 * margin, width)
                    << "\"" << word.toStdString() << "\" of column " << c;
            const QRect lines =
                metrics.boundingRect(QRect(0, 0, std::max(width - 2 * margin, 1), 10000),
                                     Qt::TextWordWrap | Qt::AlignCenter, text);
            EXPECT_LE(lines.height(), header->height()) << "\"" << text.toStdString() << "\"";
        }
        EXPECT_GE(grid->viewport()->geometry().top(), header->geometry().bottom());
        EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
        EXPECT_EQ(grid->rowViewportPosition(0), 0);
    }
};

TEST_F(GridHeadingTest, StructureScreens) {
    OpenElement("walk_B.KCF", "structure", 1);
    ExpectHeadingsFit("STRfrmStructureTable");
    ExpectHeadingsFit("STRfrmCenterlineProfile");
    // Digit 2: the table keeps its auxiliary-spillway discharge column.
    session.job.RunTypeDigit = "2";
    host().ShowScreen("STRfrmPoolData");
    Settle();
    ExpectHeadingsFit("STRfrmStructureTable");
    EXPECT_EQ(host()
                  .ViewOf("STRfrmStructureTable")
                  ->Widget("grdTable")
                  ->findChild<GridCellEditor*>()
                  ->model()
                  ->columnCount(),
              6);
}

TEST_F(GridHeadingTest, AuxiliarySpillwayScreens) {
    OpenElement("direct_C.KCF", "auxspillway", 1);
    ExpectHeadingsFit("STRfrmAuxSurfProfile");
    // The surface conditions as Next from the surface profile shows them.
    host().ViewOf("STRfrmAuxSurfProfile")->PressNext();
    Settle();
    ExpectHeadingsFit("STRfrmAuxSurfCondition");
    // The check box beside the table is two lines high: its caption wraps to them, whole.
    auto* maintenance = qobject_cast<QAbstractButton*>(
        host().ViewOf("STRfrmAuxSurfCondition")->Widget("MaintenanceCheck"));
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->text().split('\n').join(' '), "Use Maintenance Code for Integrity");
    const QRect caption = QFontMetrics(maintenance->font())
                              .boundingRect(QRect(0, 0, 10000, 10000), 0, maintenance->text());
    EXPECT_LE(caption.width() + maintenance->iconSize().width() + 8, maintenance->width());
    EXPECT_LE(caption.height(), maintenance->height());
    ExpectHeadingsFit("STRfrmMaterial");
}

TEST_F(GridHeadingTest, WatershedAndReachScreens) {
    OpenElement("faults.KCF", "runs", 2);
    ExpectHeadingsFit("WSDfrmRainfallTable");
    host().StoreElementAndShowSchematic();
    Settle();
    OpenElement("faults.KCF", "runs", 3);
    ExpectHeadingsFit("RCHfrmCrossSection");
    host().StoreElementAndShowSchematic();
    Settle();
    OpenElement("walk_A1.KCF", "runs", 8);
    ExpectHeadingsFit("WSDfrmHydrographTable");
    ExpectHeadingsFit("WSDfrmHydrographTable", "varTable");
}

}  // namespace
}  // namespace korva::test
