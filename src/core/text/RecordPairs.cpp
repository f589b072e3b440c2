#include "text/RecordPairs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

bool IsBlockRecord(std::string_view line) {
    return !line.starts_with("/*/") && line.find_first_not_of(' ') != std::string_view::npos;
}

std::string_view WithoutEndBlanks(std::string_view line) {
    const std::size_t e = line.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view() : line.substr(0, e + 1);
}

std::string RecordAsWritten(std::string_view line) {
    line = WithoutEndBlanks(line);
    const std::string_view keyword = KeywordView(line);
    const std::string_view written = WrittenKeyword(keyword);
    if (written == keyword) return std::string(line);
    std::string out(written);
    out.resize(10, ' ');
    if (line.size() > 10) out.append(line.substr(10));
    return out;
}

bool SameLines(std::string_view a, std::string_view b) {
    LineCursor x(a);
    LineCursor y(b);
    while (!x.AtEnd() && !y.AtEnd())
        if (WithoutEndBlanks(x.Pop()) != WithoutEndBlanks(y.Pop())) return false;
    return x.AtEnd() && y.AtEnd();
}

namespace {

// Whether two records stand as they stood (RecordAsWritten). Records that differ stand so only
// where their columns from 11 on are the same, and only those are written out again: a table's
// rows are weighed against each other many times over.
bool SameRecord(std::string_view a, std::string_view b) {
    a = WithoutEndBlanks(a);
    b = WithoutEndBlanks(b);
    if (a == b) return true;
    auto fields = [](std::string_view line) { return line.size() > 10 ? line.substr(10) : std::string_view(); };
    return fields(a) == fields(b) && RecordAsWritten(a) == RecordAsWritten(b);
}

// How many of the ten-column fields of two records hold the same text (blanks around it aside),
// fields blank in both not counted; a keyword by the one the writers write.
int FieldsAlike(std::string_view a, std::string_view b) {
    const int length = static_cast<int>(std::max(a.size(), b.size()));
    int alike = 0;
    for (int from = 1; from <= length; from += 10) {
        const std::string_view field = FieldView(a, from, from + 9);
        if (field.empty()) continue;
        const std::string_view other = FieldView(b, from, from + 9);
        if (field == other || (from == 1 && WrittenKeyword(field) == WrittenKeyword(other))) ++alike;
    }
    return alike;
}

// A record with a keyword and the rows of its table that follow it; rows before the block's
// first keyword stand alone, without a head.
struct Table {
    std::string_view keyword;  // as the writers write it
    std::string_view head;
    std::vector<std::string_view> rows;
};

std::vector<Table> TablesOf(std::string_view block) {
    std::vector<Table> tables;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (!IsBlockRecord(line)) continue;
        const std::string_view keyword = KeywordView(line);
        // A table's ENDTABLE closes it and goes with it.
        if (keyword == "ENDTABLE" && !tables.empty() && !tables.back().head.empty() &&
            KeywordView(tables.back().head) != "ENDTABLE" &&
            (tables.back().rows.empty() || KeywordView(tables.back().rows.back()) != "ENDTABLE"))
            tables.back().rows.push_back(line);
        else if (!keyword.empty())
            tables.push_back({WrittenKeyword(keyword), line, {}});
        else if (tables.empty())
            tables.push_back({{}, {}, {line}});
        else
            tables.back().rows.push_back(line);
    }
    return tables;
}

bool SameTable(const Table& a, const Table& b) {
    return SameRecord(a.head, b.head) && a.rows.size() == b.rows.size() &&
           std::equal(a.rows.begin(), a.rows.end(), b.rows.begin(), SameRecord);
}

