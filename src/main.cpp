// Korva2005: the windowed environment.
#include <QApplication>
#include <QDir>

#include "Session.h"
#include "app/MainWindow.h"
#include "platform/QtProcessRunner.h"
#include "platform/QtServices.h"
#include "runs/RunPrograms.h"

// Builds the services, then the session that is handed pointers to them, then the window over the
// session. Locals are destroyed in reverse order, so the services and the session outlive the
// window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Korva2005");

    // applicationDirPath needs the QApplication above to exist.
    const std::string programDir = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString();
    // The install folder and the simulator, chosen once.
    const korva::RunPrograms programs = korva::ChooseRunPrograms(programDir);
    const std::string& installDir = programs.installDir;
    korva::QtMessageService messages;
    korva::QtProgressService progress;
    korva::QtHelpService help(installDir);
    const QString settingsFile = qEnvironmentVariable("KORVA_SETTINGS_FILE");
    // An unset variable reads as empty and selects the default store.
    korva::QtSettingsStore settings = settingsFile.isEmpty() ? korva::QtSettingsStore()
                                                             : korva::QtSettingsStore(settingsFile);
    korva::QtFileDialogService files;
    korva::QtClipboardService clipboard;
    korva::QtProcessRunner processes;
    korva::QtKeystrokeService keys;
    korva::QtPickerService pickers;
    korva::Session session({&messages, &progress, &help, &settings, &files, &clipboard, &processes, &keys, &pickers},
                           installDir);
    session.runs.CheckerProgram = programs.checker;
    session.runs.SimulatorProgram = programs.simulator;

    korva::MainWindow window(session, progress);
    // The parents can be set only now, as the window needs the session and the session needs these
    // services first.
    messages.SetParent(&window);
    files.SetParent(&window);
    pickers.SetParent(&window);
    korva::ConnectProgramEnd(window);
    window.show();
    // A false StartUp ends the program with code 0 before the event loop runs.
    if (!window.StartUp(argc > 1 ? argv[1] : "")) return 0;
    return app.exec();
}
