#include "text/RecordPairs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "text/RecordText.h"

namespace korva {

bool IsBlockRecord(std::string_view line) {
    return !line.starts_with("/*/") && line.find_first_not_of(' ') != std::string_view::npos;
}

std::string_view WithoutEndBlanks(std::string_view line) {
    const std::size_t e = line.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view() : line.substr(0, e + 1);
}

bool SameLines(std::string_view a, std::string_view b) {
    LineCursor x(a);
    LineCursor y(b);
    while (!x.AtEnd() && !y.AtEnd())
        if (WithoutEndBlanks(x.Pop()) != WithoutEndBlanks(y.Pop())) return false;
    return x.AtEnd() && y.AtEnd();
}

namespace {

bool SameRecord(std::string_view a, std::string_view b) { return WithoutEndBlanks(a) == WithoutEndBlanks(b); }

// How many of the ten-column fields of two records hold the same text (blanks around it aside),
// fields blank in both not counted.
int FieldsAlike(std::string_view a, std::string_view b) {
    const int length = static_cast<int>(std::max(a.size(), b.size()));
    int alike = 0;
    for (int from = 1; from <= length; from += 10) {
        const std::string_view field = FieldView(a, from, from + 9);
        if (!field.empty() && field == FieldView(b, from, from + 9)) ++alike;
    }
    return alike;
}

// A record with a keyword and the rows of its table that follow it; rows before the block's
// first keyword stand alone, without a head.
struct Table {
    std::string_view keyword;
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
            tables.push_back({keyword, line, {}});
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

// Pairs the items of two sequences of `n` and `m` items as the header says: for each item of the
// first, the index of its pair in the second, or -1.
template <class Same, class Alike>
std::vector<int> Align(int n, int m, Same same, Alike alike) {
    std::vector<int> pair(static_cast<std::size_t>(n), -1);
    if (n == 0 || m == 0) return pair;
    // The longest run of items that stand as they stood, in order: those that stand so from the
    // start, then the rest by a table where it fits. Else those that stand so at the end, and
    // what lies between by a table or by the fewest items taken out and added.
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
            else
                LongestRunByEdits(i0, n1, j0, m1, same, kept);
        }
        for (int k = 0; n1 + k < n; ++k) kept.emplace_back(n1 + k, m1 + k);
    }
    kept.emplace_back(n, m);
    // Between two kept items, as many pairs as both sides have, the most alike where one side
    // has more, in order; where the table of likeness would not fit, the first in order.
    std::vector<bool> taken(static_cast<std::size_t>(m), false);
    i0 = 0;
    j0 = 0;
    for (const auto& [ki, kj] : kept) {
        const int p = ki - i0;
        const int q = kj - j0;
        if (p > 0 && q > 0) {
            if (p == q || !Fits(p, q)) {
                for (int k = 0; k < std::min(p, q); ++k) pair[static_cast<std::size_t>(i0 + k)] = j0 + k;
            } else {
                // Each pair is worth more than all likeness together, so that the most pairs
                // are made, and of those the most alike.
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
        }
        if (ki < n) pair[static_cast<std::size_t>(ki)] = kj;
        i0 = ki + 1;
        j0 = kj + 1;
    }
    // What is left on both sides (an item moved past a kept one), in order.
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

}  // namespace

std::vector<RecordPair> RecordPairs(std::string_view before, std::string_view after, const RecordKeys* keys) {
    const std::vector<Table> held = TablesOf(before);
    const std::vector<Table> stored = TablesOf(after);
    // The keys the screens know of a table's head, or of a row of the table, in either block.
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
        if (table.head.data()) out.push_back({table.head, other ? other->head : std::string_view()});
        std::vector<int> rows(table.rows.size(), -1);
        if (other) {
            std::vector<std::optional<int>> heldKeys;
            std::vector<std::optional<int>> storedKeys;
            for (std::string_view row : table.rows) heldKeys.push_back(heldKey(table.keyword, row));
            for (std::string_view row : other->rows) storedKeys.push_back(storedKey(other->keyword, row));
            rows = AlignByKey(
                heldKeys, storedKeys,
                [&](int i, int j) { return SameRecord(table.rows[static_cast<std::size_t>(i)], other->rows[static_cast<std::size_t>(j)]); },
                [&](int i, int j) { return FieldsAlike(table.rows[static_cast<std::size_t>(i)], other->rows[static_cast<std::size_t>(j)]); });
        }
        for (std::size_t r = 0; r < table.rows.size(); ++r)
            out.push_back({table.rows[r], rows[r] >= 0 ? other->rows[static_cast<std::size_t>(rows[r])] : std::string_view()});
    }
    return out;
}

}  // namespace korva
