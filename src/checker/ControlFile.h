// The control file as lines, and the counting pass that checks every line's control word and
// measures the tables before any record is checked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "RunState.h"

namespace vetra {

// The lines of a control file, each cut to its first 80 columns: views of the text. Lines end
// at CR LF, at LF or at a lone CR, as the environment reads them. A last line without a line
// end still counts.
std::vector<std::string_view> SplitControlLines(std::string_view text);

struct CountingResult {
    FileCounts Counts;
    // The 0-based line whose columns 1-10 match no control word, or -1 when every line checked
    // carries one. The rows of ASCOORD, ASSPRFL, ASSURFACE and HYD tables are not checked.
    int InvalidLine = -1;
    // Each line's keyword index where the pass read the line's control word; 0 where it did
    // not (table rows, and the lines after an invalid one).
    std::vector<int> Keywords;
};

CountingResult CountControlLines(const std::vector<std::string_view>& lines);

// Left-justifies columns 1-10 of a record: leading blanks move to the end of the field.
void LeftJustifyKeyword(std::string& record);
// The same for a record of `size` characters in place.
void LeftJustifyKeyword(char* record, size_t size);

}  // namespace vetra
