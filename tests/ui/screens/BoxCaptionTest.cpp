// The store question names every text box of an element's screens by the caption the user sees
// beside it, and every cell of their tables by the row label and heading the table shows: each
// screen is laid out as shown, in every layout the user can reach, and each box shown there is
// matched against the caption the view puts beside it.
//
// The caption beside a box is the shown label, option or check box nearest to its left on its
// row (its vertical centre within the box's height); a caption that ends in a comma reads on into
// the next one (the conduit's crest and its unit). Where nothing stands to the left it is the
// caption just above the box, or the title of the frame the box stands in. A box under one of
// its screen's shared headings (kHeadings) is named by its row and the heading:
// "Manning's "n" or Veg, Ret., Natural Ground:".
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <map>
#include <set>

#include "screens/GridCellEditor.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "ui/structure/StructureWalkSupport.h"

namespace korva::test {
namespace {

// The screens whose boxes stand under shared headings, and those headings: a column's label
// above the box, a frame around it or the tab in front of its page.
const std::map<std::string, std::vector<std::string>> kHeadings = {
    {"STRfrmAuxExitTmp", {"Label3", "lblNatural"}},
    {"STRfrmTopAndGen",
     {TopAndGenScreen::Name("Frame", 0), TopAndGenScreen::Name("Frame", 1),
      TopAndGenScreen::TabName(1), TopAndGenScreen::TabName(2)}},
};

// Boxes that no layout shows: the rainfall screens' durations, which every layout hides (the
// distribution chosen gives the duration).
const std::set<std::string> kNeverShown = {"WSDfrmRainfall/txtDuration",
                                           "WSDfrmStormRainfall/txtDuration"};

// A text as the user reads it: one line, single blanks, no access-key marks.
std::string Words(QString text) {
    text.remove(QRegularExpression("&(?=[^&])"));
    return text.simplified().toStdString();
}

std::string WithoutColon(std::string text) {
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return text;
}

bool HasLetter(const QString& text) {
    for (QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

// A caption as the view shows it: its words and where they are drawn, in the view's
// coordinates.
struct Shown {
    std::string words;
    QRect text;
    // The vertical centre of its widget.
    int middle;
    const QWidget* widget;
};

class BoxCaptionTest : public StructureWalk {
  protected:
    // Every text box and table of the screens checked was shown and checked in some layout.
    void TearDown() override {
        for (const auto& [form, names] : all_)
            for (const std::string& name : names)
                if (!checked_[form].contains(name) && !kNeverShown.contains(form + "/" + name))
                    ADD_FAILURE() << form << ": " << name << " was shown in no layout";
    }

    DataEntryView* Show(const std::string& form) {
        if (host().ActiveForm() != form) host().ShowScreen(form);
        Settle();
        fakes.messages.shown.clear();
        EXPECT_EQ(host().ActiveForm(), form);
        return host().ActiveForm() == form ? host().ViewOf(form) : nullptr;
    }
    void Click(const std::string& form, const std::string& name) {
        DataEntryView* view = Show(form);
        ASSERT_NE(view, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(view->Widget(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        button->click();
        Settle();
        fakes.messages.shown.clear();
    }

    // The shown labels (a bordered one shows a value, not a caption), options and check boxes
    // of the view, tabs apart.
    static std::vector<Shown> Captions(const DataEntryView& view) {
        std::vector<Shown> captions;
        for (const QWidget* w : view.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&view)) continue;
            const QPoint at = w->mapTo(&view, QPoint(0, 0));
            if (auto* label = qobject_cast<const QLabel*>(w)) {
                if (label->frameShape() != QFrame::NoFrame || Words(label->text()).empty())
                    continue;
                const QRect inside = label->contentsRect();
                int width = inside.width();
                if (!label->wordWrap()) {
                    width = 0;
                    for (const QString& line : label->text().split('\n'))
                        width = std::max(width, label->fontMetrics().horizontalAdvance(line));
                    width = std::min(width, inside.width());
                }
                const Qt::Alignment align =
                    QStyle::visualAlignment(label->layoutDirection(), label->alignment());
                const int left = align & Qt::AlignRight ? inside.right() + 1 - width
                                 : align & Qt::AlignHCenter
                                     ? inside.left() + (inside.width() - width) / 2
                                     : inside.left();
                captions.push_back(
                    {Words(label->text()),
                     QRect(at + QPoint(left, inside.top()), QSize(width, inside.height())),
                     at.y() + w->height() / 2, w});
            } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
                if (!qobject_cast<const QRadioButton*>(w) && !qobject_cast<const QCheckBox*>(w))
                    continue;
                // A tab of a tab strip heads a page; it is no caption of a box.
                if (!button->styleSheet().isEmpty() || Words(button->text()).empty()) continue;
                int width = 0;
                for (const QString& line : button->text().split('\n'))
                    width = std::max(width, button->fontMetrics().horizontalAdvance(line));
                width +=
                    button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                    button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
                captions.push_back({Words(button->text()),
                                    QRect(at, QSize(std::min(width, w->width()), w->height())),
                                    at.y() + w->height() / 2, w});
            }
        }
        return captions;
    }

    static QRect InView(const DataEntryView& view, const QWidget& w) {
        return QRect(w.mapTo(&view, QPoint(0, 0)), w.size());
    }

    // The caption nearest to the left of `x` on the row of `box` (at, in the view), if any.
    static const Shown* LeftOf(const std::vector<Shown>& captions, const QWidget& box,
                               const QRect& at, int x) {
        const Shown* nearest = nullptr;
        for (const Shown& c : captions) {
            if (!c.widget->parentWidget()->isAncestorOf(&box)) continue;
            if (c.middle < at.top() || c.middle > at.bottom()) continue;
            if (c.text.left() >= x || c.text.right() > x + 2) continue;
            if (!nearest || c.text.right() > nearest->text.right()) nearest = &c;
        }
        return nearest;
    }

    // What the user reads beside a box of the view.
    static std::string CaptionBeside(const DataEntryView& view, const QWidget& box) {
        const std::vector<Shown> captions = Captions(view);
        const QRect at = InView(view, box);
        if (const Shown* left = LeftOf(captions, box, at, at.left())) {
            std::string words = left->words;
            // A caption ending in a comma reads on into the one after it.
            for (const Shown* before = LeftOf(captions, box, at, left->text.left());
                 before && before->words.ends_with(',');
                 before = LeftOf(captions, box, at, before->text.left()))
                words = before->words + " " + words;
            return words;
        }
        // Nothing to the left: the caption just above the box, or its frame's title.
        const Shown* above = nullptr;
        for (const Shown& c : captions) {
            if (!c.widget->parentWidget()->isAncestorOf(&box)) continue;
            if (c.text.bottom() > at.top() + 2 || c.text.right() < at.left() ||
                c.text.left() > at.right())
                continue;
            if (!above || c.text.bottom() > above->text.bottom()) above = &c;
        }
        for (const QWidget* frame = box.parentWidget(); frame && frame != &view;
             frame = frame->parentWidget()) {
            auto* group = qobject_cast<const QGroupBox*>(frame);
            if (!group || Words(group->title()).empty()) continue;
            if (!above || InView(view, *group).top() > above->text.bottom())
                return Words(group->title());
            break;
        }
        return above ? above->words : std::string();
    }

    // The shared heading over a box of the form, "" for none.
    static std::string HeadingOver(const DataEntryView& view, const std::string& form,
                                   const QWidget& box) {
        auto headings = kHeadings.find(form);
        if (headings == kHeadings.end()) return {};
        const QRect at = InView(view, box);
        for (const std::string& name : headings->second) {
            const QWidget* w = view.Widget(name);
            if (!w || !w->isVisibleTo(&view)) continue;
            if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
                if (frame->isAncestorOf(&box)) return Words(frame->title());
            } else if (auto* tab = qobject_cast<const QAbstractButton*>(w)) {
                if (tab->isChecked()) return Words(tab->text());
            } else if (auto* label = qobject_cast<const QLabel*>(w)) {
                const QRect column = InView(view, *label);
                if (column.bottom() <= at.top() && column.right() >= at.left() &&
                    column.left() <= at.right())
                    return Words(label->text());
            }
        }
        return {};
    }

    // Every box and table the screen shows in its present layout is named as the view shows it.
    void ExpectCaptionsAsShown(const std::string& form, const std::string& layout = "") {
        SCOPED_TRACE(form + (layout.empty() ? "" : " (" + layout + ")"));
        DataEntryView* view = Show(form);
        ASSERT_NE(view, nullptr);
        Snap(view,
             QString::fromStdString("captions-" + form + (layout.empty() ? "" : "-" + layout)));
        const ScreenModel& model = view->Model();
        for (const auto& [grid, cells] : model.Grids())
            all_[form].insert(grid);
        for (const Control& c : model.Controls()) {
            if (c.kind != ControlKind::TextBox) continue;
            all_[form].insert(c.name);
            const QWidget* box = view->Widget(c.name);
            if (!box || !box->isVisibleTo(view)) continue;
            checked_[form].insert(c.name);
            const std::string beside = CaptionBeside(*view, *box);
            const std::string heading = HeadingOver(*view, form, *box);
            EXPECT_FALSE(beside.empty()) << c.name << " has no caption in sight";
            const std::string expected =
                heading.empty() ? beside
                                : WithoutColon(beside) + ", " + WithoutColon(heading) + ":";
            EXPECT_EQ(Words(QString::fromStdString(model.BoxCaption(c.name))), expected) << c.name;
        }
        for (const GridCellEditor* grid : view->findChildren<GridCellEditor*>()) {
            if (!grid->isVisibleTo(view)) continue;
            checked_[form].insert(grid->GridName());
            ExpectCellCaptionsAsShown(model, *grid);
        }
    }

    // Each cell of a table is named by its row label (the fixed column, or the row labels kept
    // beside a table that scrolls sideways) and its column's heading where they are words, else
    // by the row's and the column's number among the values.
    static void ExpectCellCaptionsAsShown(const ScreenModel& model, const GridCellEditor& view) {
        SCOPED_TRACE(view.GridName());
        auto& grid = const_cast<GridCellEditor&>(view).Grid();
        const QAbstractItemModel& cells = *view.model();
        const int fixedCols = grid.FixedCols();
        for (int r = 0; r < cells.rowCount(); ++r) {
            QString label;
            if (fixedCols > 0 && !view.isColumnHidden(0))
                label = cells.data(cells.index(r, 0)).toString();
            else if (view.verticalHeader()->isVisible())
                label = cells.headerData(r, Qt::Vertical).toString();
            const std::string row =
                HasLetter(label) ? Words(label) : "row " + std::to_string(r + 1);
            for (int c = fixedCols; c < cells.columnCount(); ++c) {
                if (view.isColumnHidden(c)) continue;
                const QString heading = view.horizontalHeader()->isVisible()
                                            ? cells.headerData(c, Qt::Horizontal).toString()
                                            : QString();
                const std::string column = HasLetter(heading)
                                               ? Words(heading)
                                               : "column " + std::to_string(c - fixedCols + 1);
                EXPECT_EQ(model.CellCaption(view.GridName(), r + grid.FixedRows(), c),
                          row + ", " + column + ":")
                    << "row " << r + grid.FixedRows() << ", column " << c;
            }
        }
    }

    // Chooses an item of a list as the user does, and leaves the list.
    void Choose(const std::string& form, const std::string& list, int item) {
        DataEntryView* view = Show(form);
        ASSERT_NE(view, nullptr);
        view->Model().UserSelectItem(list, item);
        view->Model().Leave(list);
        view->Render();
        Settle();
    }
    // Types a value into a box and leaves it.
    void Enter(const std::string& form, const std::string& box, const std::string& text) {
        DataEntryView* view = Show(form);
        ASSERT_NE(view, nullptr);
        view->Model().TextEdited(box, text);
        view->Model().Leave(box);
        view->Render();
        Settle();
        fakes.messages.shown.clear();
    }

    void StoreAndLeave() {
        host().StoreElementAndShowSchematic();
        Settle();
        fakes.messages.shown.clear();
    }

    // The text boxes and tables of each screen checked, and those shown in some layout.
    std::map<std::string, std::set<std::string>> all_;
    std::map<std::string, std::set<std::string>> checked_;
};

TEST_F(BoxCaptionTest, StructureScreens) {
    OpenElement("walk_B.KCF", "structure", 1);
    for (const char* form : {"STRfrmStructureTable", "STRfrmPoolData", "STRfrmValleyElev",
                             "STRfrmCenterlineProfile", "STRfrmEmbankTemplate"})
        ExpectCaptionsAsShown(form);
    // The conduit screen as each spillway type lays it out, on both of its pages, the hood's
    // conduit with a bend and straight.
    for (const char* type : {"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood"}) {
        Show("STRfrmSpillwayType");
        Click("STRfrmSpillwayType", type);
        for (const char* tab : {"tabInlet", "tabConduit"}) {
            Click("STRfrmPSConduit", tab);
            ExpectCaptionsAsShown("STRfrmPSConduit", std::string(type) + "-" + tab);
        }
    }
    Click("STRfrmPSConduit", "optStraightPipe");
    ExpectCaptionsAsShown("STRfrmPSConduit", "straight");
    // The valley's low point beside its option.
    Click("STRfrmValleyElev", "optLowPoint");
    ExpectCaptionsAsShown("STRfrmValleyElev", "low point");
    // The embankment's berms, several and one with its heights.
    Click("STRfrmEmbankTemplate", "optMult");
    ExpectCaptionsAsShown("STRfrmEmbankTemplate", "several berms");
    Click("STRfrmEmbankTemplate", "optSingle");
    Enter("STRfrmEmbankTemplate", "txtUp2", "10");
    Enter("STRfrmEmbankTemplate", "txtDown2", "12");
    ExpectCaptionsAsShown("STRfrmEmbankTemplate", "one berm");
    StoreAndLeave();
    // Digit 2: the structure table keeps its auxiliary-spillway discharge column.
    OpenElement("walk_B.KCF", "structure", 1);
    session.job.RunTypeDigit = "2";
    ExpectCaptionsAsShown("STRfrmPoolData", "digit 2");
    ExpectCaptionsAsShown("STRfrmStructureTable", "digit 2");
}

TEST_F(BoxCaptionTest, AuxiliarySpillwayScreens) {
    OpenElement("template_B.KCF", "auxspillway", 1);
    for (const char* tab : {"tabOptions", "tabCrest"}) {
        Click("STRfrmAScrest", tab);
        ExpectCaptionsAsShown("STRfrmAScrest", tab);
    }
    for (const char* crest : {"Option1", "Option2", "Option4"}) {
        Click("STRfrmAScrest", crest);
        ExpectCaptionsAsShown("STRfrmAScrest", crest);
    }
    for (const char* form : {"STRfrmAuxCross", "STRfrmAuxLength", "STRfrmAuxInTemplate"})
        ExpectCaptionsAsShown(form);
    for (const char* erodibility : {"optPercent", "optDetach"}) {
        Click("STRfrmMaterial", erodibility);
        ExpectCaptionsAsShown("STRfrmMaterial", erodibility);
    }
    for (const char* exit : {"optSlope", "optStation"}) {
        Click("STRfrmAuxExitTmp", exit);
        ExpectCaptionsAsShown("STRfrmAuxExitTmp", exit);
    }
    // Both fills of external material, each page of properties by both erodibilities.
    for (int fill = 0; fill < 2; ++fill) {
        Click("STRfrmTopAndGen", TopAndGenScreen::TabName(0));
        Click("STRfrmTopAndGen", TopAndGenScreen::Name("optIn", fill));
        ExpectCaptionsAsShown("STRfrmTopAndGen", "in place " + std::to_string(fill));
        Click("STRfrmTopAndGen", TopAndGenScreen::Name("optExternal", fill));
        Click("STRfrmTopAndGen", TopAndGenScreen::TabName(fill + 1));
        for (const char* erodibility : {"optPercent", "optDetach"}) {
            Click("STRfrmTopAndGen", TopAndGenScreen::Name(erodibility, fill));
            ExpectCaptionsAsShown("STRfrmTopAndGen", erodibility + std::to_string(fill));
        }
    }
    StoreAndLeave();
    OpenElement("direct_C.KCF", "auxspillway", 1);
    for (const char* form : {"STRfrmAuxSurfProfile", "STRfrmAuxSurfCondition"})
        ExpectCaptionsAsShown(form);
    StoreAndLeave();
    // Digit 9: the barrier station beside the surface profile.
    OpenElement("walk_L.KCF", "structure", 1);
    Click("STRfrmAuxSurfProfile", "chkBarrier");
    ExpectCaptionsAsShown("STRfrmAuxSurfProfile", "barrier");
    StoreAndLeave();
    // Run type H: the single cross section's bottom width.
    OpenElement("walk_H.KCF", "structure", 1);
    ExpectCaptionsAsShown("STRfrmAuxCross", "single");
}

TEST_F(BoxCaptionTest, WatershedReachAndJunctionScreens) {
    OpenElement("faults.KCF", "runs", 2);
    ExpectCaptionsAsShown("WSDfrmWatershedInfo");
    ExpectCaptionsAsShown("WSDfrmWatershed");
    // The rainfall screen's two pages; the PMP rainfall beside percentages.
    for (const char* tab : {"tabPrincipal", "tabAuxiliary"}) {
        Click("WSDfrmRainfall", tab);
        ExpectCaptionsAsShown("WSDfrmRainfall", tab);
    }
    Click("WSDfrmRainfall", "optPercentages");
    ExpectCaptionsAsShown("WSDfrmRainfall", "percentages");
    ExpectCaptionsAsShown("WSDfrmRainfallTable");
    StoreAndLeave();
    EditElementIn(3);
    ExpectCaptionsAsShown("RCHfrmReachInfo");
    // Each routing method, by the cross section and by its coefficients.
    for (int method = 0; method < 3; ++method) {
        Choose("RCHfrmReachData", "cmbRoutingMethod", method);
        ExpectCaptionsAsShown("RCHfrmReachData", "method " + std::to_string(method));
        ExpectCaptionsAsShown("RCHfrmCrossSection", "method " + std::to_string(method));
        if (method == 0) continue;
        Click("RCHfrmReachData", "optCoefficients");
        ExpectCaptionsAsShown("RCHfrmReachData", "coefficients " + std::to_string(method));
        Click("RCHfrmReachData", "optCrossSection");
    }
    StoreAndLeave();
    // A structure's: the outlet's quick return flow (run type B3), the watershed's length and
    // slope (run type H), the outlet's principal-spillway hydrograph with its quick return flow.
    OpenElement("walk_B.KCF", "structure", 1);
    ExpectCaptionsAsShown("WSDfrmWatershed", "outlet");
    StoreAndLeave();
    OpenElement("walk_H.KCF", "structure", 1);
    Click("WSDfrmWatershed", "optLength");
    ExpectCaptionsAsShown("WSDfrmWatershed", "length");
    StoreAndLeave();
    OpenElement("codes_B3.KCF", "runs", 1);
    ExpectCaptionsAsShown("WSDfrmHydrographTable", "outlet");
    StoreAndLeave();
    OpenElement("walk_A1.KCF", "runs", 8);
    for (const char* time : {"optConst", "optVariable"}) {
        Click("WSDfrmHydrographTable", time);
        ExpectCaptionsAsShown("WSDfrmHydrographTable", time);
    }
    StoreAndLeave();
    // Run type H7: the secondary Q47 design rainfall.
    OpenElement("design-Q47.KCF", "network/fullwidth", 2);
    ExpectCaptionsAsShown("WSDfrmRainfall", "H7");
    StoreAndLeave();
    OpenElement("walk_F1.KCF", "runs", 1);
    ExpectCaptionsAsShown("WSDfrmStormRainfall");
    StoreAndLeave();
    OpenElement("record-a-junction-cannot-hold.KCF", "network/settle", 1);
    ExpectCaptionsAsShown("JCTfrmJunction");
}

}  // namespace
}  // namespace korva::test
