/*
 * Checks and formats a scale percentage: "150%" is accepted as 150, while "12.5" and "abc" give
 * nothing.
 */
#include "services/ScalePercent.h"

#include "text/NumberText.h"

namespace korva {

std::optional<double> AcceptedScalePercent(std::string_view text) {
    const double v = LeadingNumber(text);
    if (v >= 20 && v <= 200) return v;
    return std::nullopt;
}

std::string ScalePercentText(double percent) { return DecimalText(percent); }

}  // namespace korva
