// The child windows keep the maximised state the user gave them: a window shown in place of
// another (the home screen after New File, the schematic after the control file window is
// closed, the schematic again after Continue) comes up maximised while the windows were
// maximised, and normal once the user restored them.
#include <QMdiArea>

#include "app/HomeScreen.h"
#include "network/ControlFileWindow.h"
#include "network/SchematicWindow.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

class WindowStateTest : public ProjectWindowTest {
  protected:
    QMdiSubWindow* Active() { return window->area()->activeSubWindow(); }
};

TEST_F(WindowStateTest, ShownWindowsKeepTheMaximisedState) {
    HomeScreen& home = OpenFixture(
        std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF", "dam.KCF");
    window->resize(900, 700);
    home.SubWindow()->showMaximized();
    Settle();

    // New File: the home screen comes back maximised.
    home.Action("mnuNew")->trigger();
    Settle();
    ASSERT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
    EXPECT_EQ(Active(), home.SubWindow());
    EXPECT_TRUE(home.SubWindow()->isMaximized());
    Snap(window.get(), "state-new-file");

    // The schematic, the control file window over it, and the schematic again once that is
    // closed.
    SchematicWindow& schematic = *window->Schematic();
    schematic.ShowWindow();
    Settle();
    EXPECT_TRUE(schematic.SubWindow()->isMaximized());
    session.network.Select(session.network.RootIndex);
    schematic.ShowControlFileText();
    Settle();
    QMdiSubWindow* text = schematic.OutputWindow()->SubWindow();
    EXPECT_EQ(Active(), text);
    EXPECT_TRUE(text->isMaximized());
    text->close();
    Settle();
    EXPECT_FALSE(text->isVisible());
    ASSERT_NE(Active(), nullptr);
    EXPECT_TRUE(Active()->isMaximized()) << Active()->windowTitle().toStdString();
    schematic.ShowWindow();
    Settle();
    EXPECT_TRUE(schematic.SubWindow()->isMaximized());
    Snap(window.get(), "state-control-file-closed");

    // Restored by the user, the windows come up normal from then on.
    schematic.SubWindow()->showNormal();
    Settle();
    schematic.HomeScreen();
    Settle();
    EXPECT_EQ(Active(), home.SubWindow());
    EXPECT_FALSE(home.SubWindow()->isMaximized());
}

}  // namespace
}  // namespace korva::test
