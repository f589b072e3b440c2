// Feeds arbitrary bytes to the control-file opener and checks that whatever opens settles after
// one save (see tests/support/SettleCheck.h): the file is opened and saved, the saved file is
// opened and saved again, both saves must give the same bytes and no element or record of the
// first open may be lost. Every input is checked twice: with the element texts passed through
// unchanged, and with every element put through its record reader and writer. A file that does
// not settle aborts with the reason, so libFuzzer keeps it.
//
// With KORVA_FUZZ_STORE_AGAIN=1 a file refused because an element would change on every store
// aborts too: that refusal guards against faults of a reader or writer, which this finds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/SettleCheck.h"

namespace {

// The refusal of an element that would change on every store. Its own line (after the quoted
// record, which holds no line end) tells it from a record that merely holds the same words.
bool StoredAgainDiffers(std::string_view refusal) {
    const std::string_view tail = "would change it again.\nThe network stays as it was.";
    if (refusal.size() < tail.size() || refusal.substr(refusal.size() - tail.size()) != tail)
        return false;
    const std::string_view rest = refusal.substr(0, refusal.size() - tail.size());
    const std::size_t lf = rest.rfind('\n');
    return lf != std::string_view::npos && rest.substr(lf + 1, 7) == "of the ";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool storeAgain = [] {
        const char* value = std::getenv("KORVA_FUZZ_STORE_AGAIN");
        return value && std::string_view(value) == "1";
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool rewrite : {false, true}) {
        const korva::test::SettleResult result = korva::test::CheckSettles(bytes, rewrite);
        if (storeAgain && StoredAgainDiffers(result.refusal)) {
            std::fprintf(stderr, "refused: %s\n", result.refusal.c_str());
            std::abort();
        }
        if (!result.problem.empty()) {
            std::fprintf(stderr, "does not settle%s: %s\n",
                         rewrite ? " (elements rewritten)" : "", result.problem.c_str());
            std::abort();
        }
    }
    return 0;
}
