// Unloading the screens of an element when it is stored, and closing the control file.
#pragma once

namespace korva {

class Session;

void UnloadJunctionForms(Session& session);
void UnloadReachForms(Session& session);
void UnloadWatershedForms(Session& session);
void UnloadStructureForms(Session& session);

// Hides the GoTo items 2-36 except the home screen's.
void HideAllScreens(Session& session);

// Unloads the screens of the control file and empties its data: element texts and IDs, the
// job values, the loaded flags and the network.
void CloseCurrentFile(Session& session);

}  // namespace korva
