/*
 * Looks up the record writer, record reader and first form name for an element kind.
 */
#include "elements/ElementKinds.h"

#include <array>

#include "elements/JunctionRecords.h"
#include "elements/ReachRecords.h"
#include "elements/WatershedRecords.h"
#include "elements/structure/StructureRecords.h"

namespace korva {

const ElementKindHandlers& HandlersOf(int kind) {
    // Rows are indexed by kind, so their order matters: structure, subwatershed, reach, junction.
    static const std::array<ElementKindHandlers, 5> table = {{
        {},
        {&BuildStructureRecords, &LoadStructureRecords, "WSDfrmWatershedInfo"},
        {&BuildWatershedRecords, &LoadWatershedRecords, "WSDfrmWatershedInfo"},
        {&BuildReachRecords, &LoadReachRecords, "RCHfrmReachInfo"},
        {&BuildJunctionRecords, &LoadJunctionRecords, "JCTfrmJunction"},
    }};
    // Row 0 holds null handlers, so callers must test them before calling.
    if (kind < 1 || kind > 4) return table[0];
    return table[static_cast<std::size_t>(kind)];
}

}  // namespace korva
