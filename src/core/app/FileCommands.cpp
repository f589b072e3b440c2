/*
 * Carries out the control-file commands: it asks the questions, picks the paths and moves the
 * project from one open file to the next. Saving first stores the open element into the session,
 * then asks for a name and writes. Opening and importing test the source before they replace
 * anything, so a refused file does little harm to what is open. The save question is a separate
 * step that the caller of New File or Open File runs beforehand, while closing the project asks it
 * itself.
 */
#include "app/FileCommands.h"

#include <filesystem>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "app/ScreenSets.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "runs/RunPaths.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

const std::vector<std::pair<std::string, std::string>> kControlFileFilters = {{"All Files (*.*)", "*.*"},
                                                                               {"KCF Files (*.KCF)", "*.KCF"}};

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ec;
    // For two existing paths the file system decides, so different spellings or links to one file
    // count as the same. The error-code overloads keep a failed lookup from throwing.
    if (fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec)) return true;
    // Where that gives no match, the cleaned-up texts are compared without regard to case: "a/./B"
    // equals "a/b".
    return EqualsNoCase(fs::path(a).lexically_normal().string(), fs::path(b).lexically_normal().string());
}

// The save dialog of the control file, shared by Save As and the save question: the path to
// write, or "" when the user cancelled the dialog or answered No to replacing the file chosen.
// The dialog gives an existing file without a word (the Qt service turns its own question off),
// so this asks, wherever the dialog was opened from.
std::string ChooseControlFileToSave(Session& session, const FileDialogRequest& request) {
    // The extension is added before the test for an existing file, so "dam" is looked up as
    // "dam.KCF", the name that will be written.
    const std::string path = WithControlFileExtension(session.files().SaveFile(request));
    if (path.empty()) return path;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        const MessageAnswer answer = session.messages().Show(
            "Save As...", "The file " + FileNamePart(path) + " already exists. Do you want to replace it?",
            MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) return {};
    }
    return path;
}

// Shows the failure message itself, so callers only have to stop on false.
bool Save(Session& session, const std::string& path) {
    std::string error;
    if (SaveControlFile(session, path, &error)) return true;
    session.messages().Warn("File Error", "Unable to Save File");
    return false;
}

}  // namespace

bool AskToSaveChanges(Session& session, SaveQuestion question) {
    if (!session.project.DataChanged) return true;
    const char* text = question == SaveQuestion::BeforeExit
                           ? "Do you want to save changes to the current file before exiting?"
                       : question == SaveQuestion::BeforeNewFile
                           ? "Do you want to save changes to the current file before creating a new file?"
                           : "Do you want to save changes before opening another file?";
    MessageAnswer answer =
        session.messages().Show("Warning", text, MessageIcon::Exclamation,
                                question == SaveQuestion::BeforeExit ? MessageButtons::YesNoCancel
                                                                     : MessageButtons::YesNo);
    // Only the question before exit offers Cancel. No returns true below, and the command goes on
    // without the changes.
    if (answer == MessageAnswer::Cancel) return false;
    if (answer != MessageAnswer::Yes) return true;
    // Edits still on the screens must reach the session before the file is written. If the screen
    // refuses to give them up, the whole command stops.
    if (!StoreOpenElement(session)) return false;
    FileDialogRequest request;
    request.filters = kControlFileFilters;
    request.filterIndex = 1;
    request.folder = session.project.ProjectDir;
    request.fileName = session.project.FileNamed ? FileNamePart(session.project.CurrentControlFile)
                       : question == SaveQuestion::BeforeOpenFile ? "korva.KCF"
                                                                  : "Korva.KCF";
    const std::string path = ChooseControlFileToSave(session, request);
    // The user said Yes to saving, so a cancelled dialog must stop the command or the changes
    // would be lost.
    if (path.empty()) return false;
    // Before Open File the current name is left alone: ReadControlFileInto sets it once the new
    // file has proved readable.
    if (question != SaveQuestion::BeforeOpenFile) session.project.CurrentControlFile = path;
    return Save(session, path);
}

