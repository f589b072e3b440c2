// The control file as one text: reading it from disk, rebuilding the element network from
// it, assembling it from the network and writing it.
//
// The file holds the header record, every element's record block in upstream-first order,
// each framed by SAVMOV and ADDMOV records that carry the shape of the network, then "ENDJOB"
// and "ENDRUN". The framing records:
//   separator      "SAVMOV    0    101", after the header and before every later sibling
//   opening        "SAVMOV    101  1    " (structure, subwatershed) or "SAVMOV    101  2    "
//                  (reach, one-branch bifurcation point), the kind digit in column 71
//   closing        "SAVMOV    2    101  ", the slot in columns 21-30, the ID from column 41
//   plain join     "ADDMOV", one for every child after the first
//   indexed join   "ADDMOV    ", the slot in 11-20, the ID in 31-40, "4" in column 71: closes
//                  a bifurcation point with two or more branches
#pragma once

#include <functional>
#include <string>
#include <vector>
#include <string_view>

namespace korva {

class Session;

inline constexpr std::string_view kSeparatorRecord = "SAVMOV    0    101";

// Reads a control file into session.project.ControlFileText: the lines from the header record
// on, each ended by CR LF, empty and blank lines dropped but for a line of blanks among the rows
// of a table (a row whose values are all empty). A file of the older layout (no framing
// records; header, job records, "ENDJOB") is wrapped as one element in slot 1. Sets up the
// load progress bar. False, with the reason in `error`, when the file cannot be read or is
// neither a framed control file nor one of the older layout.
bool LoadControlFileText(Session& session, const std::string& path, std::string* error = nullptr);
// The same from the file's bytes; false when they are neither framed nor of the older layout.
bool ReadControlFileText(Session& session, std::string_view bytes);
// The same into `text`, leaving session.project.ControlFileText alone.
bool ReadControlFileText(Session& session, std::string_view bytes, std::string& text);
// Where the lines of a text end (the offset of each line's CR LF), as the reading of a file
// found them. The reading gives them, when asked, for a file that becomes the text as it
// stands, every line ended by CR LF and none empty (a file in the writers' own form), and the
// network is then read from the text without its lines being looked for again; otherwise they
// are left empty.
using TextLineEnds = std::vector<std::size_t>;
bool LoadControlFileText(Session& session, const std::string& path, std::string& text,
                         std::string* error = nullptr, TextLineEnds* lineEnds = nullptr);

// Rebuilds the whole network from a control-file text: the tree, the element texts and IDs,
// the header and the global data fields it carries, the run type; lays the network out, frames
// the view and captions the run entries. The text is parsed once and every element block is
// kept exactly as read. The text is consumed up to its first empty line and afterwards holds
// what followed that line (a line of blanks is a table row, not an end). `pastingElement` is
// true for Undo and for a pasted branch (the undo snapshot is kept, and so are the run type and
// the design option as they stand: the header gives only its watershed ID and title); opening or
// making a file passes false (the snapshot is cleared). A text whose framing cannot be read (a
// slot that is not a number from 1 to 100 or is named twice, an unknown kind, records that no
// closing record ends, elements unconnected to the outlet) is refused with a message; the
// network, texts and global data are then left exactly as they were. `beforeInstall`, when
// given, runs once the text is known to be sound, just before the new network replaces the
// session's.
// `lineEnds` are where the text's lines end when the reading of its file found them (as
// LoadControlFileText gives them); when empty, the lines are looked for in the text.
bool GenerateTopoGraph(Session& session, std::string& fileText, bool pastingElement,
                       const std::function<void()>& beforeInstall = {}, const TextLineEnds& lineEnds = {});

// Assembles the control file from the network into session.project.ControlFileText, removing
// reaches and bifurcation points that have nothing upstream (each removal takes an undo
// snapshot); repeats until a pass removes nothing.
void GenerateFile(Session& session);
// Assembles the same text into the undo snapshot without removing anything.
void GenerateFile2(Session& session);
// The framed text of an element's subtree and the element itself, as the assembly writes it,
// removing empty reaches and bifurcation points on the way (the copy of a collapsed branch).
std::string TraverseBranch(Session& session, int node);

// Assembles the file and writes it to the path, one record per line ended by CR LF, empty
// lines dropped, through a temporary file renamed over the target. False, with the reason in
// `error`, when the file cannot be written (the old file is then untouched).
bool SaveControlFile(Session& session, const std::string& path, std::string* error = nullptr);
// Assembles the file and returns the bytes that SaveControlFile writes.
std::string ControlFileBytes(Session& session);
// Assembles the file and gives the bytes that SaveControlFile writes without copying them: the
// assembled text itself when it is in its saved form already (as a file of the writers' form
// always is), `normalised` made from it otherwise.
const std::string& SavedBytes(Session& session, std::string& normalised);

// Renumbers the elements of a copied branch into free slots for a paste. The last line (the
// copied element's own closing record) is dropped unless it is an indexed join. On success
// session.project.ControlFileText holds the renumbered text; when the paste would bring the
// network above 100 elements it shows the refusal and leaves ControlFileText empty. The text
// is consumed up to its first empty line.
bool GenerateUID(Session& session, std::string& fileText);

// The records of the block `before` that no record of the block `after` stands in the place of
// (RecordPairs), in their order (none when every record is kept): of a keyword, or a table's
// rows, with fewer records after, as many as it has fewer, those that `after` no longer holds
// as they stood and no record took the place of. "/*/" kind markers and lines of blanks do not
// count.
std::vector<std::string> LostRecords(std::string_view before, std::string_view after);
// The first of them ("" when every record is kept).
std::string FirstLostRecord(std::string_view before, std::string_view after);

// A record block as it is stored: every line ended by CR LF, lines that are empty or hold only
// blanks dropped as the reading of a file drops them (a line of blanks among the rows of a
// table stays: it is a row).
std::string NormaliseRecordBlock(std::string_view text);

}  // namespace korva
