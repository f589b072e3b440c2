// The home screen's control-file commands as far as they decide: New File, Open File, Import
// File, Save As, the save question and closing the project. Windows are shown and hidden by the
// caller; every question, message and file dialog goes through the session's services.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Session;

// The save question of a command that is about to drop the open file. Asks only when data
// changed; Yes stores the element whose screens are open, offers a save dialog, asks before
// replacing an existing file as Save As does and writes the file. Returns false when the
// command is to stop (Cancel, a screen that keeps the user, a cancelled dialog, No to replacing
// the file, or a failed save).
enum class SaveQuestion { BeforeExit, BeforeNewFile, BeforeOpenFile };
bool AskToSaveChanges(Session& session, SaveQuestion question);

// New File: an empty network, the global data in their new-file state.
void NewControlFile(Session& session);

// Open File with a chosen path: the file must lie in the project directory and exist; the open
// file is closed and the chosen one read. Returns false (after its message) when nothing was
// opened; the open file, its network and CurrentControlFile then stay as they were.
bool OpenControlFile(Session& session, const std::string& path);

// Reads a control file in place of the open one. The text is parsed once; the open file is
// closed and the new network installed only when its framing reads, and CurrentControlFile
// becomes the path. A refused file leaves everything
// as it was, after a message that says why it was refused. Returns whether the file was read.
bool ReadControlFileInto(Session& session, const std::string& path);

// Open File's dialog: "" when the user cancelled.
std::string ChooseControlFileToOpen(Session& session);

// Import File: copies control files into the project directory, rewriting the program word and
// date of their header. A source is checked before anything in the project is touched; a file
// of the same name is replaced only after a question, together with its run outputs.
void ImportControlFiles(Session& session, const std::vector<std::string>& sources);

// A name chosen in a save dialog: one typed without an extension gets ".KCF", so that Open File
// and the build commands find the file.
std::string WithControlFileExtension(const std::string& path);

// Save As: stores the element whose screens are open, asks for a name (the project's
// "Korva.KCF" for a new file, the file's own name for a named one), asks before replacing an
// existing file and writes the file. Returns true when the file was written.
bool SaveControlFileAs(Session& session);

// Exit from the home screen: closes the project's file state (after the save question).
// Returns false when the user kept the project open.
bool CloseProject(Session& session);

// The first record of an imported file: "KORVA", "01/01/2005", and the old record from column
// 21 on.
std::string ImportedHeader(const std::string& record);

}  // namespace korva
