/*
 * Turns the junction screen into the comment records of an element's text block and back.
 * BuildJunctionRecords puts the block and the ID into the element store, then unloads the screen;
 * LoadJunctionRecords refills the screen from a block and from the ID in the store. The ID is not
 * part of the block, so the two travel separately.
 */
#include "elements/JunctionRecords.h"

#include "Session.h"
#include "app/ScreenSets.h"
#include "screens/watershed/JunctionScreen.h"
#include "text/RecordText.h"

namespace korva {

void BuildJunctionRecords(Session& session, int slot) {
    JunctionScreen& screen = session.screens.Get<JunctionScreen>();
    // The block written takes about the room of the one it replaces.
    std::string block;
    if (slot >= 1 && slot <= kMaxElements)
        block.reserve(session.elements.ElementText[static_cast<std::size_t>(slot)].size() + 64);
    for (int i = 0; i < JunctionScreen::kCommentLines; ++i) {
        // An empty box writes no record, so comments close up: text in boxes 0 and 2 comes back in
        // boxes 0 and 1.
        const std::string& comment = screen.Text(JunctionScreen::CommentName(i));
        if (!comment.empty()) AppendCommentRecord(block, comment);
    }
    if (slot >= 1 && slot <= kMaxElements) {
        session.elements.ElementText[static_cast<std::size_t>(slot)] = std::move(block);
        session.elements.ElementID[static_cast<std::size_t>(slot)] = screen.Text("txtJunctionID");
    }
    UnloadJunctionForms(session);
}

void LoadJunctionRecords(Session& session, const std::string& text) {
    int n = CountBlockLines(text);
    if (n > 0) {
        session.progress().SetRange(n, 0);
    } else {
        session.progress().SetRange(1, 1);
    }

    JunctionScreen& screen = session.screens.Get<JunctionScreen>();
    // No slot is passed in, so CurrIndex must already name the element being read;
    // StoreElementUnchanged selects it first.
    int slot = session.network.CurrIndex;
    screen.SetText("txtJunctionID",
                   slot >= 0 && slot <= kMaxElements ? session.elements.ElementID[static_cast<std::size_t>(slot)]
                                                     : std::string());
    screen.EmptyCommentBlock("txtComments");

    int j = 0;
    LineCursor cursor(text);
    for (std::string_view line = TrimView(cursor.Pop()); !line.empty(); line = TrimView(cursor.Pop())) {
        if (IsCommentKeyword(KeywordView(line)) && j < JunctionScreen::kCommentLines) {
            screen.SetText(JunctionScreen::CommentName(j), Field(line, 11, 70));
            ++j;
        }
        session.progress().Step();
    }
}

}  // namespace korva