// How alike two tables of one keyword are: their heads' fields, and the rows of one that the
// other holds as they stand, each row of the other taken up once: of each text, as many as the
// table that has fewer of it holds.
int TablesAlike(const Table& a, const Table& b) {
    int alike = FieldsAlike(a.head, b.head);
    auto texts = [](const Table& t) {
        std::vector<std::string_view> out;
        out.reserve(t.rows.size());
        for (std::string_view row : t.rows) out.push_back(WithoutEndBlanks(row));
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::string_view> mine = texts(a);
    const std::vector<std::string_view> theirs = texts(b);
    for (std::size_t i = 0, j = 0; i < mine.size() && j < theirs.size();) {
        if (mine[i] < theirs[j]) {
            ++i;
        } else if (theirs[j] < mine[i]) {
            ++j;
        } else {
            ++alike;
            ++i;
            ++j;
        }
    }
    return alike;
}

// The most cells of a table the pairing fills at once, each an item of one side weighed against
// one of the other (the longest run from there on, or the most alike pairs): a table that would
// hold more is not filled, and the items are paired as RecordPairs says past the bound.
constexpr std::uint64_t kMostCells = std::uint64_t{1} << 22;
// The most items taken out and added between the runs that stand as they stood where the
// pairing looks for the longest run without a table, and how many comparisons of two items it
// makes for each item at most (beyond those the items taken out and added cost): past either,
// it keeps no run there.
constexpr int kMostEdits = 1000;
constexpr std::int64_t kLooksPerItem = 16;

bool Fits(int p, int q) {
    return (static_cast<std::uint64_t>(p) + 1) * (static_cast<std::uint64_t>(q) + 1) <= kMostCells;
}

// Pairs of items, one of each sequence, by their indices, in order.
using Run = std::vector<std::pair<int, int>>;

// The longest run of items that stand as they stood, in order, among the items from `i0` to `n`
// of the first sequence and from `j0` to `m` of the second, found by a table of the longest run
// from each pair of items on; of runs as long, the one that leaves an item of the first out
// before one of the second. Appended to `kept`.
template <class Same>
void LongestRunByTable(int i0, int n, int j0, int m, Same& same, Run& kept) {
    const int p = n - i0;
    const int q = m - j0;
    const auto width = static_cast<std::size_t>(q + 1);
    std::vector<int> longest(static_cast<std::size_t>(p + 1) * width, 0);
    auto at = [&](int x, int y) -> int& { return longest[static_cast<std::size_t>(x) * width + static_cast<std::size_t>(y)]; };
    for (int x = p - 1; x >= 0; --x)
        for (int y = q - 1; y >= 0; --y)
            at(x, y) = same(i0 + x, j0 + y) ? at(x + 1, y + 1) + 1 : std::max(at(x + 1, y), at(x, y + 1));
    for (int x = 0, y = 0; x < p && y < q;) {
        if (same(i0 + x, j0 + y)) {
            kept.emplace_back(i0 + x, j0 + y);
            ++x;
            ++y;
        } else if (at(x + 1, y) >= at(x, y + 1)) {
            ++x;
        } else {
            ++y;
        }
    }
}

// The same run found by the fewest items taken out and added (the furthest each number of them
// reaches on each diagonal, as E. Myers finds it), in time that grows with the items times
// those taken out and added, and memory with the square of those alone. False, with nothing
// appended, where more than kMostEdits are taken out and added or the search takes more than
// kLooksPerItem comparisons for each item.
template <class Same>
bool LongestRunByEdits(int i0, int n, int j0, int m, Same& same, Run& kept) {
    const int p = n - i0;
    const int q = m - j0;
    if (std::abs(p - q) > kMostEdits) return false;
    const int most = std::min(p + q, kMostEdits);
    std::int64_t looks = kLooksPerItem * (static_cast<std::int64_t>(p) + q) + 4 * std::int64_t{most + 1} * (most + 1);
    // The furthest item of the first sequence reached on each diagonal (items of the first less
    // items of the second) by the number of items taken out and added so far; the rounds before,
    // for the way back: round d at d * d, its diagonals -d to d.
    std::vector<int> furthest(static_cast<std::size_t>(2 * most + 3), 0);
    auto on = [&](int k) -> int& { return furthest[static_cast<std::size_t>(k + most + 1)]; };
    std::vector<int> rounds;
    for (int d = 0; d <= most; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = k == -d || (k != d && on(k - 1) < on(k + 1)) ? on(k + 1) : on(k - 1) + 1;
            int y = x - k;
            while (x < p && y < q) {
                if (--looks < 0) return false;
                if (!same(i0 + x, j0 + y)) break;
                ++x;
                ++y;
            }
            on(k) = x;
            if (x < p || y < q) continue;
            // The way back, round by round: the items that stand as they stood on each diagonal.
            Run run;
            for (int e = d; e > 0; --e) {
                const int* before = rounds.data() + static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(e - 1);
                auto was = [&](int diagonal) { return before[diagonal + e - 1]; };
                const int here = x - y;
                const bool added = here == -e || (here != e && was(here - 1) < was(here + 1));
                const int from = added ? here + 1 : here - 1;
                const int startX = added ? was(from) : was(from) + 1;
                for (; x > startX; --x, --y) run.emplace_back(i0 + x - 1, j0 + y - 1);
                x = was(from);
                y = x - from;
            }
            for (; x > 0; --x, --y) run.emplace_back(i0 + x - 1, j0 + y - 1);
            kept.insert(kept.end(), run.rbegin(), run.rend());
            return true;
        }
        rounds.insert(rounds.end(), furthest.begin() + (most + 1 - d), furthest.begin() + (most + 2 + d));
    }
    return false;
}

// How far on either side the walk of RunsByResync looks for items that stand as they stood again,
// and how many in a row it takes for them to be found.
constexpr int kResyncReach = 1000;
constexpr int kResyncRun = 8;

// The runs of items that stand as they stood, found by walking both sequences on together: where
// two items differ, the nearest place within kResyncReach items on either side from which
// kResyncRun items (or all that are left) stand as they stood takes the items before it as taken
// out or added; where there is none, the two items are changed in place. At most kLooksPerItem
// comparisons for each item: past that, nothing more is kept. It need not find the longest run,
// but it finds a few items taken out or added among many in time about linear in the items, where
// the other searches would pass their bounds. Appended to `kept`.
template <class Same>
void RunsByResync(int i0, int n, int j0, int m, Same& same, Run& kept) {
    std::int64_t looks = kLooksPerItem * (static_cast<std::int64_t>(n - i0) + (m - j0));
    auto standsAgain = [&](int i, int j) {
        int k = 0;
        for (; k < kResyncRun && i + k < n && j + k < m; ++k) {
            --looks;
            if (!same(i + k, j + k)) break;
        }
        return k == kResyncRun || (k > 0 && (i + k == n || j + k == m));
    };
    int i = i0;
    int j = j0;
    while (i < n && j < m && looks > 0) {
        --looks;
        if (same(i, j)) {
            kept.emplace_back(i, j);
            ++i;
            ++j;
            continue;
        }
        int takenOut = 0;
        int added = 0;
        for (int d = 1; d <= kResyncReach && looks > 0 && (i + d < n || j + d < m); ++d) {
            if (i + d < n && standsAgain(i + d, j)) {
                takenOut = d;
                break;
            }
            if (j + d < m && standsAgain(i, j + d)) {
                added = d;
                break;
            }
        }
        if (takenOut == 0 && added == 0) {
            ++i;
            ++j;
        }
        i += takenOut;
        j += added;
    }
}

