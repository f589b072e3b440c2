#include "elements/ElementStore.h"

namespace korva {

int BaseKind(int iconKind) {
    if (iconKind >= 1 && iconKind <= 4) return iconKind;
    if (iconKind >= 5 && iconKind <= 8) return iconKind - 4;
    return kNoKind;
}

const std::string& ElementTypeName(int kind) {
    static const std::array<std::string, 5> names = {"", "Structure", "Subwatershed", "Reach",
                                                     "Bifurcation Point"};
    if (kind < 1 || kind > 4) return names[0];
    return names[static_cast<std::size_t>(kind)];
}

void ClearJobRecordValues(JobValues& job) {
    job.RainTableId.clear();
    job.RainDuration.clear();
    job.StormTableId.clear();
    job.MaintenanceCode.clear();
}

}  // namespace korva
