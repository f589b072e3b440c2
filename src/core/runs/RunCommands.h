// The home screen's Check File, Error Table, Build File and Rebuild All as far as they decide:
// the save question, the file they pass, what they delete first, the outcome messages and
// which window comes next. The windows are shown and hidden by the caller.
#pragma once

#include <functional>
#include <string>

namespace korva {

class BuildListener;
class Session;

// What the windows do after a check.
enum class CheckOutcome {
    Stopped,     // nothing more: the command was cancelled or refused
    ErrorTable,  // run the Error Table command
    Home,        // unload the error table and show the home screen
};

// Check File: offers to save unsaved changes (`saveAs` runs the home screen's Save As), runs
// the checker on the open control file after deleting its old message file, and counts the
// messages: errors lead to the error table, warnings only to the question whether to view
// them, none to "No Errors Found". When the message file cannot be read, the checker's console
// text is shown with the message.
CheckOutcome CheckFile(Session& session, const std::function<void()>& saveAs);

enum class ErrorTableOutcome { Nothing, Show, Home };
// Error Table: fills the error table from the open control file's message file; Show when it
// holds at least one message, Home (unload the table) otherwise.
ErrorTableOutcome ErrorTableCommand(Session& session);

// Build File: offers to save unsaved changes, builds the open control file or, with none open,
// one the user chooses (which does not become the open file). True when the build succeeded
// (the summary table is then shown).
bool BuildFileCommand(Session& session, const std::function<void()>& saveAs, BuildListener* listener = nullptr);

// Rebuild All: builds every control file of the project directory in name order; a file that
// fails is reported by its build and the next one is built.
void RebuildAll(Session& session, BuildListener* listener = nullptr);

}  // namespace korva
