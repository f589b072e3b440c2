// The layouts of the records that the readers, the writers and the store check each go by: the
// keyword the writers write for a record and the older one the readers take for it too, how a
// table packs several points into a record, and which fields of a record are the element's own.
// The readers take their keywords from here, and the store check its packing and fields, so
// that neither keeps a list of its own beside them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace korva {

// The columns of a field, from its first to its last (0: to the end of the line).
struct FieldSpan {
    int from = 0;
    int to = 0;
};

// How a table packs its points into its rows, several to a record: from its row `firstRow` on
// (0: the row after its head), `points` points a row of `values` ten-column fields each, the
// first from column `from`. A point moved back or on by one place moves every later one from
// record to record, so such a table is compared by its points in order, not by its records.
struct PackedRows {
    int firstRow = 0;
    int from = 11;
    int points = 3;
    int values = 2;
};

// A record whose layout differs from the plain one (ten-column fields from column 11, each the
// element's own, the last to the end of the line), or that the readers take under another keyword.
struct RecordLayout {
    std::string_view keyword;  // as the writers write it
    std::string_view older;    // the older keyword the readers take for it too; "" for none
    // The fields of the record (not of its table's rows) that belong to the element: what belongs
    // to the whole job, or what the writer derives from the element's choices, the run type or its
    // place in the network, is none of the element's own.
    std::span<const FieldSpan> ownFields;
    std::optional<PackedRows> packing;  // a table that packs its points into its rows
};

// The layout of the record the readers take under `keyword` (the writers' or the older one);
// nullptr for a record of the plain layout.
const RecordLayout* RecordLayoutOf(std::string_view keyword);

// The keyword the writers write for a record the readers take under `keyword`: the keyword
// itself but for an older one.
std::string_view WrittenKeyword(std::string_view keyword);

// How the table of the keyword packs its points into its rows; none for a table of a row a record.
std::optional<PackedRows> PackedRowsOf(std::string_view keyword);

// The fields of a record of the keyword that belong to the element (a table's row: those of a
// record without a keyword, ten columns each from column 11).
std::span<const FieldSpan> OwnFieldsOf(std::string_view keyword);

}  // namespace korva
