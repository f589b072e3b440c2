#include "elements/StorePairing.h"

#include <deque>

#include "elements/StoreFields.h"
#include "text/RecordText.h"

namespace korva {

namespace storecheck {

RecordsInPlace::RecordsInPlace(std::string_view held, std::string_view other, const RecordKeys* keys)
    : RecordsInPlace(RecordPairs(held, other, keys)) {}

RecordsInPlace::RecordsInPlace(const std::vector<RecordPair>& pairs) {
    for (const RecordPair& pair : pairs) Add(pair);
}

void RecordsInPlace::Add(const RecordPair& pair) {
    if (!pair.Kept()) return;
    if (pair.takenOut || pair.packed) {
        for (const auto& [from, text] : pair.fields) points_.emplace(std::make_pair(pair.before.data(), from), text);
        return;
    }
    records_.emplace(pair.before.data(), pair.after);
}

std::string_view RecordsInPlace::Field(const FieldChanged& field) const {
    const auto point = points_.find({field.line.data(), field.from});
    if (point != points_.end()) return point->second;
    const auto there = records_.find(field.line.data());
    return there == records_.end() ? std::string_view() : TextOf(there->second, field);
}

bool RecordsInPlace::Kept(const FieldChanged& field) const {
    return records_.count(field.line.data()) > 0 || points_.count({field.line.data(), field.from}) > 0;
}

std::string_view RecordsInPlace::Record(const FieldChanged& field) const {
    const auto there = records_.find(field.line.data());
    if (there != records_.end()) return there->second;
    const auto point = points_.find({field.line.data(), field.from});
    return point != points_.end() ? point->second : std::string_view();
}

}  // namespace storecheck

namespace {

// The records of a block, each as its line.
std::vector<std::string_view> BlockRecords(std::string_view block) {
    std::vector<std::string_view> records;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (IsBlockRecord(line)) records.push_back(line);
    }
    return records;
}

}  // namespace

StorePairing::StorePairing(std::string_view held, std::string_view unread, std::string_view stored,
                           const RecordKeys* keys) {
    std::string_view read = held;
    std::string_view rest = stored;
    std::vector<std::string_view> unreadLost;
    if (!unread.empty()) {
        if (held.size() >= unread.size() && held.substr(held.size() - unread.size()) == unread) {
            read = held.substr(0, held.size() - unread.size());
            unread = held.substr(read.size());
        } else {
            read = {};
            unread = held;
        }
        // The stored records by their text as written (RecordAsWritten: a record in an older
        // keyword is given a text of its own, any other is its line), each taken up by at most one
        // record of the block. A record read and written back as it stood is the one the stored
        // block holds: a record never read alike in text (a row or the ENDTABLE of a table the
        // reading never took, behind a table it took) is not kept by it.
        std::deque<std::string> rewritten;
        auto asWritten = [&rewritten](std::string_view line) -> std::string_view {
            if (WrittenKeyword(KeywordView(line)) == KeywordView(line)) return WithoutEndBlanks(line);
            return rewritten.emplace_back(RecordAsWritten(line));
        };
        const std::vector<std::string_view> kept = BlockRecords(stored);
        std::multimap<std::string_view, std::size_t> byText;
        for (std::size_t i = 0; i < kept.size(); ++i) byText.emplace(asWritten(kept[i]), i);
        for (std::string_view line : BlockRecords(read))
            if (auto match = byText.find(asWritten(line)); match != byText.end()) byText.erase(match);
        std::vector<bool> used(kept.size(), false);
        for (std::string_view line : BlockRecords(unread)) {
            auto match = byText.find(asWritten(line));
            if (match == byText.end()) {
                unreadLost.push_back(line);
                continue;
            }
            used[match->second] = true;
            byText.erase(match);
        }
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (used[i]) continue;
            rest_.append(kept[i]);
            rest_.append(LineEnd);
        }
        rest = rest_;
    }
    const std::vector<RecordPair> pairs = RecordPairs(read, rest, keys);
    for (const RecordPair& pair : pairs)
        if (!pair.Kept()) lost_.push_back(pair.before);
    // The records read stand before those never read: the list keeps the block's order.
    lost_.insert(lost_.end(), unreadLost.begin(), unreadLost.end());
    inPlace_.emplace(pairs);
}

}  // namespace korva
