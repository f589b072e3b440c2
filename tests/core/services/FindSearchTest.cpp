/*
 * Drives FindSearch over a text held in memory, with FakeMessages recording each message shown and
 * supplying the answers queued in advance. A test opens a text, sets what to look for and presses
 * Find Next; a hit appears as the target's selection, counted from 0. The search remembers its
 * progress between presses, so the same call may find a hit, ask whether to go on or end the
 * search, and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "services/FindSearch.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

// The viewer's text and selection.
class TextTarget : public FindTarget {
public:
    explicit TextTarget(std::string t) : text(std::move(t)) {}
    std::string WholeText() const override { return text; }
    int SelectionStart() const override { return start; }
    int SelectionLength() const override { return length; }
    void Select(int s, int l) override {
        start = s;
        length = l;
    }
    std::string text;
    int start = 0;
    int length = 0;
};

class Find : public testing::Test {
protected:
    void Open(const std::string& text, int selStart = 0, int selLength = 0) {
        target = std::make_unique<TextTarget>(text);
        // The selection has to stand before Activated runs, because a text opened with one is
        // searched inside it first.
        target->Select(selStart, selLength);
        search = std::make_unique<FindSearch>(*target, messages);
        search->Activated();
    }
    void Look(const std::string& what, bool matchCase = true, bool wholeWord = false) {
        search->SetOptions(matchCase, wholeWord);
        search->TextChanged(what, true);
    }
    // Find Next, and where the viewer's selection stands afterwards.
    int Next() {
        search->FindNext();
        // The start is returned after a press without a hit too, so such presses are checked by
        // their message or by hidden.
        return target->start;
    }
    std::string LastMessage() const { return messages.shown.empty() ? "" : messages.shown.back().text; }

    // Members are destroyed in reverse order, so the search goes before the target and the
    // messages it was built on.
    test::FakeMessages messages;
    std::unique_ptr<TextTarget> target;
    std::unique_ptr<FindSearch> search;
};

TEST_F(Find, ThePresetsHeadTheListOnceAndEverySearchedTextFollows) {
    Open("text");
    search->Activated();
    search->Activated();
    const auto& presets = FindPresetTexts();
    ASSERT_EQ(presets.size(), 20u);
    EXPECT_EQ(presets[6], "*    BASIC DATA    *");
    EXPECT_EQ(presets[13], "RATING TABLE NUMBER  1");
    EXPECT_EQ(search->List(), presets);
    Look("Text");
    search->FindNext();
    Look("text");
    search->FindNext();
    Look("* ERROR");
    search->FindNext();
    // The 20 presets plus "Text" and "text", which differ only in case yet both count; "* ERROR"
    // adds no entry.
    ASSERT_EQ(search->List().size(), 22u);
    EXPECT_EQ(search->List()[20], "Text");
    EXPECT_EQ(search->List()[21], "text");
}

TEST_F(Find, HitsFollowOneAnotherToTheEndOfTheText) {
    Open("abc abc abc");
    Look("abc");
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(target->length, 3);
    EXPECT_EQ(Next(), 4);
    EXPECT_EQ(Next(), 8);
    EXPECT_TRUE(messages.shown.empty());
    Next();
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text.");
    EXPECT_EQ(messages.shown.back().title, "Find");
    EXPECT_FALSE(search->findNextEnabled);
    // A new text is searched from the top again.
    search->KeyReleased("b");
    EXPECT_TRUE(search->findNextEnabled);
    search->TextChanged("b", false);
    EXPECT_EQ(Next(), 1);
}

TEST_F(Find, ANewTextGoesOnFromHereAndWrapsToTheTopWhenAsked) {
    Open("abc abc abc");
    Look("abc");
    Next();
    Look("ab");  // searched from position 4 to the end, then from the top up to it
    EXPECT_EQ(Next(), 4);
    EXPECT_EQ(Next(), 8);
    messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(LastMessage(),
              "You have reached the end of the text. Do you want to continue searching from the top of the file?");
    Next();
    // After a wrap the closing message ends in a blank, unlike the one for a search that ran
    // straight from the top, and the comparison is exact.
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text. ");
    EXPECT_FALSE(search->findNextEnabled);

    // No to the wrap question hides the dialog.
    Open("abc abc");
    Look("abc");
    Next();
    Look("bc");
    Next();
    messages.answers = {MessageAnswer::No};
    Next();
    EXPECT_TRUE(search->hidden);
}

TEST_F(Find, ATextThatIsNotThereIsReportedAndTheDialogHides) {
    Open("abc");
    Look("xyz");
    Next();
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text. The search item was not found.");
    EXPECT_EQ(messages.shown.back().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(search->hidden);
    // Matching the case matters only in match-case mode.
    Open("ABC");
    Look("abc", false);
    EXPECT_EQ(Next(), 0);
}

TEST_F(Find, ASelectionIsSearchedFirstThenTheRestWhenAsked) {
    Open("abc abc abc", 4, 3);
    EXPECT_TRUE(search->InSelection());
    Look("abc");
    EXPECT_EQ(Next(), 4);  // former selection start plus the hit position less one
    // One answer for each question to come: the first is used on leaving the selection, the second
    // at the end of the text.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    EXPECT_EQ(Next(), 8);  // the rest after the selection
    EXPECT_EQ(messages.shown[0].text,
              "Text editor has finished searching the selection. Do you want to search the remainder of the text?");
    EXPECT_FALSE(search->InSelection());
    EXPECT_EQ(Next(), 0);  // after the wrap question, from the top
    EXPECT_EQ(messages.shown[1].text,
              "You have reached the end of the text. Do you want to continue searching from the top of the file?");
    // The hit at 4 was already found in the selection, so after 0 the search ends instead of
    // returning to it.
    Next();
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text. ");
}

TEST_F(Find, ASelectionAtTheEndOfTheTextGoesOnFromTheTopAtOnce) {
    Open("abc abc", 4, 3);
    Look("abc");
    Next();
    messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(Next(), 0);
    // The selection ends at 7, where the text ends, so no rest follows it and a single Yes leads
    // to the top without a wrap question.
    EXPECT_EQ(messages.shown.size(), 1u);
    Next();
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text. ");
}

TEST_F(Find, NothingInTheSelectionOffersTheRest) {
    Open("abc xyz abc", 4, 3);
    Look("abc");
    messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(Next(), 8);
    EXPECT_EQ(messages.shown[0].text,
              "Text editor has finished searching the selection. The search item was not found. Do you want to "
              "search the remainder of the text?");
    Open("abc xyz abc", 4, 3);
    Look("abc");
    messages.answers = {MessageAnswer::No};
    Next();
    EXPECT_TRUE(search->hidden);
}

TEST_F(Find, WholeWordsAreBoundedByCharactersOtherThanLettersAndDigits) {
    Open("cat concat cat1 _cat_ Cat");
    Look("cat", true, true);
    EXPECT_EQ(Next(), 0);
    // The candidate at 7 has a letter before it and the one at 11 a digit after it, so both are
    // passed over. At 17 the neighbours are underscores, which bound a word; "Cat" at 22 differs
    // in case.
    EXPECT_EQ(Next(), 17);
    Next();
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text.");
    // Without match case only the candidate's own comparison ignores case.
    Open("cat concat cat1 _cat_ Cat");
    Look("CAT", false, true);
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(Next(), 17);
    EXPECT_EQ(Next(), 22);
    // Inside a selection only the selection's own characters are tested.
    Open("concat", 3, 3);
    Look("cat", true, true);
    // The "n" before the selection would rule this hit out if it were tested.
    EXPECT_EQ(Next(), 3);
}

TEST_F(Find, ThousandsOfRejectedCandidatesAndAHitAtTheVeryEnd) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "xcat";
    text += " cat";
    Open(text);
    Look("cat", true, true);
    // 5000 * 4 = 20000 characters and a blank come first, so the hit is at 20001. One press has to
    // get past all 5000 candidates, each with an "x" before it.
    EXPECT_EQ(Next(), 20001);
    Open("abcd");
    Look("d");
    EXPECT_EQ(Next(), 3);
    EXPECT_EQ(target->length, 1);
}

}  // namespace
}  // namespace korva