// The longest run of items that stand as they stood, in order, with (n, m) after it: those that
// stand so from the start, then the rest by a table where it fits. Else those that stand so at the
// end, and what lies between by a table, by the fewest items taken out and added, or by walking
// both sequences on together.
template <class Same>
Run KeptRun(int n, int m, Same& same) {
    Run kept;
    int i0 = 0;
    int j0 = 0;
    for (; i0 < n && j0 < m && same(i0, j0); ++i0, ++j0) kept.emplace_back(i0, j0);
    if (Fits(n - i0, m - j0)) {
        LongestRunByTable(i0, n, j0, m, same, kept);
    } else {
        int n1 = n;
        int m1 = m;
        for (; n1 > i0 && m1 > j0 && same(n1 - 1, m1 - 1); --n1, --m1) {
        }
        if (n1 > i0 && m1 > j0) {
            if (Fits(n1 - i0, m1 - j0))
                LongestRunByTable(i0, n1, j0, m1, same, kept);
            else if (!LongestRunByEdits(i0, n1, j0, m1, same, kept))
                RunsByResync(i0, n1, j0, m1, same, kept);
        }
        for (int k = 0; n1 + k < n; ++k) kept.emplace_back(n1 + k, m1 + k);
    }
    kept.emplace_back(n, m);
    return kept;
}

// Pairs the `p` items of the first sequence from `i0` with the `q` of the second from `j0`, which
// lie between two kept ones: as many pairs as both sides have, the most alike where one side has
// more, in order; where the table of likeness would not fit, the first in order.
template <class Alike>
void PairBetween(int i0, int p, int j0, int q, Alike& alike, std::vector<int>& pair) {
    if (p <= 0 || q <= 0) return;
    if (p == q || !Fits(p, q)) {
        for (int k = 0; k < std::min(p, q); ++k) pair[static_cast<std::size_t>(i0 + k)] = j0 + k;
        return;
    }
    // Each pair is worth more than all likeness together, so that the most pairs are made, and of
    // those the most alike.
    constexpr std::int64_t kPair = std::int64_t{1} << 32;
    const auto w = static_cast<std::size_t>(q + 1);
    std::vector<std::int64_t> best(static_cast<std::size_t>(p + 1) * w, 0);
    auto b = [&](int x, int y) -> std::int64_t& { return best[static_cast<std::size_t>(x) * w + static_cast<std::size_t>(y)]; };
    for (int x = p - 1; x >= 0; --x)
        for (int y = q - 1; y >= 0; --y)
            b(x, y) = std::max({b(x + 1, y), b(x, y + 1), b(x + 1, y + 1) + kPair + alike(i0 + x, j0 + y)});
    for (int x = 0, y = 0; x < p && y < q;) {
        if (b(x, y) == b(x + 1, y + 1) + kPair + alike(i0 + x, j0 + y)) {
            pair[static_cast<std::size_t>(i0 + x)] = j0 + y;
            ++x;
            ++y;
        } else if (b(x, y) == b(x + 1, y)) {
            ++x;
        } else {
            ++y;
        }
    }
}

// Pairs the items of two sequences of `n` and `m` items as the header says: for each item of the
// first, the index of its pair in the second, or -1.
template <class Same, class Alike>
std::vector<int> Align(int n, int m, Same same, Alike alike) {
    std::vector<int> pair(static_cast<std::size_t>(n), -1);
    if (n == 0 || m == 0) return pair;
    int i0 = 0;
    int j0 = 0;
    for (const auto& [ki, kj] : KeptRun(n, m, same)) {
        PairBetween(i0, ki - i0, j0, kj - j0, alike, pair);
        if (ki < n) pair[static_cast<std::size_t>(ki)] = kj;
        i0 = ki + 1;
        j0 = kj + 1;
    }
    // What is left on both sides (an item moved past a kept one), in order.
    std::vector<bool> taken(static_cast<std::size_t>(m), false);
    for (int v : pair)
        if (v >= 0) taken[static_cast<std::size_t>(v)] = true;
    int j = 0;
    for (int& v : pair) {
        if (v >= 0) continue;
        while (j < m && taken[static_cast<std::size_t>(j)]) ++j;
        if (j == m) break;
        v = j;
        taken[static_cast<std::size_t>(j)] = true;
    }
    return pair;
}

