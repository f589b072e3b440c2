/*
 * Converts a reach between its three screens and a block of fixed-column records.
 * BuildReachRecords writes comments, an optional cross-section table, a GRAPHICS record at the
 * network's root and the GO,REACH record, stores them with the reach ID and unloads the screens.
 * LoadReachRecords looks ahead for a table, then goes through the block record by record to fill
 * the same screens. The column positions are shared by both, so a change to a field in one must be
 * made in the other.
 */
#include "elements/ReachRecords.h"

#include "Session.h"
#include "app/ScreenSets.h"
#include "app/ScreenTables.h"
#include "elements/HydrologyRecords.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/ReachInfoScreen.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// A value in a 10-column field of the record being built.
void F10(std::string& record, std::string_view text) {
    AppendJustified(record, text, 10);
}

}  // namespace

// The routing method and the choice between table and coefficients are read once at the start and
// steer the layout of the records below. The screens must still be loaded, as their texts are read
// up to the moment the ID is stored.
void BuildReachRecords(Session& session, int slot) {
    auto& info = session.screens.Get<ReachInfoScreen>();
    auto& data = session.screens.Get<ReachDataScreen>();
    auto& cross = session.screens.Get<CrossSectionScreen>();
    const int method = data.MethodIndex();
    const bool crossSection = data.Value("optCrossSection");
    const bool muskingum = method == ReachDataScreen::kMuskingumCunge;

    // The block written takes about the room of the one it replaces.
    std::string block;
    if (slot >= 1 && slot <= kMaxElements)
        block.reserve(session.elements.ElementText[static_cast<std::size_t>(slot)].size() + 64);
    for (int i = 0; i < ReachInfoScreen::kCommentLines; ++i) {
        const std::string& comment = info.Text(ReachInfoScreen::CommentName(i));
        if (!comment.empty()) AppendCommentRecord(block, comment);
    }

    // The table is named by the element's index, here and in the GO,REACH record, which ties the
    // two together. The reader takes no table name back; it is made afresh from CurrIndex on each
    // save.
    const std::string table =
        data.Value("optCoefficients") ? std::string() : std::to_string(session.network.CurrIndex);
    const char output = crossSection && cross.Value("chkDetailedOutput") ? 'L' : ' ';

    if (crossSection) {
        block += "XSECTN    ";
        if (muskingum) {
            F10(block, table);
            F10(block, data.Text("txtBankFull"));
            F10(block, data.Text("txtLowGround"));
        } else {
            block += table;
        }
        block += LineEnd;
        GridModel& g = cross.Table();
        // Columns 4 and 5 of the grid are written for Muskingum-Cunge only.
        const int columns = muskingum ? 5 : 3;
        // A row is a record only with its elevation; one that holds other values without it
        // is named to the user by the store.
        for (int r = 1; r <= CrossSectionScreen::kRows; ++r) {
            if (TrimView(g.Text(r, 1)).empty()) {
                if (AnyText(g, r, r, 2, columns))
                    session.elements.RowsLeftOut.push_back(TableRowLeftOut("Cross-section", g, r, columns));
                continue;
            }
            // Twenty blanks put cell c in columns 11 + 10c to 20 + 10c, where the reader looks for
            // it: cell 1 in 21-30, cell 5 in 61-70. Rows passed over leave no gap, so grid rows 1
            // and 3 come back as rows 1 and 2.
            block.append(20, ' ');
            for (int c = 1; c <= columns; ++c)
                F10(block, g.Text(r, c));
            block += LineEnd;
        }
        block += "ENDTABLE";
        block += LineEnd;
    }

    // The outlet is told by CurrIndex and not by slot, so the two must agree; StoreOpenElement
    // sets CurrIndex to the slot for the time of the store.
    if (session.network.CurrIndex == session.network.RootIndex) {
        block += "GRAPHICS  I";
        block += LineEnd;
    }

    // With a method index outside 0 to 2 the block gets no GO,REACH record.
    if (method >= 0 && method <= 2) {
        const bool coefficients = !crossSection;
        const char letter = method == 0 ? 'M' : method == 1 ? 'A' : 'C';
        // These twelve characters put the output flag in column 13; two blanks later the method
        // letter stands in column 16 and the ID in 17-20. The reader picks them up as line[12],
        // substr(15, 1) and field 17-20.
        block += "GO,REACH  1 ";
        block += output;
        block += "  ";
        block += letter;
        AppendJustified(block, info.Text("txtReachID"), 4);
        F10(block, table);
        F10(block, data.Text("txtReachLength"));
        if (muskingum) {
            F10(block, data.Text("txtValleyLength"));
            // Columns 51-60 stay blank so that the base flow lands in 61-70, as it does for
            // ATT-KIN.
            block.append(10, ' ');
            F10(block, data.Text("txtBaseFlow"));
        } else if (method == ReachDataScreen::kAttKin) {
            if (coefficients) {
                F10(block, data.Text("txtXC"));
                F10(block, data.Text("txtM"));
            } else {
                // With a table the two coefficients are left out, but their twenty columns are
                // kept; without them the base flow would slide from 61-70 to 41-50.
                block.append(20, ' ');
            }
            F10(block, data.Text("txtBaseFlow"));
        } else if (coefficients) {
            F10(block, data.Text("txtXC"));
        }
        block += LineEnd;
    }

    // A slot out of range stores nothing, yet the screens are still unloaded. The ID is taken
    // before the unload because it comes from one of those screens.
    if (slot >= 1 && slot <= kMaxElements) {
        session.elements.ElementText[static_cast<std::size_t>(slot)] = std::move(block);
        session.elements.ElementID[static_cast<std::size_t>(slot)] = info.Text("txtReachID");
    }
    UnloadReachForms(session);
}

