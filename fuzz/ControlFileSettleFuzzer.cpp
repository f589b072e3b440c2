// Feeds arbitrary bytes to the control-file opener and checks that whatever opens settles after
// one save (see tests/support/SettleCheck.h): the file is opened and saved, the saved file is
// opened and saved again, both saves must give the same bytes and no element or record of the
// first open may be lost. Every input is checked four ways: with the element texts passed
// through unchanged; with every element put through its record reader and writer, the question
// before a store drops a record answered No, then Yes (left out when the one with No asked
// nothing: it would run exactly the same); and with every element stored twice by the Schematic
// button of its first screen, every question answered Yes, the second store giving back the first
// one's block and asking nothing. A file that does not settle aborts with the reason, so libFuzzer
// keeps it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/SettleCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using korva::MessageAnswer;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    struct Way {
        bool rewrite;
        MessageAnswer answer;
        const char* name;
        bool fromFirstScreen = false;
    };
    static constexpr Way kWays[] = {{false, MessageAnswer::No, ""},
                                    {true, MessageAnswer::No, " (elements rewritten, No)"},
                                    {true, MessageAnswer::Yes, " (elements rewritten, Yes)"},
                                    {true, MessageAnswer::Yes, " (stored twice from the first screen, Yes)", true}};
    bool askedNothing = false;
    for (const Way& way : kWays) {
        if (askedNothing && way.answer == MessageAnswer::Yes && !way.fromFirstScreen) continue;
        const korva::test::SettleResult result =
            korva::test::CheckSettles(bytes, way.rewrite, way.answer, way.fromFirstScreen);
        if (!result.opened) return 0;
        if (!result.problem.empty()) {
            std::fprintf(stderr, "does not settle%s: %s\n", way.name, result.problem.c_str());
            std::abort();
        }
        if (way.rewrite && !way.fromFirstScreen && result.answered == 0) askedNothing = true;
    }
    return 0;
}
