/*
 * Puts the window work around the core's check, build and rebuild commands. Text still being typed
 * is taken in before a command runs, and the outcome then decides which window comes up. A check
 * can lead on to the error table command, whose own outcome can lead back to the home screen.
 */
#include "runs/HomeRunCommands.h"

#include <QMdiSubWindow>

#include "Session.h"
#include "app/HomeScreen.h"
#include "app/MainWindow.h"
#include "network/SchematicWindow.h"
#include "runs/ErrorTableWindow.h"
#include "runs/RunCommands.h"
#include "runs/SummaryWindows.h"

namespace korva {

namespace {

void SaveAsFromHome(MainWindow& main) {
    if (HomeScreen* home = main.Home()) home->SaveAs();
}

void BackToHome(MainWindow& main) {
    // The error table goes first, even when there is no home screen to show.
    main.UnloadErrorTable();
    if (HomeScreen* home = main.Home()) home->ShowWindow();
}

}  // namespace

void HomeCheckFile(MainWindow& main) {
    // Raw text typed in the control file window counts before the save question.
    main.Schematic()->KeepRawText();
    switch (CheckFile(main.session(), [&main] { SaveAsFromHome(main); })) {
        case CheckOutcome::ErrorTable:
            HomeErrorTable(main);
            break;
        case CheckOutcome::Home:
            BackToHome(main);
            break;
        case CheckOutcome::Stopped:
            break;
    }
}

void HomeErrorTable(MainWindow& main) {
    switch (ErrorTableCommand(main.session())) {
        case ErrorTableOutcome::Show: {
            ErrorTableWindow& table = main.EnsureErrorTable();
            table.Refresh();
            table.ShowWindow();
            break;
        }
        case ErrorTableOutcome::Home:
            BackToHome(main);
            break;
        case ErrorTableOutcome::Nothing:
            break;
    }
}

void HomeBuildFile(MainWindow& main) {
    // A successful build shows the summary table.
    main.Schematic()->KeepRawText();
    const bool built = BuildFileCommand(main.session(), [&main] { SaveAsFromHome(main); }, &main.summaries());
    main.Schematic()->Refresh();
    // The result graphs show the files as the build left them.
    main.summaries().RefreshResultGraphs();
    // Only the table depends on success; the schematic and the graphs are refreshed after a failed
    // build too.
    if (built) main.summaries().ShowTable();
}

void HomeRebuildAll(MainWindow& main) {
    main.Schematic()->KeepRawText();
    RebuildAll(main.session(), &main.summaries());
    main.Schematic()->Refresh();
    main.summaries().RefreshResultGraphs();
}

}  // namespace korva
