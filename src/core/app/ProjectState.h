// The state of the open project and control file.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// Whether the open control file holds changes not yet saved. It is read and set as a flag. It
// also counts the times it is set, except by an edit on the screens of the open element
// (MarkByOpenElement): a store that throws those edits away tells by the count whether anything
// else changed while the element was open.
class ChangeFlag {
  public:
    ChangeFlag() = default;
    ChangeFlag(bool changed) : changed_(changed) {}
    ChangeFlag& operator=(bool changed) {
        changed_ = changed;
        if (changed) ++marks_;
        return *this;
    }
    operator bool() const { return changed_; }
    void MarkByOpenElement() { changed_ = true; }
    std::uint64_t Marks() const { return marks_; }

  private:
    bool changed_ = false;
    std::uint64_t marks_ = 0;
};

struct ProjectState {
    std::string ProjectDir;          // no trailing separator; also the working directory
    std::string CurrentControlFile;  // full path of the open control file
    std::string ControlFileText;     // the whole file while it is read or assembled
    ChangeFlag DataChanged;          // set by every edit on the screens
    bool NewFileFlag = true;
    bool FileNamed = false;
    // Set while the program itself unloads windows; otherwise the data-entry screens refuse
    // to close (except those that store their element and return to the schematic).
    bool UnloadingForms = false;
};

}  // namespace korva
