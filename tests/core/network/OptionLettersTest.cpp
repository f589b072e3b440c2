// The output option letters a subwatershed's store writes under run type L ("NL") are that
// store's alone: a subwatershed stored afterwards under another run type, chosen on the global
// data screen, writes its GO record without them, and the file saved walks back with Next
// unchanged and without a question.
#include <string>

#include "app/GlobalDataScreen.h"
#include "core/network/SweepSupport.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

// The run type chosen on the global data screen by its options and boxes, left with Next.
void ChooseRunType(OpenFile& f, std::initializer_list<const char*> clicks, const char* runType) {
    auto& global = f.session.screens.Get<GlobalDataScreen>();
    global.Activate();
    for (const char* control : clicks)
        if (global.At(control).kind == ControlKind::Option ? !global.Value(control) : true) global.Click(control);
    ASSERT_TRUE(global.BeforeLeave(LeaveBy::Next));
    ASSERT_EQ(f.session.job.RunTypeLetter + f.session.job.RunTypeDigit, runType);
}

// The element opened and left at once by the Schematic button of its first screen.
void OpenAndLeave(OpenFile& f, const char* id) {
    f.slot = f.SlotOf(id);
    ASSERT_NE(f.slot, 0) << id;
    f.Edit();
    ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
    ASSERT_TRUE(f.Store());
}

std::string GoRecordOf(const std::string& block) {
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (line.starts_with("GO,")) return std::string(line);
    }
    return {};
}

TEST(OptionLetters, ASubwatershedStoreUnderRunTypeLLeavesNoLettersToTheNextStore) {
    const std::string bytes =
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/raintables-and-hydrographs-B3.KCF").value_or("");
    OpenFile f(bytes);
    ASSERT_TRUE(f.opened);
    ChooseRunType(f, {"optSPECIAL"}, "L9");
    OpenAndLeave(f, "W2");
    EXPECT_EQ(GoRecordOf(f.Block()).substr(10, 2), "NL") << f.Block();
    ChooseRunType(f, {"optBELMGX14", "boxPSGX14", "boxSDHGX14"}, "B3");
    for (const char* id : {"W1", "W2"}) {
        SCOPED_TRACE(id);
        OpenAndLeave(f, id);
        EXPECT_EQ(TrimRight(GoRecordOf(f.Block()).substr(0, 20)), "GO,DESIGN") << f.Block();
        // Walked again with Next, the element asks nothing and stores what it holds.
        ExpectTheWalkGivesItBack(f, f.Block());
    }
}

}  // namespace
}  // namespace korva::test
