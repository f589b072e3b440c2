// The text viewer's decisions: which file it shows under which caption, the copies it saves
// of the file and of selected text, and what it tells the user when a command fails. The
// viewer never writes to the file that it shows, and never changes the working directory.
//
// Texts are bytes of the single-byte code page. The viewer shows them with LF line ends
// (DisplayText); text taken back from the viewer gets CR LF again (FileText).
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Session;

inline constexpr const char* kUntitledViewerCaption = "Text Editor: Untitled";

// The text as the viewer shows it: every CR LF made an LF.
std::string DisplayText(std::string_view fileBytes);
// Text taken from the viewer as a file holds it: every LF made a CR LF.
std::string FileText(std::string_view displayText);

class TextViewerModel {
public:
    explicit TextViewerModel(Session& session) : session_(session) {}

    const std::string& Caption() const { return caption_; }
    // The path of the file last read; empty until one is.
    const std::string& ViewedFile() const { return viewedFile_; }
    // Every selection saved with Save Selected As since the viewer was loaded, oldest first.
    const std::string& SavedSelections() const { return savedSelections_; }

    enum class OpenResult {
        Missing,     // no such file: the message was shown, nothing changed
        NoRuns,      // no run is in the summary store: the viewer shows an empty text
        Read,        // `text` holds the file as the viewer shows it
        Unreadable,  // the file could not be read: the message was shown, nothing changed
    };
    // Loads the file at a full path. The caption and the viewed file change only when the
    // file was read.
    OpenResult OpenFile(const std::string& path, bool haveRuns, std::string* text);
    // The summary store lost all its runs.
    void Emptied() { caption_ = kUntitledViewerCaption; }

    // The dialogs of File > Open; "" when cancelled.
    std::string ChooseFileToOpen();
    // File > Save As: a copy of the viewed file, byte for byte, at a chosen path. True when a
    // copy was written; a failure is reported.
    bool SaveAs();
    // File > Save Selected As: the chosen file receives every selection saved so far and
    // this one (display text), followed by CR LF. True when it was written; a failure is
    // reported and the selection is not counted as saved.
    bool SaveSelectedAs(std::string_view selectedDisplayText);
    // Edit > Copy: the selection (display text) on the clipboard as plain text; a clipboard
    // that does not take it is reported.
    bool Copy(std::string_view selectedDisplayText);

private:
    std::string ChooseSavePath();
    void Report(const std::string& text);

    Session& session_;
    std::string caption_ = kUntitledViewerCaption;
    std::string viewedFile_;
    std::string savedSelections_;
};

}  // namespace korva
