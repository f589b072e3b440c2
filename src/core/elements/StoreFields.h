// The second step of the store check (StoreCheck.h): the element's own fields of each record of
// the held block compared, field by field, with what the record in its place holds (StorePairing),
// and the blocks made from the held one field by field to see what a field gives the screens.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/NumberText.h"
#include "text/RecordLayouts.h"
#include "text/RecordText.h"

namespace korva {

class MaterialRecordKeys;

namespace storecheck {

class RecordsInPlace;

// What SameValue compares two texts by: a number's value, its sign too, else the text without the
// blanks around it.
std::string ValueKey(std::string_view text);
// How many words of the block give each value (the same text, or the same number written
// otherwise), counted up to two: a value one word alone gives stands once.
std::unordered_map<std::string, int> WordsByValue(std::string_view block);

// The fields of a record that belong to the element (OwnFieldsOf, text/RecordLayouts), each from
// its first column to its last (0: to the end of the line): ten columns each from column 11 as a
// rule, the last to the end of the line. Some records hold narrower fields, or a title over
// several. What belongs to the whole job (WSDATA's climate zone, design class and position; the GO
// records' option letters and design storm) is none of the element's, nor what the writer derives
// from its choices and the run type: POOLDATA's spillway code, ASDATA's analysis code, the hood's
// pipe letter, the inlet surface's letter and the caption of its ground, the existing-surface and
// barrier flags of the material coordinates, the GRAPHICS options (never read back).
inline std::span<const FieldSpan> OwnFields(std::string_view keyword) { return OwnFieldsOf(keyword); }

// Where a record stands in a block: its keyword (as the writers write it) and how many of the
// keyword came before it; a row of a table by the keyword of the record that heads its table and
// its number in the table, from 1.
struct Place {
    std::string keyword;
    int occurrence = 0;
    int row = 0;
    auto operator<=>(const Place&) const = default;
};

// A field of the element's own in a record of the held block, and what the stored block holds in
// its place.
struct FieldChanged {
    Place place;  // where its record stands: a table's row by its table's keyword and its number
    std::string_view line;
    int from = 0;
    int to = 0;  // the field's last column as the held line has it
    bool open = false;  // the field runs to the end of the line
    std::string text;
    std::string now;  // what the stored block holds in its place
    std::size_t at = 0;  // where the field starts in the held block
};


// The records of a block by where they stand, in the block's order.
std::vector<std::pair<Place, std::string_view>> RecordsByPlace(std::string_view block);

// The element's own fields of a block's records that hold a value, of them those `keep` takes
// (it may fill in what it looks at): a block of many records has many more fields than those
// asked for.
template <class Keep>
std::vector<FieldChanged> OwnValues(std::string_view block, Keep keep) {
    std::vector<FieldChanged> out;
    for (const auto& [place, line] : RecordsByPlace(block)) {
        const int length = static_cast<int>(line.size());
        for (const FieldSpan& span : OwnFields(place.row > 0 ? std::string_view{} : std::string_view(place.keyword))) {
            const int to = span.to == 0 ? std::max(length, span.from) : span.to;
            const std::string_view text = FieldView(line, span.from, to);
            if (text.empty()) continue;
            FieldChanged field{place, line, span.from, to, span.to == 0, std::string(text), {},
                               static_cast<std::size_t>(line.data() - block.data()) + static_cast<std::size_t>(span.from - 1)};
            if (keep(field)) out.push_back(std::move(field));
        }
    }
    return out;
}

// The text of a field in a record of another block (the record held in the block's place).
std::string_view TextOf(std::string_view line, const FieldChanged& field);

// The fields of the held block (OwnValues) whose text the record the stored block holds in its
// place does not give (emptied, or another value in its place). A record with no record in its
// place is named whole by the records question. A material's number that names the same
// material after the materials were renumbered gives what it gave.
std::vector<FieldChanged> FieldsChanged(std::string_view held, const RecordsInPlace& stored,
                                        const MaterialRecordKeys& materials);

// Writes `text` over the field's columns of the block, in its width; the line grows where the field
// ends it and the text is longer than the columns the line holds of it, so that the fields after it
// move (change the fields of a block from its end on).
void PutInField(std::string& block, const FieldChanged& field, std::string_view text);
// The block with the columns of each field blank.
std::string WithFieldsBlank(std::string_view block, const std::vector<FieldChanged>& fields);
// The block with the field holding what the stored block holds in its place.
std::string WithFieldAsStored(std::string_view block, const FieldChanged& field);
// The block with every field of its own (OwnValues) that holds `text` (or its number) blank, but
// for `kept`.
std::string WithValueBlank(std::string_view block, const std::string& text, const FieldChanged* kept);
// The record alone as a block: a table's row with its table's head record and end.
std::string RecordAlone(std::string_view held, const FieldChanged& field);

// Whether the element's records moved the field's value on purpose into another record of the
// stored block: the one-day and ten-day values of the rainfall screen go into QDIRECT as runoff,
// and into PDIRECT as rainfall.
bool MovedOnPurpose(const FieldChanged& field, std::string_view stored);

// Whether `text` stands in one of the records from column 11 on, as words of its own (a title
// of several words in its forty columns).
bool InRecords(const std::vector<std::string>& records, const std::string& text);

}  // namespace storecheck
}  // namespace korva
