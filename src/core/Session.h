// The one object that holds the state of a running environment: the element store and the
// values the writers and readers share, the project state, the GoTo menu state, the element
// network and the loaded screens. The program has one; every test makes its own.
#pragma once

#include <memory>
#include <string>

#include "app/GoToState.h"
#include "app/ProjectState.h"
#include "app/RecentProjects.h"
#include "app/WindowRegistry.h"
#include "elements/ElementStore.h"
#include "network/ElementTree.h"
#include "platform/Services.h"
#include "runs/RunState.h"
#include "screens/ScreenStore.h"
#include "services/ColorList.h"

namespace korva {

class Session {
public:
    explicit Session(Services services = {}, std::string installDir = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Makes the session stand as a new one made with the same services in the same folder
    // stands, but that its screens are built already: the loaded ones are unloaded and kept
    // (ScreenStore), so that a screen used again is reset instead of built anew.
    void Renew();

    // The folder of the program and the data files it ships with.
    std::string installDir;

    ElementStore elements;
    JobValues job;
    LoadedFlags flags;
    StructureTableFacts tableFacts;
    HydrographSlots hydrographs;
    MaterialStore materials;
    StructureEditState structure;
    ProjectState project;
    GoToState goTo;
    ElementTree network;
    WindowRegistry windows;
    RecentProjects recentProjects;
    ScreenStore screens;
    RunState runs;
    // The colour list every picture is drawn in.
    ColorList colors;

    MessageService& messages() { return *services_.messages; }
    ProgressService& progress() { return *services_.progress; }
    HelpService& help() { return *services_.help; }
    SettingsStore& settings() { return *services_.settings; }
    FileDialogService& files() { return *services_.files; }
    ClipboardService& clipboard() { return *services_.clipboard; }
    ProcessRunner& processes() { return *services_.processes; }
    KeystrokeService& keys() { return *services_.keys; }
    PickerService& pickers() { return *services_.pickers; }

private:
    struct Fallbacks;
    std::unique_ptr<Fallbacks> fallbacks_;
    Services services_;
};

}  // namespace korva
