// The readable texts of the checker's numbered messages: warnings 2000-2068 and errors
// 3000-3216. The checker writes numbers only; the environment holds the texts.
#pragma once

#include <array>
#include <string_view>

namespace korva {

// The texts are views of the program's own constant table: a catalogue holds no copies, and
// filling one assigns views only.
struct CheckerCatalogue {
    static constexpr int kFirstWarning = 2000;
    static constexpr int kLastWarning = 2068;
    static constexpr int kFirstError = 3000;
    static constexpr int kLastError = 3216;

    std::array<std::string_view, kLastWarning - kFirstWarning + 1> WarningMessages;
    std::array<std::string_view, kLastError - kFirstError + 1> ErrorMessages;

    // True for a code that has an entry: 2000-2068 or 3000-3216.
    static bool HasEntry(int code) {
        return (code >= kFirstWarning && code <= kLastWarning) ||
               (code >= kFirstError && code <= kLastError);
    }
    // The entry of a code that has one (a warning below 3000, an error from 3000 on); "" for
    // any other code.
    std::string_view Text(int code) const;
};

// Empties every entry and assigns the catalogue's texts; every call leaves the same catalogue
// (a copy of the one the program builds on first use).
void InitCheckerMessages(CheckerCatalogue& catalogue);

}  // namespace korva
