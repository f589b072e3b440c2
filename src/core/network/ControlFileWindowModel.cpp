/*
 * Moves text between the control file window and the session's element texts. Showing raw text
 * records the slot, its serial and a copy of the text; a later difference from that copy counts as
 * a pending edit. Showing another element, loading a listing or exiting passes through
 * StoreRawText, which writes the edit back and then drops the link.
 */
#include "network/ControlFileWindowModel.h"

#include "Session.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/ResultViews.h"
#include "text/RecordText.h"

namespace korva {

// Resets the link without storing, so edits still pending are lost.
void ControlFileWindowModel::Load() {
    Caption = "KORVA Control File";
    Text.clear();
    Tag.clear();
    runNumber = 0;
    OutputWindowOpen = true;
    rawSlot_ = 0;
    rawSerial_ = 0;
    loaded_.clear();
}

bool ControlFileWindowModel::KeepRawText(Session& session) {
    bool changed = false;
    const ElementTree& tree = session.network;
    // Only the element whose text was shown takes it back, and only while it still holds its
    // slot (not deleted, not replaced by another element since).
    if (HasPendingEdits() && tree.IsLive(rawSlot_) && tree.Node(rawSlot_).serial == rawSerial_) {
        std::string& stored = session.elements.ElementText[static_cast<std::size_t>(rawSlot_)];
        std::string normalised = NormaliseRecordBlock(Text);
        // Compared in stored form: an added empty line alone is dropped by the normalising, so the
        // element and DataChanged stay as they were.
        if (normalised != stored) {
            stored = normalised;
            session.project.DataChanged = true;
            changed = true;
        }
        // Takes the text as typed, not the normalised form; otherwise HasPendingEdits would stay
        // true wherever the two differ.
        loaded_ = Text;
    }
    return changed;
}

bool ControlFileWindowModel::StoreRawText(Session& session) {
    const bool changed = KeepRawText(session);
    Tag.clear();
    rawSlot_ = 0;
    rawSerial_ = 0;
    loaded_.clear();
    return changed;
}

void ControlFileWindowModel::ShowRawText(Session& session, int slot) {
    if (!session.network.IsLive(slot)) return;
    // Must precede the read below, so that reopening the same slot shows the edit just stored.
    StoreRawText(session);
    Text = session.elements.ElementText[static_cast<std::size_t>(slot)];
    loaded_ = Text;
    Tag = "INPUT";
    rawSlot_ = slot;
    rawSerial_ = session.network.Node(slot).serial;
}

bool ControlFileWindowModel::LoadOutputFile(Session& session, const std::string& fileName,
                                            int slot) {
    Caption = slot == 0 ? std::string("Output") : session.network.Node(slot).tooltip;
    if (TrimView(fileName).empty()) return false;
    std::string name = fileName;
    if (!FileExistsNoCase(name)) name = AlternativePath(fileName, runNumber);
    std::optional<std::string> found = ResolveNoCase(name);
    std::optional<std::string> bytes = found ? ReadFileBytes(*found) : std::nullopt;
    if (!bytes) {
        session.messages().Warn("Error Message", std::string("Load File Error: ") +
                                                     (found ? "Cannot read " : "File not found: ") +
                                                     name);
        return false;
    }
    // Runs only once the bytes are in hand, so a failed read keeps the raw text and its link, and
    // before Text is overwritten, which would lose the edit.
    StoreRawText(session);
    Text = *bytes;
    return true;
}

bool ControlFileWindowModel::Exit(Session& session) {
    OutputWindowOpen = false;
    return StoreRawText(session);
}

void ControlFileWindowModel::Close(Session& session) {
    if (!session.project.UnloadingForms) StoreRawText(session);
    OutputWindowOpen = false;
    Tag.clear();
    rawSlot_ = 0;
    rawSerial_ = 0;
    loaded_.clear();
}

}  // namespace korva
