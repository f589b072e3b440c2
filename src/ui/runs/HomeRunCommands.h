// The home screen's Build and View commands that run the checker and the simulator: what the
// windows do around the decisions of the core's run commands.
#pragma once

namespace korva {

class MainWindow;

void HomeCheckFile(MainWindow& main);
void HomeErrorTable(MainWindow& main);
void HomeBuildFile(MainWindow& main);
void HomeRebuildAll(MainWindow& main);

}  // namespace korva
