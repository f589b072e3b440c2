// Which record of an element's block stored again stands in the place of each record of the block
// as it was held: the one pairing that both store questions go by, the records question (a held
// record with no record in its place is gone) and the value check (a held record with another
// record in its place has its values compared field by field with that one).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/RecordLayouts.h"

namespace korva {

// A line of a block that is a record: the "/*/" lines only mark the element's kind for the
// reading of the file, and a line of blanks holds no value, so a writer need not keep either.
bool IsBlockRecord(std::string_view line);
// A record without the blanks at its end, which hold no value.
std::string_view WithoutEndBlanks(std::string_view line);
// A record as the writers write its keyword (an older keyword the readers take for it replaced by
// the writers' in columns 1-10), without the blanks at its end: two records that give the same
// text stand as they stood.
std::string RecordAsWritten(std::string_view line);
// Whether two blocks hold the same lines, in the same order, blanks at their ends aside: a block
// stored with the blanks a writer pads its records with gives what the block without them gave.
bool SameLines(std::string_view a, std::string_view b);

// A row (or point) of a held table that the user made his own: took out with the table's Delete
// Row or Delete Cell, typed over, emptied or pasted over. The texts it held (a point of a packed
// table: its values) and, where the screens know it, its place among the table's rows (or points)
// that hold a value (-1 where they do not).
struct UsersRow {
    std::vector<std::string> values;
    int index = -1;
    // Of the rows an insert pushed a value of off the table (RecordKeys::PushedOut): pushed off
    // whole by an Insert Row, it is missed, and the records question names its record, unless (a
    // point) that record keeps other points; else (an Insert Cell) each of its values is judged by
    // the box that showed it.
    bool missed = false;
    // Of the rows a cell command moved apart (RecordKeys::MovedApart): where each of its values
    // stands now, counted among the rows (or points) that hold a value (-1: it stands no more).
    std::vector<int> among = {};
};

// A row (or point) of a stored table as the screens wrote it: its values, and whether it is the
// user's own.
struct WrittenRow {
    std::vector<std::string> values;
    bool own = false;
};

// What the element's screens know of which held record a stored one stands for (a material that
// the materials screen's buttons renumbered): a key of a record, a table's head or one of its rows
// (`keyword` is then its table's), in the held block or in the stored one; `keyword` is the one
// the writers write. A record with a key is paired only with a record of the same keyword and key;
// one without, with the records of its keyword that have none.
class RecordKeys {
  public:
    virtual ~RecordKeys() = default;
    virtual std::optional<int> HeldKey(std::string_view keyword, std::string_view line) const = 0;
    virtual std::optional<int> StoredKey(std::string_view keyword, std::string_view line) const = 0;
    // The rows of the held table that `head` heads (of the keyword) that the user made his own:
    // each is the row (or point) at its place where that one holds its values, else the first that
    // does; it goes without a word, and no other row is paired with what took its place.
    virtual std::vector<UsersRow> TakenOut(std::string_view keyword, std::string_view head) const;
    // The rows (or points) of the stored table in the place of the held one `head` heads, in order,
    // as the screens wrote them, each with whether it is the user's own, holding no value the
    // block held (typed or pasted): such a row stands for no held row, however alike their values.
    // None where the screens do not know.
    virtual std::vector<WrittenRow> WrittenRows(std::string_view keyword, std::string_view head) const;
    // The rows (or points) of the held table that an insert pushed a value of off the end of the
    // table, found as the user's rows are: none is paired. One an Insert Row pushed off is missed,
    // but for a point whose record keeps other points; of one an Insert Cell pushed a value of, and
    // of such a point, each field goes with no text of its own (RecordPair).
    virtual std::vector<UsersRow> PushedOut(std::string_view keyword, std::string_view head) const;
    // The rows of the held table whose values a cell command moved apart into several rows of the
    // grid, found as the user's rows are: one the pairing leaves without a place goes field by
    // field where a value of it stands in the stored table where the grid moved it (RecordPair),
    // and is missed whole where none does.
    virtual std::vector<UsersRow> MovedApart(std::string_view keyword, std::string_view head) const;
};

// A record of the held block and the record of the stored block in its place; `after` has no
// data where no record stands in its place.
struct RecordPair {
    std::string_view before;
    std::string_view after;
    // A row of a packed table (PackedRowsOf) is paired point by point: each field of its points
    // that holds a value, by the column it starts at, with the text the stored table holds for it
    // at the point paired with its point. A point the user took out has none. A row the user took
    // out that holds more values than its grid showed (a column the layout hides) has each field
    // that holds a value with no text: which of them the user saw go is told by the boxes that
    // showed them. So has a row (or a point) an Insert Cell pushed a value of off the table: the
    // value pushed off is named by the cell it stood in, the others stand where the grid moved them;
    // a point an Insert Row pushed off, whose row keeps other points; and a row a cell command moved
    // apart that no stored row stands for, a value of which stands where the grid moved it.
    bool packed = false;
    std::vector<std::pair<int, std::string_view>> fields;
    // The user took the row out (every point of it, in a packed table) with its table's own
    // Delete Row, or an Insert Cell pushed a value of it off the table, or a cell command moved it
    // apart (as above): no record stands in its place, and none is missed.
    bool takenOut = false;
    // A record stands in its place (`after`), or the user took it out.
    bool Kept() const { return takenOut || after.data() != nullptr; }
};

// Every record of `before` (its line, without the line end), in its order, with the record of
// `after` that stands in its place. "/*/" kind markers and lines of blanks are no records.
//
// A record with a keyword goes with the rows that follow it and the ENDTABLE that closes them
// (its table), so that a table that goes is named with its own ENDTABLE; a block's tables and
// records are paired by the keyword the writers write (an older keyword the readers take is the
// writers'), rows within the tables paired so. Records that stand as they stood (RecordAsWritten)
// are paired first, keeping their order; a record or a table that a record or a table added or
// taken out before it has moved has lost nothing. Between two
// records paired so, those left are paired in their order with those that stand there in the
// other block, the most alike where one side has more (alike: the more ten-column fields of the
// same text, and for a table the more rows of the same text); what is left over on both sides is
// paired in order. So of a keyword (or a table's rows) with fewer records in `after`, just as
// many are left without a record in their place, and a row changed in place keeps it. Where
// `keys` tells which held record a stored one stands for, that goes first: the pairing above runs
// among the records of each key. The rows `keys` tells the user took out are left out of the
// pairing, each the first held row of its table that holds its values; a packed table's points
// are paired as a table's rows are, each point standing for a row.
//
// The pairing weighs at most some four million pairs of records at once (a keyword's tables, or
// a table's rows, of one block against those of the other), so that its memory stays bounded
// and its time about linear where records stand as they stood. Past that bound, the records that
// stand as they stood from the start and from the end are paired first; between them the longest
// run is looked for by the fewest records taken out and added, and where more than a thousand
// were, or the search would take too long, by walking both blocks on together, taking where two
// records differ the nearest place within a thousand records on either side from which eight
// stand as they stood again as the records taken out or added before it (a bounded number of
// comparisons for each record, past which nothing more is kept). Between two records paired so,
// those left are paired in their order where weighing each against each would pass the bound.
std::vector<RecordPair> RecordPairs(std::string_view before, std::string_view after,
                                    const RecordKeys* keys = nullptr);

}  // namespace korva