// Drops the open data without a question, so AskToSaveChanges has to be called and return true
// first.
void NewControlFile(Session& session) {
    session.project.FileNamed = false;
    session.project.NewFileFlag = true;
    session.project.CurrentControlFile.clear();
    session.project.DataChanged = false;
    CloseCurrentFile(session);
    session.goTo.HideOtherScreens(kHomeScreenItem);
    session.project.ControlFileText.clear();
    session.elements.Clear();
    // The schematic of a new file starts empty: its first Add makes the outlet.
    std::string empty;
    GenerateTopoGraph(session, empty, false);
    // A fresh global data screen in the GX-14 state with both of its boxes cleared.
    session.screens.Get<GlobalDataScreen>().Select("optBELMGX14");
}

std::string ChooseControlFileToOpen(Session& session) {
    FileDialogRequest request;
    request.title = "Open File";
    request.filters = kControlFileFilters;
    request.filterIndex = 1;
    request.folder = session.project.ProjectDir;
    return session.files().OpenFile(request);
}

bool OpenControlFile(Session& session, const std::string& path) {
    if (path.empty()) return false;
    session.project.FileNamed = true;
    // The file's own folder must be the project directory, so a file in a subfolder is refused
    // too.
    if (!SamePath(FolderOf(path), session.project.ProjectDir)) {
        session.messages().Warn("Warning", "First, you must import the file into the current KORVA project directory.");
        return false;
    }
    std::error_code ec;
    // Refuses a folder as well as a missing file.
    if (!fs::is_regular_file(path, ec)) {
        session.messages().Warn("Error Message", "Invalid Filename");
        return false;
    }
    const bool read = ReadControlFileInto(session, path);
    // Hidden whether or not the read succeeded, so a refused file leaves no progress display
    // behind.
    session.progress().Hide();
    if (read) session.project.DataChanged = false;
    return read;
}

bool ReadControlFileInto(Session& session, const std::string& path) {
    ProjectState& p = session.project;
    std::string text;
    std::string error;
    TextLineEnds lineEnds;
    RemoveStaleTemporaryFiles(FolderOf(path), FileNamePart(path));
    if (!LoadControlFileText(session, path, text, &error, &lineEnds)) {
        // Returns before the open file is touched; the loader's own explanation is shown when it
        // gives one.
        session.messages().Warn("Error Message", error.empty() ? "File Open Error" : error);
        return false;
    }
    // A file whose framing cannot be read leaves the open file, its network and its name as
    // they were; only a sound one closes them.
    const bool read = GenerateTopoGraph(session, text, false, [&] {
        // This callback is the point of no return. The old screens are hidden before the file
        // behind them is closed, and the new name is set last.
        HideAllScreens(session);
        CloseCurrentFile(session);
        p.CurrentControlFile = path;
    }, lineEnds);
    // The text is kept only for a file that was read, and is moved only now because the parse
    // above still needed it.
    if (read) p.ControlFileText = std::move(text);
    return read;
}

std::string WithControlFileExtension(const std::string& path) {
    // Any dot in the name counts as an extension, so "dam.v2" stays as typed. Only the file name
    // is examined: "a.b/dam" becomes "a.b/dam.KCF".
    if (path.empty() || FileNamePart(path).find('.') != std::string::npos) return path;
    return path + ".KCF";
}

std::string ImportedHeader(const std::string& record) {
    // These are exactly 20 characters, the program word padded to ten and a ten-character date, so
    // the old text from column 21 keeps its columns.
    std::string header = "KORVA     01/01/2005";
    header += ColumnsFrom(record, 21);
    return header;
}

