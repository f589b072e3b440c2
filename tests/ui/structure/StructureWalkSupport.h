// Structures opened from the schematic and walked through their screens: the fixture's file
// opened, the structure edited, buttons pressed, and the forms shown on the way.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>

#include "network/ControlFileCodec.h"
#include "network/SchematicWindow.h"
#include "support/UiFixture.h"

namespace korva::test {

class StructureWalk : public UiFixture {
  protected:
    StructureWalk() {
        // On a real display the main window must be the active one for the keyboard focus.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get(), 2000);
        host().RegisterWindow("frmGlobalData", {[] {}, {}});
        host().RegisterWindow("frmKorva", {[] {}, {}});
    }

    void OpenFixture(const std::string& name, const std::string& folder = "structure") {
        ASSERT_TRUE(LoadControlFileText(session, std::string(KORVA_TEST_DATA_DIR) + "/" + folder + "/" + name));
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        host().ShowScreen("frmTopoModel");
        Settle();
    }
    SchematicWindow& schematic() { return *window->Schematic(); }
    bool SchematicShown() { return schematic().SubWindow()->isVisible() && host().ActiveForm().empty(); }

    void EditStructure() { EditElementIn(1); }
    void EditElementIn(int slot) {
        session.network.Select(slot);
        schematic().EditElement();
        Settle();
    }
    // Opens the fixture and the element of the slot on its first screen.
    void OpenElement(const std::string& name, const std::string& folder, int slot) {
        OpenFixture(name, folder);
        EditElementIn(slot);
    }
    void Press(const std::string& button) {
        DataEntryView* view = host().ViewOf(host().ActiveForm());
        ASSERT_NE(view, nullptr);
        auto* b = qobject_cast<QAbstractButton*>(view->Widget(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
        Settle();
    }
    // Presses Next until the schematic is back or the screen stays; returns the forms shown, in
    // order.
    std::vector<std::string> WalkWithNext(const QString& shots) {
        std::vector<std::string> forms;
        for (int step = 0; step < 20 && !SchematicShown(); ++step) {
            const std::string form = host().ActiveForm();
            if (!forms.empty() && forms.back() == form) break;
            forms.push_back(form);
            Snap(host().ViewOf(form), shots + "-" + QString::number(step + 1) + "-" + QString::fromStdString(form));
            Press("cmdNext");
        }
        return forms;
    }

    std::string Stored() { return session.elements.ElementText[1]; }
};

}  // namespace korva::test