// Pairs the items of two sequences as Align does, but each only with an item of the same key:
// Align runs among the items of each key, those without a key making one group.
template <class Same, class Alike>
std::vector<int> AlignByKey(const std::vector<std::optional<int>>& heldKeys,
                            const std::vector<std::optional<int>>& storedKeys, Same same, Alike alike) {
    auto none = [](const std::optional<int>& key) { return !key; };
    if (std::all_of(heldKeys.begin(), heldKeys.end(), none) && std::all_of(storedKeys.begin(), storedKeys.end(), none))
        return Align(static_cast<int>(heldKeys.size()), static_cast<int>(storedKeys.size()), same, alike);
    std::map<std::optional<int>, std::pair<std::vector<int>, std::vector<int>>> groups;
    for (int i = 0; i < static_cast<int>(heldKeys.size()); ++i) groups[heldKeys[static_cast<std::size_t>(i)]].first.push_back(i);
    for (int j = 0; j < static_cast<int>(storedKeys.size()); ++j)
        groups[storedKeys[static_cast<std::size_t>(j)]].second.push_back(j);
    std::vector<int> pair(heldKeys.size(), -1);
    for (const auto& [key, members] : groups) {
        const std::vector<int>& h = members.first;
        const std::vector<int>& s = members.second;
        if (h.empty() || s.empty()) continue;
        auto at = [](const std::vector<int>& v, int k) { return v[static_cast<std::size_t>(k)]; };
        const std::vector<int> within =
            Align(static_cast<int>(h.size()), static_cast<int>(s.size()), [&](int i, int j) { return same(at(h, i), at(s, j)); },
                  [&](int i, int j) { return alike(at(h, i), at(s, j)); });
        for (std::size_t i = 0; i < within.size(); ++i)
            if (within[i] >= 0) pair[static_cast<std::size_t>(h[i])] = at(s, within[i]);
    }
    return pair;
}

// The rows of a table that the pairing weighs as records of their own, by their indices in the
// table, and the points of its packed rows (PackedRows), each by its row and its place in it.
struct Point {
    int row = 0;
    int slot = 0;
};
struct TableParts {
    std::vector<int> rows;
    std::vector<Point> points;
};

// The ten-column fields of a point.
std::string_view PointValue(std::string_view row, const PackedRows& packing, int slot, int value) {
    const int from = packing.from + 10 * (slot * packing.values + value);
    return FieldView(row, from, from + 9);
}

// Whether a row of a packed table holds text only in its points' fields: a row with other text
// (a word past its last point) is weighed as a record of its own.
bool HoldsPointsAlone(std::string_view row, const PackedRows& packing) {
    const int end = packing.from + 10 * packing.points * packing.values - 1;
    return FieldView(row, 1, packing.from - 1).empty() && FieldView(row, end + 1, static_cast<int>(row.size())).empty();
}

TableParts PartsOf(const Table& table, const std::optional<PackedRows>& packing) {
    TableParts parts;
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const std::string_view row = table.rows[static_cast<std::size_t>(r)];
        if (!packing || r < packing->firstRow || KeywordView(row) == "ENDTABLE" || !HoldsPointsAlone(row, *packing)) {
            parts.rows.push_back(r);
            continue;
        }
        for (int slot = 0; slot < packing->points; ++slot)
            for (int v = 0; v < packing->values; ++v)
                if (!PointValue(row, *packing, slot, v).empty()) {
                    parts.points.push_back({r, slot});
                    break;
                }
    }
    return parts;
}

// Whether the texts of a row or a point are those a row taken out held: the same values that are
// not blank, in the same order.
bool HoldsTheValues(const std::vector<std::string_view>& texts, const std::vector<std::string>& taken) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < texts.size() && TrimView(texts[i]).empty()) ++i;
        while (j < taken.size() && TrimView(taken[j]).empty()) ++j;
        if (i == texts.size() || j == taken.size()) return i == texts.size() && j == taken.size();
        if (!SameValue(texts[i++], taken[j++])) return false;
    }
}

// The ten-column fields of a row from column 11.
std::vector<std::string_view> RowValues(std::string_view row) {
    std::vector<std::string_view> out;
    for (int from = 11; from <= static_cast<int>(row.size()); from += 10) out.push_back(FieldView(row, from, from + 9));
    return out;
}

std::vector<std::string_view> PointValues(std::string_view row, const PackedRows& packing, int slot) {
    std::vector<std::string_view> out;
    for (int v = 0; v < packing.values; ++v) out.push_back(PointValue(row, packing, slot, v));
    return out;
}

// Of the texts that hold a value, how many are left over once each value of a row taken out has
// taken one that gives it, in any order (a table whose grid shows its columns in another order
// than its records keep them); none where a value of the row finds none.
std::optional<std::size_t> LeftOver(const std::vector<std::string_view>& texts, const std::vector<std::string>& taken) {
    std::vector<std::size_t> left;
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (!TrimView(texts[k]).empty()) left.push_back(k);
    for (const std::string& v : taken) {
        if (TrimView(v).empty()) continue;
        const auto at = std::find_if(left.begin(), left.end(), [&](std::size_t k) { return SameValue(texts[k], v); });
        if (at == left.end()) return std::nullopt;
        left.erase(at);
    }
    return left.size();
}

