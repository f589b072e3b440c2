// The example project that ships with the program is the first file a user opens: it must be
// one the checker passes and one that every screen gives back unchanged.
#include <QPushButton>
#include <filesystem>
#include <set>

#include "app/FileCommands.h"
#include "elements/ElementKinds.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/SchematicWindow.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

class ExampleProject : public UiFixture {
protected:
    ExampleProject() {
        fs::copy(fs::path(KORVA_INSTALL_DIR) / "Example", project, fs::copy_options::recursive);
        EXPECT_TRUE(window->StartUp(path));
        original = ReadFileBytes(path).value_or("<missing>");
    }
    ~ExampleProject() override { fs::current_path(saved); }

    // Opens the element of a slot as Edit Element does and presses Next on every screen it
    // shows until the element is stored; returns the forms in the order they were shown.
    std::vector<std::string> WalkWithNext(int slot) {
        std::vector<std::string> forms;
        session.network.Select(slot);
        window->Schematic()->EditElement();
        Settle();
        while (session.elements.OpenSlot == slot) {
            const std::string form = host().ActiveForm();
            DataEntryView* view = host().ViewOf(form);
            if (!view || forms.size() > 12) {
                ADD_FAILURE() << "the walk of slot " << slot << " stopped on \"" << form << "\"";
                break;
            }
            forms.push_back(form);
            auto* next = qobject_cast<QPushButton*>(view->Widget("cmdNext"));
            if (!next) {
                ADD_FAILURE() << form << " has no Next button";
                break;
            }
            next->click();
            Settle();
            if (session.elements.OpenSlot == slot && host().ActiveForm() == form &&
                form != "WSDfrmHydrographTable") {
                ADD_FAILURE() << "Next stayed on " << form;
                break;
            }
        }
        return forms;
    }

    fs::path saved = fs::current_path();
    ScratchDir scratch;
    fs::path project = scratch.Path() / "Example";
    std::string path = (project / "Example.KCF").string();
    std::string original;
};

TEST_F(ExampleProject, EveryElementWalkedThroughItsScreensWithNextSavesTheSameBytes) {
    ASSERT_EQ(session.project.CurrentControlFile, path);
    ASSERT_GT(session.network.NumImages, 4);
    int walked = 0;
    std::set<std::string> walkedForms;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot) || !HandlersOf(session.network.KindOf(slot)).reader) continue;
        const std::string before = session.elements.ElementText[static_cast<std::size_t>(slot)];
        std::vector<std::string> forms = WalkWithNext(slot);
        walkedForms.insert(forms.begin(), forms.end());
        EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(slot)], before) << "slot " << slot;
        ++walked;
    }
    EXPECT_GE(walked, 4);
    for (const char* form : {"WSDfrmWatershedInfo", "WSDfrmWatershed", "WSDfrmRainfall", "JCTfrmJunction",
                             "RCHfrmReachInfo", "RCHfrmReachData", "RCHfrmCrossSection"})
        EXPECT_TRUE(walkedForms.count(form)) << form << " was not walked";
    // Nothing asked or refused on the way, and the file stored again is the file as it ships.
    for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_FALSE(session.project.DataChanged);
    std::string error;
    ASSERT_TRUE(SaveControlFile(session, path, &error)) << error;
    EXPECT_EQ(ReadFileBytes(path).value_or(""), original);
}

}  // namespace
}  // namespace korva::test
