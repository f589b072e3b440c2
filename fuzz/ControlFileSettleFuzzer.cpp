// Feeds arbitrary bytes to the control-file opener and checks that whatever opens settles after
// one save (see tests/support/SettleCheck.h): the file is opened and saved, the saved file is
// opened and saved again, both saves must give the same bytes and no element or record of the
// first open may be lost. Every input is checked three ways: with the element texts passed
// through unchanged, and with every element put through its record reader and writer, the
// question before a store drops a record answered No, then Yes. The check with Yes is left out
// when the one with No asked nothing: it would run exactly the same. A file that does not
// settle aborts with the reason, so libFuzzer keeps it.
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
    };
    static constexpr Way kWays[] = {{false, MessageAnswer::No, ""},
                                    {true, MessageAnswer::No, " (elements rewritten, No)"},
                                    {true, MessageAnswer::Yes, " (elements rewritten, Yes)"}};
    for (const Way& way : kWays) {
        const korva::test::SettleResult result = korva::test::CheckSettles(bytes, way.rewrite, way.answer);
        if (!result.opened) return 0;
        if (!result.problem.empty()) {
            std::fprintf(stderr, "does not settle%s: %s\n", way.name, result.problem.c_str());
            std::abort();
        }
        if (way.rewrite && result.answered == 0) break;
    }
    return 0;
}