// Whether the texts hold the values a row taken out held, in any order, and no other.
bool HoldsTheValuesInAnyOrder(const std::vector<std::string_view>& texts, const std::vector<std::string>& taken) {
    const std::optional<std::size_t> left = LeftOver(texts, taken);
    return left && *left == 0;
}

// The rows of a table weighed as records of their own that hold a value (not its ENDTABLE, nor a
// packed table's rows before its points), by their places among those rows.
std::vector<std::size_t> RecordRows(const Table& table, const TableParts& parts,
                                    const std::optional<PackedRows>& packing) {
    std::vector<std::size_t> out;
    for (std::size_t k = 0; k < parts.rows.size(); ++k)
        if (KeywordView(table.rows[static_cast<std::size_t>(parts.rows[k])]) != "ENDTABLE" &&
            parts.rows[k] >= (packing ? packing->firstRow : 0))
            out.push_back(k);
    return out;
}

// The rows and points of a held table that the user made his own (or that went without the user
// taking them out): each is the row (or point) at its place among those holding a value where that
// one holds its values (in any order), else the first of the table's rows (or points) not taken
// before that holds them in order. A row at its place may hold more values than the grid showed
// of it (a column its layout hides): the columns of its fields are then put in `hidden`, where
// given.
void MarkTakenOut(const Table& table, const std::optional<PackedRows>& packing, const TableParts& parts,
                  const std::vector<UsersRow>& taken, std::vector<bool>& rowTaken, std::vector<bool>& pointTaken,
                  std::vector<std::vector<int>>* hidden) {
    auto pointValues = [&](std::size_t k) {
        const Point& p = parts.points[k];
        return PointValues(table.rows[static_cast<std::size_t>(p.row)], *packing, p.slot);
    };
    const std::vector<std::size_t> rowsHolding = RecordRows(table, parts, packing);
    for (const UsersRow& user : taken) {
        const auto index = static_cast<std::size_t>(user.index);
        if (packing && !parts.points.empty()) {
            if (user.index >= 0 && index < parts.points.size() && !pointTaken[index] &&
                HoldsTheValuesInAnyOrder(pointValues(index), user.values)) {
                pointTaken[index] = true;
                continue;
            }
        } else if (user.index >= 0 && index < rowsHolding.size() && !rowTaken[rowsHolding[index]]) {
            const std::vector<std::string_view> values =
                RowValues(table.rows[static_cast<std::size_t>(parts.rows[rowsHolding[index]])]);
            if (const std::optional<std::size_t> left = LeftOver(values, user.values)) {
                rowTaken[rowsHolding[index]] = true;
                // Which of the row's fields the grid did not show, values alike cannot tell: each
                // of them is looked at, by the box that showed it.
                if (hidden && *left > 0)
                    for (std::size_t k = 0; k < values.size(); ++k)
                        if (!TrimView(values[k]).empty())
                            (*hidden)[rowsHolding[index]].push_back(11 + 10 * static_cast<int>(k));
                continue;
            }
        }
        bool found = false;
        for (std::size_t k = 0; k < parts.points.size() && !found; ++k)
            if (!pointTaken[k] && HoldsTheValues(pointValues(k), user.values)) pointTaken[k] = found = true;
        for (std::size_t k = 0; k < parts.rows.size() && !found; ++k) {
            const std::string_view row = table.rows[static_cast<std::size_t>(parts.rows[k])];
            if (!rowTaken[k] && KeywordView(row) != "ENDTABLE" && HoldsTheValues(RowValues(row), user.values))
                rowTaken[k] = found = true;
        }
    }
}

// The indices of the entries not taken.
std::vector<int> Untaken(const std::vector<bool>& taken) {
    std::vector<int> out;
    for (int k = 0; k < static_cast<int>(taken.size()); ++k)
        if (!taken[static_cast<std::size_t>(k)]) out.push_back(k);
    return out;
}

