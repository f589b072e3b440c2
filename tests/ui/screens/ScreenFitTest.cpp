// What the data-entry screens show whole: every caption within its control, every ID box wide
// enough for the most characters of its field, the two-row grids of points with their row
// labels fixed beside the columns that scroll and no vertical scroll bar or empty band, the
// fill screen's material numbers beside their options, and the structure table's "Choose
// Value" dialog at the size of a screen.
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "app/GlobalDataScreen.h"
#include "screens/GridCellEditor.h"
#include "screens/structure/StructureTableScreen.h"
#include "ui/structure/StructureWalkSupport.h"

namespace korva::test {
namespace {

class ScreenFitTest : public StructureWalk {
  protected:
    DataEntryView* Show(const std::string& form) {
        if (host().ActiveForm() != form) host().ShowScreen(form);
        Settle();
        fakes.messages.shown.clear();
        return host().ActiveForm() == form ? host().ViewOf(form) : nullptr;
    }

    // Every shown label, option, check box and frame title of the screen holds its caption.
    void ExpectCaptionsFit(const std::string& form) {
        SCOPED_TRACE(form);
        DataEntryView* view = Show(form);
        ASSERT_NE(view, nullptr);
        Snap(view, QString::fromStdString("fit-" + form));
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            if (label->wordWrap() || label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            for (const QString& line : label->text().split('\n'))
                EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                    << label->objectName().toStdString() << " \"" << line.toStdString() << '"';
        }
        for (const QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
            if (qobject_cast<const QPushButton*>(button) || view->NameOf(button).empty()) continue;
            const QFontMetrics metrics(button->font());
            int widest = 0;
            for (const QString& line : button->text().remove('&').split('\n'))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // The indicator and the gap after it, as the style draws them.
            const int indicator =
                button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            if (button->styleSheet().isEmpty()) {
                EXPECT_LE(widest + indicator, button->width())
                    << button->objectName().toStdString() << " \"" << button->text().toStdString()
                    << '"';
            }
            EXPECT_LE(metrics.lineSpacing() * (button->text().count('\n') + 1), button->height())
                << button->objectName().toStdString();
        }
        for (const QGroupBox* frame : view->findChildren<QGroupBox*>()) {
            if (frame->title().isEmpty()) continue;
            EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 8,
                      frame->width())
                << frame->objectName().toStdString();
        }
    }
};

TEST_F(ScreenFitTest, StructureScreens) {
    OpenElement("walk_B.KCF", "structure", 1);
    for (const char* form : {"STRfrmStructureTable", "STRfrmPoolData", "STRfrmSpillwayType",
                             "STRfrmPSConduit", "STRfrmValleyElev", "STRfrmCenterlineProfile",
                             "STRfrmEmbankTemplate", "STRfrmOutputOption"})
        ExpectCaptionsFit(form);
}

TEST_F(ScreenFitTest, AuxiliarySpillwayScreens) {
    OpenElement("template_B.KCF", "auxspillway", 1);
    for (const char* form :
         {"STRfrmAScrest", "STRfrmAuxCross", "STRfrmAuxLength", "STRfrmAuxInTemplate",
          "STRfrmAuxExitTmp", "STRfrmMaterial", "STRfrmTopAndGen"})
        ExpectCaptionsFit(form);
    host().StoreElementAndShowSchematic();
    Settle();
    OpenElement("direct_C.KCF", "auxspillway", 1);
    for (const char* form : {"STRfrmAuxSurfProfile", "STRfrmAuxSurfCondition"})
        ExpectCaptionsFit(form);
}

TEST_F(ScreenFitTest, WatershedAndReachScreens) {
    OpenElement("faults.KCF", "runs", 2);
    for (const char* form :
         {"WSDfrmWatershedInfo", "WSDfrmWatershed", "WSDfrmRainfall", "WSDfrmRainfallTable"})
        ExpectCaptionsFit(form);
    host().StoreElementAndShowSchematic();
    Settle();
    OpenElement("faults.KCF", "runs", 3);
    for (const char* form : {"RCHfrmReachInfo", "RCHfrmReachData", "RCHfrmCrossSection"})
        ExpectCaptionsFit(form);
    host().StoreElementAndShowSchematic();
    Settle();
    OpenElement("walk_A1.KCF", "runs", 8);
    for (const char* form : {"WSDfrmStormRainfall", "WSDfrmHydrographTable"})
        ExpectCaptionsFit(form);
}

// Whether the whole text shows in the box: with the cursor after the last character, the text
// has not scrolled, so the cursor stands one text width right of where it stands at the start
// (a box too narrow scrolls its text to keep the cursor in view).
bool ShowsWhole(QLineEdit& box, const QString& text) {
    auto cursor = [&box] { return box.inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    box.setText(text);
    box.setCursorPosition(0);
    const int start = cursor().center().x();
    box.setCursorPosition(static_cast<int>(text.size()));
    const int end = cursor().center().x();
    return end - start == box.fontMetrics().horizontalAdvance(text) && end < box.width();
}

TEST_F(ScreenFitTest, IdBoxesShowTheMostCharactersOfTheirFields) {
    struct Case {
        const char* file;
        const char* folder;
        int slot;
        const char* form;
        const char* box;
        int characters;
    };
    const Case cases[] = {
        {"walk_B.KCF", "structure", 1, "STRfrmStructureTable", "txtStructureID", 5},
        {"faults.KCF", "runs", 2, "WSDfrmWatershedInfo", "txtWatershedId", 2},
        {"faults.KCF", "runs", 2, "WSDfrmRainfallTable", "txtID", 5},
        {"faults.KCF", "runs", 3, "RCHfrmReachInfo", "txtReachID", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        OpenElement(c.file, c.folder, c.slot);
        DataEntryView* view = Show(c.form);
        ASSERT_NE(view, nullptr);
        auto* box = qobject_cast<QLineEdit*>(view->Widget(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->maxLength(), c.characters);
        EXPECT_TRUE(ShowsWhole(*box, QString(c.characters, 'W'))) << box->width();
        // The box stays within its window.
        EXPECT_LE(box->geometry().right(), box->parentWidget()->width());
        Snap(view, QString("id-") + c.form);
        box->setText("");
        host().StoreElementAndShowSchematic();
        Settle();
    }
}

TEST_F(ScreenFitTest, TwoRowGridsKeepTheirRowLabelsInPlaceAndShowBothRowsAndNoMore) {
    const struct {
        const char* file;
        const char* folder;
        const char* form;
    } cases[] = {{"walk_B.KCF", "structure", "STRfrmCenterlineProfile"},
                 {"direct_C.KCF", "auxspillway", "STRfrmAuxSurfProfile"},
                 {"template_B.KCF", "auxspillway", "STRfrmMaterial"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        OpenElement(c.file, c.folder, 1);
        DataEntryView* view = Show(c.form);
        ASSERT_NE(view, nullptr);
        auto* grid = view->Widget("grdTable")->findChild<GridCellEditor*>();
        ASSERT_NE(grid, nullptr);
        const GridModel& cells = grid->Grid();
        ASSERT_EQ(cells.Rows(), 3);
        // Both rows whole in the table, without a vertical scroll bar, and no empty band
        // under them: the scroll bar follows the last row.
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
        EXPECT_EQ(grid->rowViewportPosition(1) + grid->rowHeight(1), grid->viewport()->height());
        EXPECT_LE(grid->geometry().bottom(), grid->parentWidget()->height());
        // The row labels stand at the left, whole, and stay there while the points scroll.
        const QHeaderView* labels = grid->verticalHeader();
        ASSERT_TRUE(labels->isVisible());
        for (int r = 0; r < 2; ++r) {
            const QString label = grid->model()->headerData(r, Qt::Vertical).toString();
            EXPECT_EQ(label, QString::fromStdString(cells.Text(r + 1, 0)).trimmed());
            EXPECT_FALSE(label.isEmpty());
            EXPECT_LT(labels->fontMetrics().horizontalAdvance(label), labels->width());
        }
        EXPECT_TRUE(grid->isColumnHidden(0));
        const QRect before = labels->geometry();
        QScrollBar* across = grid->horizontalScrollBar();
        ASSERT_GT(across->maximum(), 0);
        across->setValue(across->maximum());
        Settle();
        EXPECT_EQ(labels->geometry(), before);
        EXPECT_TRUE(labels->isVisible());
        // The first point has scrolled out of view beside them.
        EXPECT_LT(grid->columnViewportPosition(1), 0);
        Snap(view, QString("rows-") + c.form);
        host().StoreElementAndShowSchematic();
        Settle();
    }
}

TEST_F(ScreenFitTest, EveryStructureTableColumnShowsBesideTheScrollBar) {
    OpenElement("walk_B.KCF", "structure", 1);
    for (const char* digit : {"1", "2"}) {
        SCOPED_TRACE(digit);
        // Digit 2 adds the auxiliary spillway's discharge as a sixth column.
        session.job.RunTypeDigit = digit;
        Show("STRfrmPoolData");
        DataEntryView* view = Show("STRfrmStructureTable");
        ASSERT_NE(view, nullptr);
        auto* grid = view->Widget("grdTable")->findChild<GridCellEditor*>();
        ASSERT_NE(grid, nullptr);
        const int last = grid->model()->columnCount() - 1;
        EXPECT_EQ(last, digit == std::string("2") ? 5 : 4);
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last),
                  grid->viewport()->width());
        const QString heading = grid->model()->headerData(last, Qt::Horizontal).toString();
        if (last == 5) {
            EXPECT_EQ(heading.simplified(), "AS Discharge (CFS)");
        }
        Snap(view, QString("table-") + digit);
    }
}

TEST_F(ScreenFitTest, TheFillScreenShowsEachMaterialNumberBesideItsInPlaceOption) {
    OpenElement("template_B.KCF", "auxspillway", 1);
    DataEntryView* view = Show("STRfrmTopAndGen");
    ASSERT_NE(view, nullptr);
    const struct {
        const char* option;
        const char* label;
        const char* box;
    } fills[] = {{"optIn(0)", "lblNum1", "materNum(0)"}, {"optIn(1)", "lblNum2", "txtNum2"}};
    for (const auto& f : fills) {
        SCOPED_TRACE(f.option);
        auto* option = qobject_cast<QAbstractButton*>(view->Widget(f.option));
        ASSERT_NE(option, nullptr);
        option->click();
        Settle();
        QWidget* label = view->Widget(f.label);
        QWidget* box = view->Widget(f.box);
        ASSERT_TRUE(label && box);
        ASSERT_TRUE(label->isVisible() && box->isVisible());
        // On the option's line, right of its caption, the label before its box, all within the
        // fill's frame.
        const QRect line = option->geometry();
        for (const QWidget* w : {label, box}) {
            EXPECT_EQ(w->parentWidget(), option->parentWidget());
            EXPECT_LT(std::abs(w->geometry().center().y() - line.center().y()), line.height() / 2);
            EXPECT_LE(w->geometry().right(), w->parentWidget()->contentsRect().right());
        }
        const int caption = option->fontMetrics().horizontalAdvance(option->text().remove('&'));
        EXPECT_GT(label->x(), line.x() + caption);
        EXPECT_GT(box->x(), label->geometry().right());
    }
    // Neither fill's frame covers the other's.
    EXPECT_FALSE(view->Widget("Frame(0)")->geometry().intersects(view->Widget("Frame(1)")->geometry()));
    Snap(view, "fit-fills-in-place");
}

TEST_F(ScreenFitTest, TheChooseValueDialogTakesTheSizeOfADataEntryScreen) {
    OpenElement("walk_B.KCF", "structure", 1);
    DataEntryView* table = Show("STRfrmStructureTable");
    ASSERT_NE(table, nullptr);
    // A surface area beside the stored storage volumes: Next asks which column stays.
    session.screens.Get<StructureTableScreen>().Table().SetText(2, 2, "20");
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        asked = true;
        EXPECT_EQ(dialog->windowTitle(), "Choose Value");
        EXPECT_EQ(dialog->size(), DataEntryView::ScreenSize());
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        // Its frame in the middle, holding the question, the options and OK whole.
        auto* frame = dialog->findChild<QGroupBox*>();
        ASSERT_NE(frame, nullptr);
        EXPECT_LE(std::abs(frame->geometry().center().x() - dialog->rect().center().x()), 1);
        EXPECT_LE(std::abs(frame->geometry().center().y() - dialog->rect().center().y()), 1);
        for (const QWidget* w : frame->findChildren<QWidget*>())
            EXPECT_TRUE(frame->contentsRect().contains(w->geometry())) << w->metaObject()->className();
        Snap(dialog, "choose-value");
        auto* storage = dialog->findChildren<QRadioButton*>().value(1);
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->text(), "Storage Volume column");
        storage->click();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    auto* next = qobject_cast<QAbstractButton*>(table->Widget("cmdNext"));
    ASSERT_NE(next, nullptr);
    next->click();
    Settle();
    EXPECT_TRUE(asked);
    // The storage column stays; the surface area typed beside it goes.
    EXPECT_EQ(session.screens.Get<StructureTableScreen>().Table().Text(2, 2), "");
    EXPECT_EQ(session.screens.Get<StructureTableScreen>().Table().Text(2, 4), "60");
}

class GlobalDataFitTest : public UiFixture {};

TEST_F(GlobalDataFitTest, WatershedIdShowsEightCharacters) {
    host().RegisterWindow("frmKorva", {[] {}, [] {}});
    host().ShowScreen(GlobalDataScreen::kFormName);
    Settle();
    DataEntryView* view = host().ViewOf(GlobalDataScreen::kFormName);
    ASSERT_NE(view, nullptr);
    auto* box = qobject_cast<QLineEdit*>(view->Widget("txtWatershedId"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxLength(), 8);
    EXPECT_TRUE(ShowsWhole(*box, "WWWWWWWW")) << box->width();
    EXPECT_LE(box->geometry().right(), view->width());
    Snap(view, "id-frmGlobalData");
}

}  // namespace
}  // namespace korva::test
