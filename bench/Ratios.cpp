/*
 * Holds the one list all ratio registrations share.
 */
#include "Ratios.h"

namespace korva::bench {

std::vector<RatioPair>& Ratios() {
    // Built on first call, as other files' static initialisers may run first.
    static std::vector<RatioPair> ratios;
    return ratios;
}

}  // namespace korva::bench
