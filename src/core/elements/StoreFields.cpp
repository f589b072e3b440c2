/*
 * Finds the fields of a held block whose values differ in their stored places, and makes copies of
 * a block with chosen fields blanked or replaced. A place is a keyword, its occurrence and the row
 * below it, so records are matched by position and not by text. FieldsChanged fills in what the
 * store holds for a field, and WithFieldAsStored later writes that back. Fields carry byte offsets
 * and views into the block they were read from, so that block must outlive them unchanged.
 */
#include "elements/StoreFields.h"

#include <cmath>
#include <cstring>

#include "elements/StorePairing.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "text/NumberText.h"

namespace korva::storecheck {

// Numbers are keyed by the bytes of their parsed double, so "1", "1.0" and " 1.00" share a key.
// The leading 'n' or 't' keeps a number from ever meeting a text with the same bytes.
std::string ValueKey(std::string_view text) {
    text = TrimView(text);
    double x = 0;
    if (!text.empty() && TryParseDouble(text, x)) {
        std::string key(1 + sizeof x, 'n');
        std::memcpy(key.data() + 1, &x, sizeof x);
        return key;
    }
    std::string key(1, 't');
    return key.append(text);
}

std::unordered_map<std::string, int> WordsByValue(std::string_view block) {
    std::unordered_map<std::string, int> counts;
    std::size_t at = 0;
    while (at < block.size()) {
        const std::size_t start = block.find_first_not_of(" \r\n", at);
        if (start == std::string_view::npos) break;
        std::size_t end = block.find_first_of(" \r\n", start);
        if (end == std::string_view::npos) end = block.size();
        int& n = counts[ValueKey(block.substr(start, end - start))];
        // The count stops at 2: it tells only absent, once and more than once.
        n = std::min(n + 1, 2);
        at = end;
    }
    return counts;
}

// The second record of a keyword with two rows under it gives occurrence 1 with rows 0, 1 and 2,
// row 0 being the keyword line. Blank and comment lines take no row number and do not end the
// record.
std::vector<std::pair<Place, std::string_view>> RecordsByPlace(std::string_view block) {
    std::vector<std::pair<Place, std::string_view>> places;
    std::map<std::string, int, std::less<>> seen;
    Place head;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        const std::string_view keyword = KeywordView(line);
        if (keyword.empty() && TrimView(line).empty()) continue;
        if (IsCommentKeyword(keyword)) continue;
        if (keyword.empty()) {
            // A row before the first keyword belongs to no record, so it has no place.
            if (head.keyword.empty()) continue;
            ++head.row;
            places.emplace_back(head, line);
            continue;
        }
        const std::string written(WrittenKeyword(keyword));
        head = {written, seen[written]++, 0};
        places.emplace_back(head, line);
    }
    return places;
}

// An open field runs to the end of its line; the max keeps the range from ending before it starts
// on a short line.
std::string_view TextOf(std::string_view line, const FieldChanged& field) {
    const int to = field.open ? std::max(field.from, static_cast<int>(line.size())) : field.to;
    return FieldView(line, field.from, to);
}

std::vector<FieldChanged> FieldsChanged(std::string_view held, const RecordsInPlace& stored,
                                        const MaterialRecordKeys& materials) {
    return OwnValues(held, [&stored, &materials](FieldChanged& field) {
        if (!stored.Kept(field)) return false;
        // Set before the comparison, since the field is listed with the stored value it lost to.
        field.now = stored.Field(field);
        return !SameValue(field.text, field.now) &&
               !materials.NamesTheSameMaterial(field.place.keyword, field.place.row > 0, field.from, field.text,
                                               field.now);
    });
}

