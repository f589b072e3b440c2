#include "Session.h"

#include "runs/RunPrograms.h"

namespace korva {

namespace {

// Used where a session is made without a service: answers like a user who presses the
// default button and never picks a file.
class QuietMessages : public MessageService {
public:
    MessageAnswer Show(const std::string&, const std::string&, MessageIcon, MessageButtons buttons,
                       std::optional<MessageAnswer> defaultButton = std::nullopt) override {
        // The caller's default wins. Without one, a Yes/No/Cancel question gets No rather than
        // Cancel, so the command goes on without the Yes action.
        if (defaultButton) return *defaultButton;
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok
               : buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                     : MessageAnswer::No;
    }
    void Beep() override {}
};

class NoHelp : public HelpService {
public:
    void ShowTopic(const std::string&) override {}
    void ShowContents(const std::string&) override {}
    void ShowDocument(const std::string&) override {}
};

class NoFiles : public FileDialogService {
public:
    // An empty path is also what a cancelled dialog gives, so callers take their cancel branch.
    std::string OpenFile(const FileDialogRequest&) override { return {}; }
    std::vector<std::string> OpenFiles(const FileDialogRequest&) override { return {}; }
    std::string SaveFile(const FileDialogRequest&) override { return {}; }
    std::string ChooseFolder(const std::string&, const std::string&) override { return {}; }
};

// Starts nothing: a session without a process runner cannot run the checker or the simulator.
class NoProcesses : public ProcessRunner {
public:
    ProcessOutcome RunAndWait(const ProcessRequest&) override { return {}; }
};

class NoKeys : public KeystrokeService {
public:
    void SendKeys(const std::string&) override {}
};

class NoPickers : public PickerService {
public:
    int PickColor(int, const std::array<int, 16>&) override { return -1; }
    std::optional<TextFont> PickFont(const TextFont&) override { return std::nullopt; }
};

}  // namespace

// Each session has its own set, so settings and clipboard text held in memory do not leak from one
// session to another.
struct Session::Fallbacks {
    QuietMessages messages;
    SilentProgress progress;
    NoHelp help;
    MemorySettings settings;
    NoFiles files;
    MemoryClipboard clipboard;
    NoProcesses processes;
    NoKeys keys;
    NoPickers pickers;
};

// Members are built in the order of the class: screens receives the session before runs, colors
// and the services exist, and must not use them while being built. The fallbacks exist before the
// body takes their addresses.
Session::Session(Services services, std::string installDirectory)
    : installDir(std::move(installDirectory)),
      screens(*this),
      fallbacks_(std::make_unique<Fallbacks>()),
      services_(services) {
    if (!services_.messages) services_.messages = &fallbacks_->messages;
    if (!services_.progress) services_.progress = &fallbacks_->progress;
    if (!services_.help) services_.help = &fallbacks_->help;
    if (!services_.settings) services_.settings = &fallbacks_->settings;
    if (!services_.files) services_.files = &fallbacks_->files;
    if (!services_.clipboard) services_.clipboard = &fallbacks_->clipboard;
    if (!services_.processes) services_.processes = &fallbacks_->processes;
    runs.CheckerProgram = ProgramPath(installDir, "Vetra");
    runs.SimulatorProgram = ProgramPath(installDir, "Torvex");
    InitCheckerMessages(runs.catalogue);
    if (!services_.keys) services_.keys = &fallbacks_->keys;
    if (!services_.pickers) services_.pickers = &fallbacks_->pickers;
}

void Session::Renew() {
    // Must come first, while the data the screens work on is still in place.
    screens.UnloadAll();
    elements = ElementStore();
    job = JobValues();
    flags = LoadedFlags();
    tableFacts = StructureTableFacts();
    hydrographs = HydrographSlots();
    materials = MaterialStore();
    structure = StructureEditState();
    project = ProjectState();
    goTo = GoToState();
    network = ElementTree();
    windows = WindowRegistry();
    recentProjects = RecentProjects();
    // runs is cleared piece by piece because a whole new RunState would lose the program paths and
    // the catalogue filled in by the constructor.
    runs.errorTable = ErrorTableModel();
    runs.summary = SummaryStore();
    runs.RunDirectory.clear();
    runs.currentFile.clear();
    colors = ColorList();
    // Assigned in place, so pointers to these objects in services_ stay valid. Settings or a
    // clipboard supplied by the caller are not reset.
    fallbacks_->settings = MemorySettings();
    fallbacks_->clipboard = MemoryClipboard();
}

Session::~Session() {
    // Screens go first: their destructors may still look at the rest of the session.
    screens.UnloadAll();
}

}  // namespace korva