void LoadReachRecords(Session& session, const std::string& text) {
    // The gauge counts the lines up to the first table record.
    int n = 0;
    // Found ahead of the main pass because the answer decides how columns 41-60 of GO,REACH are
    // read, and must not depend on which record comes first.
    bool hasTable = false;
    {
        LineCursor scan(text);
        for (std::string_view line = scan.Pop(); !line.empty(); line = scan.Pop()) {
            ++n;
            const std::string_view keyword = KeywordView(line);
            if (keyword == "XSECTN" || keyword == "2 XSECTN") {
                hasTable = true;
                break;
            }
        }
    }
    if (n >= 1) {
        session.progress().SetRange(n, 0);
    } else {
        session.progress().SetRange(1, 1);
    }

    auto& info = session.screens.Get<ReachInfoScreen>();
    auto& data = session.screens.Get<ReachDataScreen>();
    auto& cross = session.screens.Get<CrossSectionScreen>();

    info.SetText("txtReachID", "");
    info.EmptyCommentBlock("txtComments");
    data.SetText("txtReachLength", "");
    data.SetText("txtXC", "");
    GridModel& g = cross.Table();
    g.ClearCells(1, 1);
    data.Select(hasTable ? "optCrossSection" : "optCoefficients");

    auto longer = [](std::string_view line, int c) { return static_cast<int>(line.size()) > c; };
    int comments = 0;
    LineCursor lines(text);
    std::string_view line = lines.Pop();
    while (!line.empty()) {
        const std::string_view keyword = KeywordView(line);
        if (keyword == "GO,REACH") {
            if (Reaches(line, 14)) cross.SetCheck("chkDetailedOutput", line[12] == 'L');
            if (Reaches(line, 16)) {
                const std::string_view letter = line.substr(15, 1);
                if (letter == "M") {
                    data.SetListIndex("cmbRoutingMethod", ReachDataScreen::kMuskingumCunge);
                    if (longer(line, 41)) data.SetText("txtValleyLength", Field(line, 41, 50));
                    if (longer(line, 61)) data.SetText("txtBaseFlow", Field(line, 61, 70));
                } else if (letter == "A") {
                    data.SetListIndex("cmbRoutingMethod", ReachDataScreen::kAttKin);
                    // With a table the coefficient columns were written blank, so they are not
                    // read.
                    if (!hasTable) {
                        if (longer(line, 41)) data.SetText("txtXC", Field(line, 41, 50));
                        if (longer(line, 51)) data.SetText("txtM", Field(line, 51, 60));
                    }
                    // The base flow is written for ATT-KIN with a table too, so it is read in
                    // both cases and survives reopening and saving.
                    if (longer(line, 61)) data.SetText("txtBaseFlow", Field(line, 61, 70));
                } else if (letter == "C") {
                    data.SetListIndex("cmbRoutingMethod", ReachDataScreen::kConvex);
                    if (!hasTable) data.SetText("txtXC", Field(line, 41, 50));
                }
            }
            if (Reaches(line, 17)) info.SetText("txtReachID", Field(line, 17, 20));
            if (Reaches(line, 31)) data.SetText("txtReachLength", Field(line, 31, 40));
        } else if (IsCommentKeyword(keyword)) {
            // Comments beyond the screen's boxes are passed over, and the count stops with them.
            if (comments < ReachInfoScreen::kCommentLines)
                info.SetText(ReachInfoScreen::CommentName(comments++), Field(line, 11, 70));
        } else if (keyword == "XSECTN" || keyword == "2 XSECTN") {
            // The older layout ends with "9 ENDTBL" and holds three values of twelve columns each
            // from column 25, so grid columns 4 and 5 are emptied.
            const bool older = keyword == "2 XSECTN";
            if (!older) {
                if (Reaches(line, 21)) data.SetText("txtBankFull", Field(line, 21, 30));
                if (Reaches(line, 31)) data.SetText("txtLowGround", Field(line, 31, 40));
            }
            int r = 0;
            for (;;) {
                std::string_view row = lines.Pop();
                session.progress().Step();
                // The count is tested after the line is taken: when the grid is full, the line
                // used up here is normally the end record. An empty line also ends a table that
                // has no end record.
                if (row.empty() || r == CrossSectionScreen::kRows) break;
                const std::string_view rowKeyword = KeywordView(row);
                if (rowKeyword == (older ? "9 ENDTBL" : "ENDTABLE")) break;
                ++r;
                if (older) {
                    g.SetText(r, 1, Field(row, 25, 36));
                    g.SetText(r, 2, Field(row, 37, 48));
                    g.SetText(r, 3, Field(row, 49, 60));
                    g.SetText(r, 4, "");
                    g.SetText(r, 5, "");
                } else {
                    for (int c = 1; c <= 5; ++c)
                        g.SetText(r, c, Field(row, 11 + c * 10, 20 + c * 10));
                }
            }
        }
        line = lines.Pop();
        session.progress().Step();
    }

    // StoreOpenElement finds the front screen through this number, so it has to be set once the
    // reach is loaded.
    session.goTo.SetCurrentScreen(35);
    HideInapplicableScreens(session);
}

}  // namespace korva
