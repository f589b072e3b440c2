// The control file window ("KORVA Control File") as data: the text it shows, whether that text
// is an element's raw record text (and whose), its caption and the run whose folder its
// listing loader falls back to.
//
// Raw record text goes back only into the element it was taken from: the window remembers the
// slot and the element that held it, and any other text loaded into the window first stores
// pending edits and then drops that link.
#pragma once

#include <string>

namespace korva {

class Session;

class ControlFileWindowModel {
  public:
    // The window's load: empty text, no raw text, run 0, open flag set.
    void Load();

    // "&KORVA Control File" of the schematic: the slot's record text, marked as raw text of
    // that element. Pending edits of another element's raw text are stored first.
    void ShowRawText(Session& session, int slot);
    // An element's listing: the caption becomes the slot's tooltip ("Output" for slot 0); a
    // missing file is looked for in the folder of run `runNumber`. Shows "Load File Error: "
    // and keeps the text when the file cannot be read. Does nothing more while the control
    // file has no path (`fileName` empty). Returns whether a listing was shown.
    bool LoadOutputFile(Session& session, const std::string& fileName, int slot);
    // "E&xit", and the close box while the program is not unloading windows: stores edited raw
    // text into its element. Returns whether the element's text changed.
    bool Exit(Session& session);
    // A close: as Exit unless the program is unloading its windows, which drops raw edits.
    void Close(Session& session);

    // The user's edit of the shown text.
    void Edited(const std::string& text) { Text = text; }
    // Raw record text edited since it was shown or last kept.
    bool HasPendingEdits() const { return IsRawText() && Text != loaded_; }
    // Stores edited raw text into its element, as Exit does, and keeps the window on it: what
    // a save writes must hold what the user typed here. Returns whether the element's text
    // changed.
    bool KeepRawText(Session& session);

    bool IsRawText() const { return Tag == "INPUT"; }
    int RawSlot() const { return rawSlot_; }

    std::string Caption = "KORVA Control File";
    std::string Text;
    std::string Tag;  // "INPUT" while Text is an element's raw record text
    int runNumber = 0;
    bool OutputWindowOpen = false;

  private:
    bool StoreRawText(Session& session);
    int rawSlot_ = 0;
    unsigned rawSerial_ = 0;
    std::string loaded_;  // the raw text as it was put into the window
};

}  // namespace korva
