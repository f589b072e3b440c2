// Feeds arbitrary bytes to the control-file opener and checks that whatever opens settles after
// one save (see tests/support/SettleCheck.h): the file is opened and saved, the saved file is
// opened and saved again, both saves must give the same bytes and no element or record of the
// first open may be lost. Every input is checked twice: with the element texts passed through
// unchanged, and with every element put through its record reader and writer. A file that does
// not settle aborts with the reason, so libFuzzer keeps it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/SettleCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool rewrite : {false, true}) {
        const korva::test::SettleResult result = korva::test::CheckSettles(bytes, rewrite);
        if (!result.problem.empty()) {
            std::fprintf(stderr, "does not settle%s: %s\n",
                         rewrite ? " (elements rewritten)" : "", result.problem.c_str());
            std::abort();
        }
    }
    return 0;
}