// The rows of a held table paired with those of the stored table in its place (none where no
// table stands there): the rows weighed as records of their own by record, the points of its
// packed rows point by point, each among those the user did not take out.
class TablePairing {
  public:
    TablePairing(const Table& held, const Table* stored, const RecordKeys* keys)
        : held_(held), stored_(stored), packing_(PackedRowsOf(held.keyword)), mine_(PartsOf(held, packing_)) {
        const bool known = keys && held.head.data();
        rowTaken_.assign(mine_.rows.size(), false);
        pointTaken_.assign(mine_.points.size(), false);
        rowHidden_.assign(mine_.rows.size(), {});
        MarkTakenOut(held, packing_, mine_, known ? keys->TakenOut(held.keyword, held.head) : std::vector<UsersRow>{},
                     rowTaken_, pointTaken_, &rowHidden_);
        std::vector<UsersRow> missed;
        std::vector<UsersRow> shortened;
        for (UsersRow& row : known ? keys->PushedOut(held.keyword, held.head) : std::vector<UsersRow>{})
            (row.missed ? missed : shortened).push_back(std::move(row));
        // The rows and points an Insert Row pushed off the table: they go, and are missed.
        rowGone_ = rowTaken_;
        pointGone_ = pointTaken_;
        MarkTakenOut(held, packing_, mine_, missed, rowGone_, pointGone_, nullptr);
        // Those an Insert Cell pushed a value of off the table stand for none of the stored table's
        // rows or points: each of their values is judged by the box that showed it (the value pushed
        // off is named by the cell it stood in, the others stand where the grid moved them).
        rowShort_ = rowGone_;
        pointShort_ = pointGone_;
        MarkTakenOut(held, packing_, mine_, shortened, rowShort_, pointShort_, nullptr);
        for (std::size_t k = 0; k < rowShort_.size(); ++k) {
            rowShort_[k] = rowShort_[k] && !rowGone_[k];
            rowGone_[k] = rowGone_[k] || rowShort_[k];
        }
        for (std::size_t k = 0; k < pointShort_.size(); ++k) {
            pointShort_[k] = pointShort_[k] && !pointGone_[k];
            pointGone_[k] = pointGone_[k] || pointShort_[k];
        }
        rowPair_.assign(mine_.rows.size(), -1);
        pointPair_.assign(mine_.points.size(), -1);
        if (!stored_) return;
        theirs_ = PartsOf(*stored_, PackedRowsOf(stored_->keyword));
        rowOwn_.assign(theirs_.rows.size(), false);
        pointOwn_.assign(theirs_.points.size(), false);
        if (keys && held.head.data()) MarkStoredOwn(keys->WrittenRows(held.keyword, held.head));
        PairRecords(keys);
        rowApart_.assign(mine_.rows.size(), false);
        if (known) MarkApart(keys->MovedApart(held.keyword, held.head));
        if (packing_ && PackedRowsOf(stored_->keyword)) PairPoints();
    }

    // A RecordPair for each held row, in its order.
    void Append(std::vector<RecordPair>& out) const {
        std::size_t nextRow = 0;
        std::size_t nextPoint = 0;
        for (int r = 0; r < static_cast<int>(held_.rows.size()); ++r) {
            if (nextRow < mine_.rows.size() && mine_.rows[nextRow] == r) {
                RecordPair pair;
                pair.before = held_.rows[static_cast<std::size_t>(r)];
                const int j = rowPair_[nextRow];
                if (j >= 0) pair.after = StoredRow(theirs_.rows[static_cast<std::size_t>(j)]);
                const bool apart = !rowApart_.empty() && rowApart_[nextRow];
                pair.takenOut = rowTaken_[nextRow] || rowShort_[nextRow] || apart;
                // A row the user took out that held more than its grid showed: each of its fields
                // goes with no text of its own, to be judged by the box that showed it. So does each
                // field of a row an Insert Cell pushed a value of off the table, and of a row a cell
                // command moved apart that no stored row stands for.
                for (int from : rowHidden_[nextRow]) pair.fields.emplace_back(from, std::string_view());
                if (rowShort_[nextRow] || apart) {
                    const std::vector<std::string_view> values = RowValues(pair.before);
                    for (std::size_t k = 0; k < values.size(); ++k)
                        if (!TrimView(values[k]).empty())
                            pair.fields.emplace_back(11 + 10 * static_cast<int>(k), std::string_view());
                }
                ++nextRow;
                out.push_back(pair);
                continue;
            }
            out.push_back(PackedRow(r, nextPoint));
        }
    }

  private:
    std::string_view HeldRow(int r) const { return held_.rows[static_cast<std::size_t>(r)]; }
    std::string_view StoredRow(int r) const { return stored_->rows[static_cast<std::size_t>(r)]; }

    // The stored rows (or points) that are the user's own, where the screens' rows match the stored
    // table's one for one: none of them stands for a held one.
    void MarkStoredOwn(const std::vector<WrittenRow>& written) {
        if (written.empty()) return;
        const bool points = packing_ && PackedRowsOf(stored_->keyword) && !theirs_.points.empty();
        const std::vector<std::size_t> rows = points ? std::vector<std::size_t>() : RecordRows(*stored_, theirs_, packing_);
        if (written.size() != (points ? theirs_.points.size() : rows.size())) return;
        for (std::size_t k = 0; k < written.size(); ++k) {
            const std::vector<std::string_view> values =
                points ? PointValues(StoredRow(theirs_.points[k].row), *packing_, theirs_.points[k].slot)
                       : RowValues(StoredRow(theirs_.rows[rows[k]]));
            if (!HoldsTheValuesInAnyOrder(values, written[k].values)) return;
        }
        for (std::size_t k = 0; k < written.size(); ++k)
            if (written[k].own) (points ? pointOwn_[k] : rowOwn_[rows[k]]) = true;
    }

