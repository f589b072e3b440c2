/*
 * Carries out the user's check, error-table and build commands on the session's current control
 * file, and builds a whole project directory in one go. Checking and single builds first offer to
 * save changes, and a cancel there ends the command. The check and the error table meet in the
 * message file, whose path both derive from the control file: the check has it written anew and
 * counts its messages, the table command loads it. The returned outcomes tell the caller which
 * view comes next.
 */
#include "runs/RunCommands.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Session.h"
#include "files/FileIo.h"
#include "runs/BuildFile.h"
#include "runs/ErrorTable.h"
#include "runs/RunPaths.h"
#include "runs/RunPrograms.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

// Asks the save question of a command; false when the user cancelled.
bool OfferSave(Session& session, const char* text, const std::function<void()>& saveAs) {
    if (!session.project.DataChanged) return true;
    const MessageAnswer answer =
        session.messages().Show("Warning", text, MessageIcon::Exclamation, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return false;
    // No goes on with the file as it stands on disk. `saveAs` reports nothing back, so the command
    // also goes on after it, whatever came of the saving.
    if (answer == MessageAnswer::Yes && saveAs) saveAs();
    return true;
}

// Every file of the name, whatever the case of its letters, is removed; a link of the name goes
// too (the link, never what it points to), so that the checker writes a file of its own and
// never through the link.
void RemoveMessageFile(Session& session, const std::string& path) {
    ProjectFiles files(session.project.ProjectDir);
    // Names that differ only in case can lie side by side, so the path is resolved again after
    // each removal. The loop ends when nothing is found or a removal is refused, and after eight
    // turns at most.
    for (int guard = 0; guard < 8; ++guard) {
        auto found = ResolveNoCase(path);
        if (!found || !files.Remove(*found)) break;
    }
    ReportLeftAlone(session, files);
}

// The last lines of the checker's console, enough to say why it stopped.
std::string ConsoleTail(const std::string& console) {
    std::string text = Trim(console);
    constexpr std::size_t kMost = 1500;
    // A text of 2000 bytes keeps its last 1500, from offset 500 on, behind the dots.
    if (text.size() > kMost) text = "..." + text.substr(text.size() - kMost);
    return text;
}

}  // namespace

CheckOutcome CheckFile(Session& session, const std::function<void()>& saveAs) {
    if (!OfferSave(session, "Do you want to save changes to the current file before checking integrity?", saveAs))
        return CheckOutcome::Stopped;
    // Read only after the save question, since saving under another name may change the current
    // path.
    const std::string file = session.project.CurrentControlFile;
    if (file.empty()) {
        session.messages().Show("Check File Error", "File must be opened before checking.", MessageIcon::Critical,
                                MessageButtons::Ok);
        return CheckOutcome::Stopped;
    }
    if (Trim(file).empty()) return CheckOutcome::Stopped;
    // Tested before anything is removed or run, because the path of the message file to remove
    // comes from this one.
    if (!ControlFileInProject(session.project.ProjectDir, file)) {
        session.messages().Warn("Check File Error",
                                "Only a saved control file of the project directory can be checked.");
        return CheckOutcome::Stopped;
    }
    const std::string messageFile = MessageFilePath(file);
    // Must come before the checker runs: if the checker fails to start or writes nothing, an
    // earlier message file would be counted as its result.
    RemoveMessageFile(session, messageFile);
    const ProcessOutcome checker = RunChecker(session, file);
    const int n = CountCheckerMessages(messageFile);
    if (n > 0) return CheckOutcome::ErrorTable;
    // The count's sign carries its meaning: above zero opens the table, zero is no message, and -3
    // stands for three warnings. This value marks an unreadable file and has to be caught before
    // the last question, which would offer 9999 warnings.
    if (n == -9999) {
        std::string text = "Unable to read error check file";
        if (!checker.started) {
            text += "\r\n\r\nThe checker " + session.runs.CheckerProgram + " could not be started.";
        } else if (!ConsoleTail(checker.console).empty()) {
            text += "\r\n\r\nThe checker said:\r\n" + ConsoleTail(checker.console);
        }
        session.messages().Warn("Integrity Check", text);
        return CheckOutcome::Home;
    }
    if (n == 0) {
        session.messages().Warn("Integrity Check", "No Errors Found");
        return CheckOutcome::Home;
    }
    const MessageAnswer answer = session.messages().Show(
        "Integrity Check", "Integrity check generated " + std::to_string(-n) + " warning(s). View warnings?",
        MessageIcon::Question, MessageButtons::YesNoCancel);
    return answer == MessageAnswer::Yes ? CheckOutcome::ErrorTable : CheckOutcome::Home;
}

ErrorTableOutcome ErrorTableCommand(Session& session) {
    const std::string& file = session.project.CurrentControlFile;
    if (Trim(file).empty()) return ErrorTableOutcome::Nothing;
    LoadErrorTable(session, MessageFilePath(file));
    return session.runs.errorTable.rows.empty() ? ErrorTableOutcome::Home : ErrorTableOutcome::Show;
}

// False also when the user cancels, declines to choose a file or picks none; otherwise the result
// is that of `BuildFile`.
bool BuildFileCommand(Session& session, const std::function<void()>& saveAs, BuildListener* listener) {
    if (!OfferSave(session, "Do you want to save changes to the current file before building?", saveAs)) return false;
    std::string path = session.project.CurrentControlFile;
    if (path.empty()) {
        const MessageAnswer answer =
            session.messages().Show("Build", "No file is opened or created, choose a file to build?",
                                    MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer != MessageAnswer::Yes) return false;
        FileDialogRequest request;
        request.title = "Build File";
        request.filters = {{"All Files(*.*)", "*.*"}, {"KORV KCF Files Only", "*.kcf"}};
        request.filterIndex = 1;
        request.folder = session.project.ProjectDir;
        path = session.files().OpenFile(request);
        if (path.empty()) return false;
    }
    return BuildFile(session, path, listener);
}

void RebuildAll(Session& session, BuildListener* listener) {
    const std::string project = session.project.ProjectDir;
    std::error_code ec;
    // Changes the working directory of the whole process; a failure lands in `ec` instead of
    // throwing, and the paths below are joined to `project` in any case.
    fs::current_path(project, ec);
    // The list is made before anything is built: the builds add files to the directory.
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(project)) {
        const std::string& name = entry.name;
        // The length test keeps the subtraction from wrapping and turns away a bare ".kcf";
        // "a.KCF" passes.
        if (entry.type == fs::file_type::regular && name.size() > 4 &&
            EqualsNoCase(name.substr(name.size() - 4), ".kcf"))
            names.push_back(name);
    }
    // Gives a build order that doesn't hang on how the system lists the folder; capitals sort
    // first, so "B.kcf" precedes "a.kcf".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        session.runs.currentFile = JoinPath(project, name);
        // The result is not looked at, so a build that returns false doesn't keep the remaining
        // files from being built.
        BuildFile(session, session.runs.currentFile, listener);
    }
}

}  // namespace korva
