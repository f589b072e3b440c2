// Importing one element from another control file: the scan that lists a file's elements, and
// the copy of a chosen element's records into the schematic's current element.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Session;

struct ImportEntry {
    std::string Kind;  // "STRUCTURE", "WATERSHED", "REACH" or "JUNCTION"
    std::string ID;
    int FirstLine = 0;  // line numbers in the file, counted from 1
    int LastLine = 0;
};

// What a scan found in one file.
struct ImportScan {
    std::string path;
    std::vector<std::string> lines;  // the file's lines as scanned
    bool ImportFileValid = false;
    std::vector<ImportEntry> entries;
    int ImportStructureCount = 0;
    int ImportWatershedCount = 0;
    int ImportReachCount = 0;
    int ImportJunctionCount = 0;

    // Entries whose kind an element of kind 1-4 can take, in file order (table indexes).
    std::vector<int> EntriesFor(int targetKind) const;
    // Lines FirstLine to LastLine of an entry joined by CR LF, without a line end after the
    // last.
    std::string EntryLines(int entry) const;
};

// Kind 1-4 of an entry kind; 0 for any other text.
int KindOfEntry(const std::string& kind);
// "No Structures", "No Watersheds" or "No Reaches": the list's only item when the file holds
// no element of the target's kind.
std::string NoElementsText(int targetKind);

// Reads a control file (framed, or of the older layout) and lists its elements with their
// kinds, IDs and lines. A file without a header record is reported ("Its not a valid KORVA
// Control File") and fails; a file that ends inside an element block fails without a message
// of its own. An element without an ID of its own gets "Unknown" and a number that runs on
// across scans.
bool ScanControlFile(Session& session, const std::string& path, ImportScan& scan);

// The kind digit that an import into the current element needs: 1-3 for an expanded
// structure, subwatershed or reach; any other value refuses the import.
int ImportTargetKind(const Session& session);

// Puts the chosen entry on the element clipboard and, when its kind is that of the current
// element, into the current element (record text, ID, tooltip). Shows "Source and target
// elements must be of the same type" otherwise. Returns whether the element took it.
bool ImportElement(Session& session, const ImportScan& scan, int selected);

}  // namespace korva
