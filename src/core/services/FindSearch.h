// The find dialog's search of the text viewer: the whole text, or the viewer's selection as it
// was when the dialog became active, with the rest of the text offered afterwards. Four modes
// (match case, whole word only, both, neither); at the end of the range the search offers to
// go on from the top, and it tells in message boxes (title "Find") when it is finished or
// found nothing. The dialog's list holds 20 preset texts, then every text searched for.
//
// Positions are 1-based within the searched text, as the search state keeps them.
#pragma once

#include <string>
#include <vector>

namespace korva {

class MessageService;

// The viewer as the search sees it. Offsets are 0-based character offsets of the whole text.
class FindTarget {
public:
    virtual ~FindTarget() = default;
    virtual std::string WholeText() const = 0;
    virtual int SelectionStart() const = 0;
    virtual int SelectionLength() const = 0;
    virtual void Select(int start, int length) = 0;
};

// The 20 texts the list offers first.
const std::vector<std::string>& FindPresetTexts();

class FindSearch {
public:
    FindSearch(FindTarget& target, MessageService& messages) : target_(target), messages_(messages) {}

    // The dialog became the active window: the first time the presets head the list; each
    // time the range is taken from the viewer and the search restarts at its top.
    void Activated();
    // A click on either check box.
    void SetOptions(bool matchCase, bool wholeWord);
    // The text to find changed by typing, or by picking a list entry (which also enables
    // Find Next).
    void TextChanged(const std::string& text, bool picked);
    // A key released in the text box: Find Next is enabled exactly when the text is not empty.
    void KeyReleased(const std::string& text) { findNextEnabled = !text.empty(); }
    // The Find Next button.
    void FindNext();
    // Cancel: the dialog hides; the list and the state stay.
    void Cancel() { hidden = true; }

    const std::vector<std::string>& List() const { return list_; }
    const std::string& FindWhat() const { return findWhat_; }
    bool InSelection() const { return inSelection_; }
    int SearchPos() const { return searchPos_; }

    // What the dialog shows: whether Find Next is enabled and whether the dialog is to hide.
    bool findNextEnabled = false;
    bool hidden = false;

private:
    // One search step from searchPos_; sets searchPos_ to the hit or 0.
    void Step();
    int Search(int from) const;
    void SwitchToRestOfText();
    int Ask(int number);
    void AddSearchText();

    FindTarget& target_;
    MessageService& messages_;
    std::vector<std::string> list_;
    bool presetsAdded_ = false;
    bool isNewText_ = false;

    std::string searchText_;
    int rangeStart_ = 0;
    int rangeLength_ = 0;
    bool inSelection_ = false;
    int searchPos_ = 1;
    int stopPos_ = 1;
    bool wrapPending_ = false;
    bool noHitYet_ = true;
    std::string findWhat_;
    int searchMode_ = 1;  // 1 match case + 2 whole word
};

}  // namespace korva
