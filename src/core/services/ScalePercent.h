// The scale dialog's percentage: a number from 20 to 200 read from the start of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

inline constexpr const char* kScaleWarningTitle = "Warning";
inline constexpr const char* kScaleWarning = "Yor are recommended to choose the percentage between 20% and 200%!";

// The number the text begins with (blanks skipped; 0 when it begins with none) when it lies
// from 20 to 200 inclusive; nothing otherwise.
std::optional<double> AcceptedScalePercent(std::string_view text);
// A percentage as the dialog shows it: its shortest decimal form ("150", "12.5").
std::string ScalePercentText(double percent);

}  // namespace korva
