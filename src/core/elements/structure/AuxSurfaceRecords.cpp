/*
 * Moves the surface profile, the surface condition table and the bottom width between a
 * structure's block and the screens that hold them. On reading, a record's head selects the
 * reader; the two tables then take rows from the shared cursor up to ENDTABLE or an empty line,
 * while the bottom width is one line. What the readers note in AuxSpillwaySeen later decides the
 * analysis and the data format at the end of the block. On writing, the crest screen's options and
 * the run type letter decide which records go out, so the crest facts must be up to date before
 * the writers run.
 */
#include "elements/structure/AuxSurfaceRecords.h"

#include "Session.h"
#include "elements/structure/AuxSpillwayRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/auxspillway/CrestOptions.h"
#include "text/RecordLayouts.h"

namespace korva {

namespace {

// Both heads are exactly 20 characters long, so the text appended next starts at column 21, where
// the readers look for it.
constexpr const char* kProfileHead = "ASSPRFL   41        ";
constexpr const char* kSurfaceHead = "ASSURFACE 41        ";

std::string LJ(const std::string& text) { return LeftJustify(text, 10); }
std::string End(std::string record) {
    record += LineEnd;
    return record;
}

// The table loops test for an empty line as well, since a block may end without ENDTABLE and the
// cursor then gives "".
bool IsEnd(std::string_view line) {
    return KeywordView(line) == "ENDTABLE";
}

void Report(Session& session, const std::string& text) { session.messages().Warn(kApplicationTitle, text); }

// Only notes the profile as seen, which counts towards the inferred analysis; unlike the surface
// table it does not set DirectFormatSeen.
void ReadProfile(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen, int& taken) {
    seen.SurfaceProfileSeen = true;
    AuxSurfProfileScreen& profile = session.screens.Get<AuxSurfProfileScreen>();
    SelectDirectFormat(session);
    profile.Select("optEnter");
    // Under run type "L" this makes the writer put the table out again even if it was read without
    // points.
    profile.profileRead = true;
    if (Reaches(head, 21)) profile.SetText("txtTopsoil", Field(head, 21, 30));
    // The label as it was typed: the writer puts it from column 41 unchanged.
    if (Reaches(head, 41)) profile.SetText("txtUserLabel", Columns(head, 41, 80));
    GridModel& g = profile.Table();
    bool dropped = false;
    int k = 1;
    for (std::string_view line = lines.Pop();; line = lines.Pop(), ++k) {
        ++taken;
        if (line.empty() || IsEnd(line)) break;
        std::string values[6];
        ReadPointRow(line, values);
        for (int p = 0; p < 3; ++p) {
            // Each row carries three points: row 1 fills grid columns 1 to 3, row 2 fills 4 to 6,
            // and row 7 fills 19 to 21.
            const int column = 3 * k - 2 + p;
            // Rows beyond the grid are still taken, so that the cursor ends behind the table and
            // no leftover row is met as the next record. Blank points there raise no warning.
            if (column > AuxSurfProfileScreen::kPoints) {
                dropped = dropped || !values[2 * p].empty() || !values[2 * p + 1].empty();
                continue;
            }
            g.SetText(1, column, values[2 * p]);
            g.SetText(2, column, values[2 * p + 1]);
        }
    }
    if (dropped)
        Report(session, "The auxiliary spillway surface profile of this structure has more than 21 points; the points "
                        "after point 21 were not loaded.");
}

void ReadSurface(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen, int& taken) {
    // This alone makes the end actions choose the direct entry of coordinates, whatever letter the
    // block was read under.
    seen.DirectFormatSeen = true;
    AuxSurfConditionScreen& surface = session.screens.Get<AuxSurfConditionScreen>();
    if (Reaches(head, 21)) surface.SetText("txtEnd", Field(head, 21, 30));
    if (Reaches(head, 31)) surface.SetText("txtDiaSurface", Field(head, 31, 40));
    GridModel& g = surface.Table();
    bool dropped = false;
    int r = 1;
    for (std::string_view line = lines.Pop();; line = lines.Pop(), ++r) {
        ++taken;
        if (line.empty() || IsEnd(line)) break;
        if (r > AuxSurfConditionScreen::kRows) {
            dropped = dropped || !TrimView(ColumnsFrom(line, 11)).empty();
            continue;
        }
        for (int c = 1; c <= AuxSurfConditionScreen::kColumns; ++c) {
            // Field 1 is columns 11-20, field 2 is 21-30 and so on; a field the line does not
            // reach leaves its cell as it was.
            const int column = 1 + 10 * c;
            if (Reaches(line, column)) g.SetText(r, c, Field(line, column, column + 9));
        }
    }
    if (dropped)
        Report(session, "The auxiliary spillway surface table of this structure has more than 20 reaches; the "
                        "reaches after reach 20 were not loaded.");
}

void ReadBottomWidth(Session& session, std::string_view line) {
    // The writer asks this later to tell a record that was held from one it would add.
    session.structure.bottomWidthRead = true;
    ScreenModel& cross = *session.screens.Get(AuxCrossScreen::kFormName);
    const std::string kind = Field(line, 11, 20);
    if (kind == "FEET") {
        cross.Select("Option1");
        cross.SetText("txtBottom", Field(line, 21, 30));
    } else if (kind == "VELOCITY") {
        cross.Select("Option2");
    } else if (kind == "STRESS") {
        cross.Select("Option3");
    }
    for (int i = 1; i <= 5; ++i) {
        // The first alternate shares columns 21-30 with the width of the FEET form, so a FEET
        // record fills both txtBottom and alternate 1.
        const int column = 11 + 10 * i;
        if (Reaches(line, column)) cross.SetText(AuxCrossScreen::AlternateName(i), Field(line, column, column + 9));
    }
}

}  // namespace

// Must name the same keywords as the branches of ReadAuxSurfaceRecord: a keyword accepted here
// counts as read into the screens and is not kept as text, so one without a branch would be lost
// on writing.
bool IsAuxSurfaceKeyword(std::string_view keyword) {
    keyword = WrittenKeyword(keyword);
    return keyword == "ASSPRFL" || keyword == "ASSURFACE" || keyword == "BTMWIDTH";
}

void ReadAuxSurfaceRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                          int& linesTaken) {
    const std::string_view keyword = WrittenKeyword(KeywordView(head));
    if (keyword == "ASSPRFL")
        ReadProfile(session, head, lines, seen, linesTaken);
    else if (keyword == "ASSURFACE")
        ReadSurface(session, head, lines, seen, linesTaken);
    else if (keyword == "BTMWIDTH")
        ReadBottomWidth(session, head);
}

