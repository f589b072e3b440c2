// The platform services a session works through. The program gives it the Qt ones; every test
// gives it recording fakes.
#pragma once

#include "platform/ClipboardService.h"
#include "platform/FileDialogService.h"
#include "platform/HelpService.h"
#include "platform/KeystrokeService.h"
#include "platform/MessageService.h"
#include "platform/ProcessRunner.h"
#include "platform/PickerService.h"
#include "platform/ProgressService.h"
#include "platform/SettingsStore.h"

namespace korva {

struct Services {
    MessageService* messages = nullptr;
    ProgressService* progress = nullptr;
    HelpService* help = nullptr;
    SettingsStore* settings = nullptr;
    FileDialogService* files = nullptr;
    ClipboardService* clipboard = nullptr;
    ProcessRunner* processes = nullptr;
    KeystrokeService* keys = nullptr;
    PickerService* pickers = nullptr;
};

}  // namespace korva
