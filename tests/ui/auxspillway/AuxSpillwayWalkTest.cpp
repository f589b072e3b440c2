// The direct-coordinate road of an outlet structure under run type C, walked with the real
// screens from the surface profile to the output options: every value read back in place, the
// checks on the way, and the stored block the same as the file's.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "screens/GridCellEditor.h"
#include "screens/auxspillway/AuxMaterialView.h"
#include "screens/auxspillway/AuxSurfConditionView.h"
#include "screens/auxspillway/AuxSurfProfileView.h"
#include "ui/structure/StructureWalkSupport.h"

namespace korva::test {
namespace {

class AuxSpillwayWalk : public StructureWalk {
  protected:
    void Show(const char* form) {
        host().ShowScreen(form);
        Settle();
        ASSERT_EQ(host().ActiveForm(), form);
    }
    QString TextOf(const char* form, const char* name) {
        QWidget* w = host().ViewOf(form)->Widget(name);
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        return {};
    }
    void Snapshot(const char* form, const QString& name) { Snap(host().ViewOf(form)->parentWidget(), name); }
};

TEST_F(AuxSpillwayWalk, AlongTheDirectCoordinatesToTheOutputOptionsAndBackWithTheSameRecords) {
    OpenFixture("direct_C.KCF", "auxspillway");
    const std::string before = Stored();
    EditStructure();
    EXPECT_EQ(session.job.RunTypeLetter, "C");

    // The crest screen's Next leads here on this road; its window comes with the crest screen.
    Show("STRfrmAuxSurfProfile");
    Snapshot("STRfrmAuxSurfProfile", "aux-profile");
    EXPECT_EQ(TextOf("STRfrmAuxSurfProfile", "txtTopsoil"), "0.5");
    EXPECT_EQ(TextOf("STRfrmAuxSurfProfile", "txtUserLabel"), "EXIT PROFILE");
    auto* profile = static_cast<AuxSurfProfileView*>(host().ViewOf("STRfrmAuxSurfProfile"));
    EXPECT_EQ(profile->Table()->model()->index(1, 4).data().toString(), "1008");
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmAuxSurfCondition");
    Snapshot("STRfrmAuxSurfCondition", "aux-conditions");
    EXPECT_EQ(TextOf("STRfrmAuxSurfCondition", "txtEnd"), "150");
    // Its Next leads to the cross section, whose window is not in this build: the screen stays.
    Press("cmdNext");
    EXPECT_EQ(host().ActiveForm(), "STRfrmAuxSurfCondition");
    EXPECT_TRUE(fakes.messages.shown.empty());

    Show("STRfrmMaterial");
    Snapshot("STRfrmMaterial", "aux-materials-1");
    EXPECT_EQ(TextOf("STRfrmMaterial", "lblNo"), "1");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "CLAY LOAM");
    EXPECT_TRUE(host().ViewOf("STRfrmMaterial")->Widget("txtPercent")->isVisible());
    Press("cmdNextMaterial");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "SANDSTONE");
    EXPECT_TRUE(host().ViewOf("STRfrmMaterial")->Widget("txtDetach")->isVisible());
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDetach"), "0.5");
    Snapshot("STRfrmMaterial", "aux-materials-2");
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmTopAndGen");
    Snapshot("STRfrmTopAndGen", "aux-fills");
    DataEntryView* fills = host().ViewOf("STRfrmTopAndGen");
    EXPECT_TRUE(fills->Widget("txtNum2")->isVisible());
    EXPECT_EQ(TextOf("STRfrmTopAndGen", "txtNum2"), "2");
    qobject_cast<QAbstractButton*>(fills->Widget("tab1"))->click();
    Settle();
    EXPECT_EQ(TextOf("STRfrmTopAndGen", "txtPlastic(0)"), "5");
    Snapshot("STRfrmTopAndGen", "aux-fills-topsoil");
    EXPECT_FALSE(session.project.DataChanged);
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmOutputOption");
    Press("cmdNext");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(session.flags.MaterialLoaded);
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
}

TEST_F(AuxSpillwayWalk, TypingIntoAMaterialIsKeptWhicheverWayTheScreenIsLeft) {
    OpenFixture("direct_C.KCF", "auxspillway");
    EditStructure();
    Show("STRfrmMaterial");
    QWidget* description = host().ViewOf("STRfrmMaterial")->Widget("txtDescript");
    description->setFocus();
    qobject_cast<QLineEdit*>(description)->selectAll();
    Type(description, "SILTY");
    EXPECT_TRUE(session.project.DataChanged);
    // Away through another screen and back: the material shows what was typed.
    Show("STRfrmAuxSurfProfile");
    Show("STRfrmMaterial");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "SILTY");
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_NE(Stored().find("ASCOORD    1        SILTY     N"), std::string::npos);
}

TEST_F(AuxSpillwayWalk, TheGridsEndTheirEntryOnTheRightButton) {
    OpenFixture("direct_C.KCF", "auxspillway");
    EditStructure();
    Show("STRfrmMaterial");
    auto* view = static_cast<AuxMaterialView*>(host().ViewOf("STRfrmMaterial"));
    GridCellEditor* grid = view->Table();
    grid->setFocus();
    grid->Grid().row = 1;
    grid->Grid().col = 5;
    grid->Refresh();
    QTest::keyClick(grid, Qt::Key_Return);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), view->Widget("cmdNextMaterial"));
    Show("STRfrmAuxSurfCondition");
    auto* surface = static_cast<AuxSurfConditionView*>(host().ViewOf("STRfrmAuxSurfCondition"));
    surface->Table()->setFocus();
    surface->Table()->Grid().row = 3;
    surface->Table()->Grid().col = 3;
    surface->Table()->Refresh();
    QTest::keyClick(surface->Table(), Qt::Key_C);
    EXPECT_EQ(surface->Table()->Grid().Text(3, 3), "5.6");
}

}  // namespace
}  // namespace korva::test