// Writes three points as six fields from column 11, the layout ReadPointRow takes apart. With
// `lastWhole` the sixth value, from column 61, is neither padded nor fitted to ten columns.
void AppendPointRow(std::string& out, const std::string_view (&values)[6], bool lastWhole) {
    out.append(10, ' ');
    for (int i = 0; i < 5; ++i) AppendJustified(out, values[i], 10);
    if (lastWhole)
        out += values[5];
    else
        AppendJustified(out, values[5], 10);
    out += LineEnd;
}

// Sets all six values, giving "" for fields the row does not reach, so a short row clears the
// remaining cells of its three points.
void ReadPointRow(std::string_view row, std::string (&values)[6]) {
    for (int i = 0; i < 6; ++i) {
        const int column = 11 + 10 * i;
        values[i] = Reaches(row, column) ? Field(row, column, column + 9) : std::string();
    }
}

// Uses Find and accepts a null result, so asking the question needs neither the profile nor the
// crest screen to be there.
bool SurfaceProfileWritten(const Session& session) {
    const auto* profile =
        static_cast<const AuxSurfProfileScreen*>(session.screens.Find(AuxSurfProfileScreen::kFormName));
    if (!profile || !profile->Value("optEnter")) return false;
    // Under run type "L" the profile the user enters on the chain's profile screen is the
    // structure's, whatever data format the crest screen holds: the reading selects the direct
    // entry from a surface table alone. A profile screen that the store's walk on, or another
    // screen's look at its options, loaded with nothing in it adds no empty table.
    if (session.job.RunTypeLetter == "L") return profile->profileRead || profile->HoldsProfile();
    const ScreenModel* crest = session.screens.Find(kCrestForm);
    return crest && crest->Value("optDirect") && !crest->Value("optNoAnalysis");
}