// A source that is the project's own file, or one the user declines to replace, is skipped and the
// loop goes on. A read, format or write error ends the whole import, and files already copied stay
// in the project.
void ImportControlFiles(Session& session, const std::vector<std::string>& sources) {
    const std::string project = session.project.ProjectDir;
    for (const std::string& source : sources) {
        const std::string name = fs::path(source).filename().string();
        const std::string destination = JoinPath(project, name);
        std::error_code ec;
        // Finds a file whose name differs only in case, so "DAM.KCF" meets an existing "dam.kcf"
        // and the replace question is asked.
        const auto existing = ResolveNoCase(destination);
        bool replacing = false;
        if (existing) {
            if (SamePath(source, *existing)) {
                session.messages().Warn("Import Error",
                                        "The selected file cannot be imported. The source file is the same as the "
                                        "destination file.");
                continue;
            }
            MessageAnswer answer = session.messages().Show(
                "Import Files", "The file " + name + " already exists. Do you want to replace it?",
                MessageIcon::Exclamation, MessageButtons::YesNo);
            if (answer != MessageAnswer::Yes) continue;
            replacing = true;
        }
        // The source is read and checked before the project is touched.
        auto bytes = ReadFileBytes(source);
        if (!bytes) {
            session.messages().Warn("Error Message", "File Import Error");
            return;
        }
        const std::vector<std::string_view> lines = FileLines(*bytes);
        std::string first(lines.empty() ? std::string_view() : lines.front());
        const std::string word = Field(first, 1, 10);
        // Both program words are accepted here; ImportedHeader writes KORVA for either.
        if (word != "KORVA" && word != "PRUXO") {
            session.messages().Warn("Error Message", "Invalid Import File");
            return;
        }
        // The new header replaces the first 20 columns, so a shorter record is refused. One of
        // exactly 20 is accepted and adds nothing after the date.
        if (first.size() < 20) {
            session.messages().Warn("Error Message", "File Import Error");
            return;
        }
        // The first line is replaced and the rest copied from index 1. Each gets the same line
        // end, whatever the source used.
        std::string text = ImportedHeader(first) + std::string(LineEnd);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            text += lines[i];
            text += LineEnd;
        }
        ProjectFiles files(project);
        if (replacing) {
            // The old file's run outputs go with it; files that only share its name up to the
            // first dot stay.
            for (const std::string& output : RunOutputFiles(project, existing->substr(existing->find_last_of("/\\") + 1)))
                files.Remove(output);
        }
        // An existing file keeps its spelling, which avoids a second file that differs only in
        // case.
        const std::string target = existing ? *existing : destination;
        if (!files.Write(target, text)) {
            session.messages().Warn("Error Message", "File Import Error");
            return;
        }
    }
}

bool SaveControlFileAs(Session& session) {
    ProjectState& p = session.project;
    // There is nothing to save unless a new file was started or a named one is open.
    if (!p.NewFileFlag && !p.FileNamed) return false;
    if (!StoreOpenElement(session)) return false;
    FileDialogRequest request;
    request.title = "Save File";
    request.filters = kControlFileFilters;
    request.filterIndex = 1;
    if (p.NewFileFlag) {
        request.folder = p.ProjectDir;
        request.fileName = "Korva.KCF";
    } else {
        request.folder = FolderOf(p.CurrentControlFile);
        request.fileName = FileNamePart(p.CurrentControlFile);
    }
    const std::string path = ChooseControlFileToSave(session, request);
    if (path.empty()) return false;
    p.CurrentControlFile = path;
    if (!Save(session, path)) return false;
    // Cleared only after a successful write, so a failed save still leads to the save question
    // later.
    p.DataChanged = false;
    // A saved new file becomes a named one: the next Save As offers its own folder and name
    // instead of the project's default.
    if (p.NewFileFlag) {
        p.NewFileFlag = false;
        p.FileNamed = true;
    }
    return true;
}

bool CloseProject(Session& session) {
    // Asked before any project state is cleared, because saving still needs the directory and the
    // file name.
    if (!AskToSaveChanges(session, SaveQuestion::BeforeExit)) return false;
    session.windows.RemoveData(1);
    ProjectState& p = session.project;
    p.FileNamed = false;
    p.NewFileFlag = false;
    p.ProjectDir.clear();
    p.CurrentControlFile.clear();
    p.DataChanged = false;
    p.UnloadingForms = true;
    return true;
}

}  // namespace korva
