/*
 * Steps through the hits of a text in a copy of the viewer's content, one hit for each FindNext,
 * and selects it in the viewer. Activated must run first, since it fills searchText_ and the
 * range; TextChanged then gives the text to look for. searchPos_ is where the next step starts and
 * becomes 0 when no hit is left, wrapPending_ tells that the part before the starting point is
 * still to come, and stopPos_ is where that part ends. FindNext turns these states into a
 * selection, a question or the end of the search.
 */
#include "services/FindSearch.h"

#include <algorithm>

#include "platform/MessageService.h"

namespace korva {

namespace {

constexpr const char* kFindTitle = "Find";

struct FindMessageText {
    int number;
    const char* text;
    MessageIcon icon;
    MessageButtons buttons;
};

constexpr FindMessageText kFindMessages[] = {
    {0, "You have reached the end of the text. Do you want to continue searching from the top of the file?",
     MessageIcon::Question, MessageButtons::YesNo},
    {1, "You have reached the end of the selection. Do you want to continue searching from the top of the file?",
     MessageIcon::Question, MessageButtons::YesNo},
    {2, "Text editor has finished searching the text.", MessageIcon::Information, MessageButtons::OkCancel},
    {3, "Text editor has finished searching the selection. Do you want to search the remainder of the text?",
     MessageIcon::Question, MessageButtons::YesNo},
    {4, "Text editor has finished searching the text. The search item was not found.", MessageIcon::Exclamation,
     MessageButtons::OkCancel},
    {5,
     "Text editor has finished searching the selection. The search item was not found. Do you want to search "
     "the remainder of the text?",
     MessageIcon::Exclamation, MessageButtons::YesNo},
    {8, "Text editor has finished searching the selection. Do you want to search the remainder?",
     MessageIcon::Question, MessageButtons::YesNo},
    {9, "Text editor has finished searching the text. ", MessageIcon::Information, MessageButtons::OkCancel},
};

// Letters of the single-byte code page compared without regard to case.
unsigned char Fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<unsigned char>(u + 32);
    // Accented capitals lie 32 below their small letters, as 0xC9 and 0xE9 do; 0xD7 is the
    // multiplication sign and has no case.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<unsigned char>(u + 32);
    return u;
}

// ASCII only: an underscore or an accented letter next to a hit counts as a word boundary.
bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

const std::vector<std::string>& FindPresetTexts() {
    static const std::vector<std::string> kPresets{"* ERROR",
                                                   "* WARNING",
                                                   "* MESSAGE",
                                                   "* NOTE",
                                                   "80-80 LIST OF INPUT DATA",
                                                   "COMMENT PAGE",
                                                   "*    BASIC DATA    *",
                                                   "BELM-PSH",
                                                   "BELM-SDH",
                                                   "BELM-FBH",
                                                   "STORM HYD",
                                                   "FLOOD HYD",
                                                   "DRAWDOWN (DDT)",
                                                   "RATING TABLE NUMBER  1",
                                                   "RATING TABLE NUMBER  2",
                                                   "AUXILIARY SPILLWAY SURFACE CONDITIONS",
                                                   "STABILITY ANALYSIS",
                                                   "REACH SURFACE PERFORMANCE",
                                                   "HEADCUT EROSION DAMAGE",
                                                   "SUMMARY TABLE"};
    return kPresets;
}

// Yields 1 for Yes and 0 for any other answer, so callers that show an OK and Cancel box ignore
// the result.
int FindSearch::Ask(int number) {
    for (const FindMessageText& m : kFindMessages)
        if (m.number == number)
            return messages_.Show(kFindTitle, m.text, m.icon, m.buttons) == MessageAnswer::Yes ? 1 : 0;
    return 0;
}

void FindSearch::Activated() {
    if (!presetsAdded_) {
        const auto& presets = FindPresetTexts();
        list_.insert(list_.begin(), presets.begin(), presets.end());
        presetsAdded_ = true;
    }
    const std::string whole = target_.WholeText();
    // Clamped to the copied text, because substr throws on a start past its end; the limit for the
    // length uses the clamped start and so is never negative.
    const int start = std::clamp(target_.SelectionStart(), 0, static_cast<int>(whole.size()));
    const int length = std::clamp(target_.SelectionLength(), 0, static_cast<int>(whole.size()) - start);
    if (length > 0) {
        searchText_ = whole.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
        rangeStart_ = start;
        inSelection_ = true;
    } else {
        searchText_ = whole;
        rangeStart_ = 0;
        inSelection_ = false;
    }
    rangeLength_ = static_cast<int>(searchText_.size());
    searchPos_ = 1;
    stopPos_ = rangeLength_ + 1;
    wrapPending_ = false;
    hidden = false;
}

void FindSearch::SetOptions(bool matchCase, bool wholeWord) { searchMode_ = (matchCase ? 1 : 0) + (wholeWord ? 2 : 0); }

void FindSearch::TextChanged(const std::string& text, bool picked) {
    noHitYet_ = true;
    if (searchPos_ == 0) {
        searchPos_ = 1;
        stopPos_ = rangeLength_ + 1;
    } else if (searchPos_ != 1) {
        // The new text is searched from here to the end, then from the top up to here.
        wrapPending_ = true;
        // For example, at position 50 the hits from 50 to the end come first, and after the wrap
        // only those that start at 1 to 49 count.
        stopPos_ = searchPos_;
    }
    findWhat_ = text;
    // Only noted here; FindNext adds the text, so half-typed words do not reach the list.
    isNewText_ = std::find(list_.begin(), list_.end(), text) == list_.end();
    if (picked) findNextEnabled = true;
}

void FindSearch::AddSearchText() {
    if (!isNewText_) return;
    list_.push_back(findWhat_);
    isNewText_ = false;
}

int FindSearch::Search(int from) const {
    const int length = static_cast<int>(searchText_.size());
    // 0 can mean "no hit" because positions start at 1; a start one past the end, as after a hit
    // on the last characters, also returns here.
    if (findWhat_.empty() || from < 1 || from > length) return 0;
    const auto begin = searchText_.begin() + (from - 1);
    std::string::const_iterator hit;
    if (searchMode_ & 1) {
        hit = std::search(begin, searchText_.end(), findWhat_.begin(), findWhat_.end());
    } else {
        hit = std::search(begin, searchText_.end(), findWhat_.begin(), findWhat_.end(),
                          [](char a, char b) { return Fold(a) == Fold(b); });
    }
    return hit == searchText_.end() ? 0 : static_cast<int>(hit - searchText_.begin()) + 1;
}

void FindSearch::Step() {
    int pos = Search(searchPos_);
    if (searchMode_ & 2) {
        const int length = static_cast<int>(searchText_.size());
        const int size = static_cast<int>(findWhat_.size());
        while (pos != 0) {
            // Position pos is index pos - 1, so the character before the hit is at pos - 2. Either
            // edge of searchText_ counts as a word boundary.
            const bool before = pos > 1 && IsWordCharacter(searchText_[static_cast<std::size_t>(pos - 2)]);
            const int end = pos + size - 1;  // 1-based position of the last character
            const bool after = end < length && IsWordCharacter(searchText_[static_cast<std::size_t>(end)]);
            if (!before && !after) break;
            // Moves on by one character only, so a hit that overlaps the rejected one is still
            // tried.
            pos = Search(pos + 1);
        }
    }
    searchPos_ = pos;
}

void FindSearch::SwitchToRestOfText() {
    const int formerStart = rangeStart_;
    const int formerLength = rangeLength_;
    inSelection_ = false;
    searchText_ = target_.WholeText();
    rangeLength_ = static_cast<int>(searchText_.size());
    // With a former selection at offset 10 of length 5 in a text of 40, the search goes on at 16
    // and, after the wrap, ends at 11, the selection's first character.
    stopPos_ = formerStart + 1;
    if (formerStart + formerLength >= rangeLength_) {
        searchPos_ = 1;
        wrapPending_ = false;
    } else {
        searchPos_ = formerStart + formerLength + 1;
        wrapPending_ = true;
    }
    rangeStart_ = 0;
}

void FindSearch::FindNext() {
    if (findWhat_.empty()) return;
    AddSearchText();
    Step();
    if (searchPos_ != 0) {
        // While the wrap is still to come every hit counts, even one past stopPos_; after it, a
        // hit at or past stopPos_ lies in the part already searched.
        if (searchPos_ < stopPos_ || wrapPending_) {
            noHitYet_ = false;
            const int size = static_cast<int>(findWhat_.size());
            // Turns a 1-based position in the range into a 0-based offset of the whole text: range
            // start 10 and position 3 select from 12.
            target_.Select(rangeStart_ + searchPos_ - 1, size);
            // Continues behind the hit, so hits do not overlap: "aa" in "aaaa" is found at 1 and
            // 3.
            searchPos_ += size;
            return;
        }
        // Back where the search began.
        if (!inSelection_) {
            Ask(9);
            findNextEnabled = false;
        } else if (Ask(8)) {
            SwitchToRestOfText();
            // The selection did hold a hit, so a remainder without one ends with message 2 rather
            // than 4.
            noHitYet_ = false;
            FindNext();
        }
        return;
    }
    if (wrapPending_) {
        if (Ask(inSelection_ ? 1 : 0)) {
            // Cleared before the nested call, which therefore cannot ask the same question again;
            // SwitchToRestOfText clears inSelection_ to the same effect, so the recursion ends.
            wrapPending_ = false;
            searchPos_ = 1;
            FindNext();
        } else {
            hidden = true;
        }
        return;
    }
    if (!noHitYet_) {
        if (!inSelection_) {
            Ask(2);
            findNextEnabled = false;
        } else if (Ask(3)) {
            SwitchToRestOfText();
            FindNext();
        } else {
            hidden = true;
        }
        return;
    }
    if (!inSelection_) {
        Ask(4);
        hidden = true;
    } else if (Ask(5)) {
        SwitchToRestOfText();
        FindNext();
    } else {
        hidden = true;
    }
}

}  // namespace korva