void AuxProfileAndSurfaceRecords(Session& session, StructureSave& save) {
    const std::string& letter = session.job.RunTypeLetter;
    const bool direct = CrestOption(session, "optDirect");
    LoadedFlags& flags = session.flags;
    if (SurfaceProfileWritten(session)) {
        AuxSurfProfileScreen& profile = session.screens.Get<AuxSurfProfileScreen>();
        // Either way 20 columns are filled, 21 to 40, which keeps the label at column 41. The
        // stability analysis leaves the topsoil field blank.
        const std::string topsoil =
            CrestOption(session, "optStability") ? std::string(20, ' ') : LJ(profile.Text("txtTopsoil")) + std::string(10, ' ');
        save.block += End(kProfileHead + topsoil + profile.Text("txtUserLabel"));
        const GridModel& g = profile.Table();
        for (int c = 3; c < g.Cols(); c += 3) {
            // A group of three points without text gives no row, and as rows carry no number,
            // later groups move up by three points when the block is read again.
            if (!AnyText(g, 1, 2, c - 2, c)) continue;
            const std::string_view values[6] = {g.Text(1, c - 2), g.Text(2, c - 2), g.Text(1, c - 1),
                                                g.Text(2, c - 1), g.Text(1, c),     g.Text(2, c)};
            AppendPointRow(save.block, values, true);
        }
        save.block += End("ENDTABLE");
    }
    // No test for "optNoAnalysis" is needed here: AuxSpillwayGroup takes this path under another
    // letter than "L" only when an analysis is chosen.
    if (flags.AuxSurfConditionLoaded && (letter == "L" || direct)) {
        AuxSurfConditionScreen& surface = session.screens.Get<AuxSurfConditionScreen>();
        save.block += End(kSurfaceHead + LJ(surface.Text("txtEnd")) + surface.Text("txtDiaSurface"));
        const GridModel& g = surface.Table();
        for (int r = 1; r < g.Rows(); ++r) {
            if (!AnyText(g, r, r, 1, AuxSurfConditionScreen::kColumns)) continue;
            std::string row(10, ' ');
            for (int c = 1; c < AuxSurfConditionScreen::kColumns; ++c) row += LJ(Trim(g.Text(r, c)));
            // The last field goes without padding, so the line ends with its text.
            save.block += End(row + Trim(g.Text(r, AuxSurfConditionScreen::kColumns)));
        }
        save.block += End("ENDTABLE");
    }
}

void BottomWidthRecord(Session& session, StructureSave& save) {
    const std::string& letter = session.job.RunTypeLetter;
    if (!session.flags.AuxCrossLoaded) return;
    if (CrestOption(session, "optNoAnalysis") && letter != "L") return;
    AuxCrossScreen& cross = session.screens.Get<AuxCrossScreen>();
    // Comes before the test of whether txtBottom is enabled, so that the test sees the screen as
    // laid out for the present state.
    cross.Layout();
    // AuxSpillwayGroup recomputes the table's facts before it calls this, so an edit of the
    // structure table counts here.
    const bool table = session.tableFacts.ASDischargeInTable;
    // A block read without BTMWIDTH gains none that carries no width.
    const bool held = session.structure.bottomWidthRead;
    // Looks at the text from column 21 on, behind the head. For a record that would be new,
    // "VELOCITY" with five blank alternates is therefore dropped, while a record that was read is
    // written even when blank.
    auto add = [&save, &session, held](const std::string& text) {
        if (!AddsRecord(session.elements, held) || !FieldView(text, 21, static_cast<int>(text.size())).empty())
            save.block += End(text);
    };
    // A single width in feet is written where the screen offers txtBottom, or whenever the
    // structure table carries the discharge, whichever option is selected.
    if (((InSet(letter, "FGHIJL") || !save.outlet) && cross.At("txtBottom").enabled) || table) {
        const std::string record = "BTMWIDTH  FEET      " + cross.Text("txtBottom");
        // The alternate values that the reading took go with the alternates form.
        add(record);
        return;
    }
    const char* head = cross.Value("Option1")   ? "BTMWIDTH  FEET      "
                       : cross.Value("Option2") ? "BTMWIDTH  VELOCITY  "
                       : cross.Value("Option3") ? "BTMWIDTH  STRESS    "
                                                : nullptr;
    // With none of the three options selected there is no form to write, so the record is left
    // out.
    if (!head) return;
    std::string record = head;
    // Four padded alternates fill columns 21 to 60 and the fifth follows from 61, matching the
    // columns ReadBottomWidth takes.
    for (int i = 1; i <= 4; ++i) record += LJ(cross.Text(AuxCrossScreen::AlternateName(i)));
    add(record + cross.Text(AuxCrossScreen::AlternateName(5)));
}

}  // namespace korva