    void PairRecords(const RecordKeys* keys) {
        const std::vector<int> rows = Untaken(rowGone_);
        const std::vector<int> others = Untaken(rowOwn_);
        auto heldRow = [&](int i) { return HeldRow(mine_.rows[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)])]); };
        auto storedRow = [&](int j) {
            return StoredRow(theirs_.rows[static_cast<std::size_t>(others[static_cast<std::size_t>(j)])]);
        };
        std::vector<std::optional<int>> heldKeys;
        std::vector<std::optional<int>> storedKeys;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            heldKeys.push_back(keys ? keys->HeldKey(held_.keyword, heldRow(i)) : std::nullopt);
        for (int j = 0; j < static_cast<int>(others.size()); ++j)
            storedKeys.push_back(keys ? keys->StoredKey(stored_->keyword, storedRow(j)) : std::nullopt);
        const std::vector<int> pairs = AlignByKey(
            heldKeys, storedKeys, [&](int i, int j) { return SameRecord(heldRow(i), storedRow(j)); },
            [&](int i, int j) { return FieldsAlike(heldRow(i), storedRow(j)); });
        for (std::size_t i = 0; i < pairs.size(); ++i)
            rowPair_[static_cast<std::size_t>(rows[i])] = pairs[i] < 0 ? -1 : others[static_cast<std::size_t>(pairs[i])];
    }

    // The held rows a cell command moved apart that the pairing left without a place: where a value
    // of one stands in the stored table where the grid moved it (the stored row at its place among
    // those that hold a value holds it), the row stands for none of the stored rows, and each of its
    // values is judged by the box that showed it; where none does, the row is missed whole.
    // A packed table's points are not rows of their own here.
    void MarkApart(const std::vector<UsersRow>& moved) {
        if (moved.empty() || (packing_ && !mine_.points.empty())) return;
        const std::vector<std::size_t> held = RecordRows(held_, mine_, packing_);
        const std::vector<std::size_t> stored = RecordRows(*stored_, theirs_, PackedRowsOf(stored_->keyword));
        for (const UsersRow& row : moved) {
            const auto index = static_cast<std::size_t>(row.index);
            if (row.index < 0 || index >= held.size()) continue;
            const std::size_t k = held[index];
            if (rowGone_[k] || rowPair_[k] >= 0 || !LeftOver(RowValues(HeldRow(mine_.rows[k])), row.values)) continue;
            for (std::size_t v = 0; v < row.values.size() && v < row.among.size() && !rowApart_[k]; ++v) {
                const auto at = static_cast<std::size_t>(row.among[v]);
                if (row.among[v] < 0 || at >= stored.size() || TrimView(row.values[v]).empty()) continue;
                const std::vector<std::string_view> there = RowValues(StoredRow(theirs_.rows[stored[at]]));
                rowApart_[k] = std::any_of(there.begin(), there.end(),
                                           [&](std::string_view text) { return SameValue(text, row.values[v]); });
            }
        }
    }

    // How many values two points, of the held and the stored table, hold alike (blank ones aside
    // where `blanksAlike` is false); a point's values that are all alike make it the same.
    int PointsAlike(const Point& p, const Point& q, bool blanksAlike) const {
        int alike = 0;
        for (int v = 0; v < packing_->values; ++v) {
            const std::string_view a = PointValue(HeldRow(p.row), *packing_, p.slot, v);
            if (a == PointValue(StoredRow(q.row), *packing_, q.slot, v) && (blanksAlike || !a.empty())) ++alike;
        }
        return alike;
    }

    void PairPoints() {
        const std::vector<int> points = Untaken(pointGone_);
        const std::vector<int> others = Untaken(pointOwn_);
        auto heldPoint = [&](int i) -> const Point& {
            return mine_.points[static_cast<std::size_t>(points[static_cast<std::size_t>(i)])];
        };
        auto storedPoint = [&](int j) -> const Point& {
            return theirs_.points[static_cast<std::size_t>(others[static_cast<std::size_t>(j)])];
        };
        const std::vector<int> matched = Align(
            static_cast<int>(points.size()), static_cast<int>(others.size()),
            [&](int i, int j) { return PointsAlike(heldPoint(i), storedPoint(j), true) == packing_->values; },
            [&](int i, int j) { return PointsAlike(heldPoint(i), storedPoint(j), false); });
        for (std::size_t i = 0; i < matched.size(); ++i)
            pointPair_[static_cast<std::size_t>(points[i])] = matched[i] < 0 ? -1 : others[static_cast<std::size_t>(matched[i])];
    }

    // A packed row: kept where each of its points is (the record in its place the stored row of
    // its first point paired), without a place where a point is gone without the user taking it out.
    RecordPair PackedRow(int r, std::size_t& nextPoint) const {
        RecordPair pair;
        pair.before = HeldRow(r);
        pair.packed = true;
        bool lost = false;
        bool taken = false;
        // Whether a point of the row stands in the stored table: a point an Insert Row pushed off
        // the table beside it goes alone then, as a point an Insert Cell pushed a value of does.
        bool stays = false;
        for (std::size_t k = nextPoint; k < mine_.points.size() && mine_.points[k].row == r; ++k)
            stays = stays || (!pointGone_[k] && pointPair_[k] >= 0);
        for (; nextPoint < mine_.points.size() && mine_.points[nextPoint].row == r; ++nextPoint) {
            const Point& p = mine_.points[nextPoint];
            const int j = pointPair_[nextPoint];
            const bool missed = pointGone_[nextPoint] && !pointTaken_[nextPoint] && !pointShort_[nextPoint];
            const bool alone = pointShort_[nextPoint] || (missed && stays);
            taken = taken || pointTaken_[nextPoint] || alone;
            lost = lost || (!pointTaken_[nextPoint] && !alone && j < 0);
            // A point an insert pushed a value of off the table, which goes alone: each of its values
            // goes with no text of its own, to be judged by the box that showed it.
            if (alone)
                for (int v = 0; v < packing_->values; ++v)
                    if (!PointValue(pair.before, *packing_, p.slot, v).empty())
                        pair.fields.emplace_back(packing_->from + 10 * (p.slot * packing_->values + v),
                                                 std::string_view());
            if (pointGone_[nextPoint] || j < 0) continue;
            const Point& q = theirs_.points[static_cast<std::size_t>(j)];
            const std::string_view there = StoredRow(q.row);
            if (!pair.after.data()) pair.after = there;
            for (int v = 0; v < packing_->values; ++v)
                if (!PointValue(pair.before, *packing_, p.slot, v).empty())
                    pair.fields.emplace_back(packing_->from + 10 * (p.slot * packing_->values + v),
                                             PointValue(there, *packing_, q.slot, v));
        }
        if (lost) pair.after = {};
        pair.takenOut = taken && !lost && !pair.after.data();
        return pair;
    }

    const Table& held_;
    const Table* stored_;
    const std::optional<PackedRows> packing_;
    const TableParts mine_;
    TableParts theirs_;
    std::vector<bool> rowTaken_;
    std::vector<bool> pointTaken_;
    // Of each row taken out that holds more values than its grid showed, the columns of its fields.
    std::vector<std::vector<int>> rowHidden_;
    // The rows and points taken out, and those an insert pushed a value of off the table: none is
    // paired.
    std::vector<bool> rowGone_;
    std::vector<bool> pointGone_;
    // Of them, those an Insert Cell pushed a value of off the table.
    std::vector<bool> rowShort_;
    std::vector<bool> pointShort_;
    // The rows a cell command moved apart that stand for none of the stored rows (MarkApart).
    std::vector<bool> rowApart_;
    // The stored rows and points that are the user's own.
    std::vector<bool> rowOwn_;
    std::vector<bool> pointOwn_;
    // Each held row's pair, and each point's, by its index among the stored rows or points.
    std::vector<int> rowPair_;
    std::vector<int> pointPair_;
};

}  // namespace