// `field.at` is the offset of the field's first column in this very block. Blank text replaces
// exactly the characters present, so the block keeps its length.
void PutInField(std::string& block, const FieldChanged& field, std::string_view text) {
    std::size_t lineEnd = block.find_first_of("\r\n", field.at);
    if (lineEnd == std::string::npos) lineEnd = block.size();
    const auto width = static_cast<std::size_t>(field.to - field.from + 1);
    // The columns the line holds of the field: a field that ends the line (its last value, written
    // without the blanks after it) takes a longer text into the columns after the line's end.
    const std::size_t end = field.open ? lineEnd : std::min(lineEnd, field.at + width);
    // Text for a closed field is cut to its width, so it cannot run over the next field.
    std::string put(text.substr(0, field.open ? text.size() : std::min(text.size(), width)));
    // Shorter text is padded, or the columns after it would shift left.
    if (put.size() < end - field.at) put.resize(end - field.at, ' ');
    block.replace(field.at, end - field.at, put);
}

// The offsets of the later fields stay valid through the loop because blanking never changes the
// length.
std::string WithFieldsBlank(std::string_view block, const std::vector<FieldChanged>& fields) {
    std::string out(block);
    for (const FieldChanged& field : fields) PutInField(out, field, {});
    return out;
}

std::string WithFieldAsStored(std::string_view block, const FieldChanged& field) {
    std::string out(block);
    PutInField(out, field, field.now);
    return out;
}

// `kept` may be null; otherwise its offset must be one in `block`, and that one occurrence of the
// value stays.
std::string WithValueBlank(std::string_view block, const std::string& text, const FieldChanged* kept) {
    return WithFieldsBlank(block, OwnValues(block, [&](const FieldChanged& field) {
                               return SameValue(field.text, text) && !(kept && field.at == kept->at);
                           }));
}

// A row without a keyword can't be read by itself, so it gets the keyword line above it and a
// closing ENDTABLE.
std::string RecordAlone(std::string_view held, const FieldChanged& field) {
    std::string block;
    if (KeywordView(field.line).empty()) {
        std::string_view head;
        LineCursor lines(held);
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            // Compares addresses, not text, so that an identical row elsewhere isn't taken for
            // this one; `field.line` must therefore be a view into `held`.
            if (line.data() == field.line.data()) break;
            if (!KeywordView(line).empty() && !IsCommentKeyword(KeywordView(line))) head = line;
        }
        block.append(head).append(LineEnd);
        block.append(field.line).append(LineEnd);
        block.append("ENDTABLE").append(LineEnd);
        return block;
    }
    return block.append(field.line).append(LineEnd);
}

namespace {

// Where the element's records move a value on purpose, from one field into another record. A value
// found in its other place is stored.
struct Move {
    const char* from;
    const char* to;
    // The first of the ten columns the value fills, the same in both records: 21 stands for 21 to
    // 30.
    int columns;
};
constexpr Move kMoves[] = {{"PDIRECT", "QDIRECT", 21}, {"PDIRECT", "QDIRECT", 31},
                           {"QDIRECT", "PDIRECT", 21}, {"QDIRECT", "PDIRECT", 31}};

}  // namespace

bool MovedOnPurpose(const FieldChanged& field, std::string_view stored) {
    for (const Move& move : kMoves) {
        if (field.place.keyword != move.from || field.from != move.columns) continue;
        LineCursor lines(stored);
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (KeywordView(line) == move.to && SameValue(FieldView(line, move.columns, move.columns + 9), field.text))
                return true;
        }
    }
    return false;
}

// Looks for whole words: "12" is not found in "112" or "12.5". The match is by spelling, so "1.0"
// does not find "1".
bool InRecords(const std::vector<std::string>& records, const std::string& text) {
    for (const std::string& record : records) {
        // Skips the ten keyword columns; the min keeps substr from throwing on a shorter record.
        const std::string_view fields = std::string_view(record).substr(std::min<std::size_t>(10, record.size()));
        // Goes on one character after a failed match, as a later occurrence may stand alone.
        for (std::size_t at = fields.find(text); at != std::string_view::npos; at = fields.find(text, at + 1)) {
            const std::size_t end = at + text.size();
            if ((at == 0 || fields[at - 1] == ' ') && (end == fields.size() || fields[end] == ' ')) return true;
        }
    }
    return false;
}

}  // namespace korva::storecheck