std::vector<UsersRow> RecordKeys::TakenOut(std::string_view, std::string_view) const { return {}; }

std::vector<WrittenRow> RecordKeys::WrittenRows(std::string_view, std::string_view) const { return {}; }

std::vector<UsersRow> RecordKeys::PushedOut(std::string_view, std::string_view) const { return {}; }

std::vector<UsersRow> RecordKeys::MovedApart(std::string_view, std::string_view) const { return {}; }

std::vector<RecordPair> RecordPairs(std::string_view before, std::string_view after, const RecordKeys* keys) {
    const std::vector<Table> held = TablesOf(before);
    const std::vector<Table> stored = TablesOf(after);
    // The keys the screens know of a table's head, in either block.
    auto heldKey = [keys](std::string_view keyword, std::string_view line) {
        return keys && line.data() ? keys->HeldKey(keyword, line) : std::nullopt;
    };
    auto storedKey = [keys](std::string_view keyword, std::string_view line) {
        return keys && line.data() ? keys->StoredKey(keyword, line) : std::nullopt;
    };
    // The tables of each keyword, in their order.
    std::map<std::string_view, std::pair<std::vector<int>, std::vector<int>>> byKeyword;
    for (int i = 0; i < static_cast<int>(held.size()); ++i) byKeyword[held[static_cast<std::size_t>(i)].keyword].first.push_back(i);
    for (int j = 0; j < static_cast<int>(stored.size()); ++j)
        byKeyword[stored[static_cast<std::size_t>(j)].keyword].second.push_back(j);
    std::vector<int> tablePair(held.size(), -1);
    for (const auto& [keyword, indices] : byKeyword) {
        const std::vector<int>& h = indices.first;
        const std::vector<int>& s = indices.second;
        auto heldAt = [&](int i) -> const Table& { return held[static_cast<std::size_t>(h[static_cast<std::size_t>(i)])]; };
        auto storedAt = [&](int j) -> const Table& { return stored[static_cast<std::size_t>(s[static_cast<std::size_t>(j)])]; };
        std::vector<std::optional<int>> heldKeys;
        std::vector<std::optional<int>> storedKeys;
        for (int i = 0; i < static_cast<int>(h.size()); ++i) heldKeys.push_back(heldKey(keyword, heldAt(i).head));
        for (int j = 0; j < static_cast<int>(s.size()); ++j) storedKeys.push_back(storedKey(keyword, storedAt(j).head));
        const std::vector<int> pairs = AlignByKey(
            heldKeys, storedKeys, [&](int i, int j) { return SameTable(heldAt(i), storedAt(j)); },
            [&](int i, int j) { return TablesAlike(heldAt(i), storedAt(j)); });
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (pairs[i] >= 0) tablePair[static_cast<std::size_t>(h[i])] = s[static_cast<std::size_t>(pairs[i])];
    }
    std::vector<RecordPair> out;
    for (std::size_t t = 0; t < held.size(); ++t) {
        const Table& table = held[t];
        const Table* other = tablePair[t] >= 0 ? &stored[static_cast<std::size_t>(tablePair[t])] : nullptr;
        if (table.head.data()) {
            RecordPair head;
            head.before = table.head;
            if (other) head.after = other->head;
            out.push_back(head);
        }
        TablePairing(table, other, keys).Append(out);
    }
    return out;
}

}  // namespace korva
