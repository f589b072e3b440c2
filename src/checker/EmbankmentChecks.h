// Checks of the embankment records: CROWN, STABERM, TEMPLATE and the CLPROFILE table.
#pragma once

#include "RunState.h"

namespace vetra {

void CheckCrown(RunState& s);
void CheckStaberm(RunState& s);
void CheckTemplate(RunState& s);

void OpenClprofile(RunState& s);
void ClprofileRow(RunState& s);
void EndClprofile(RunState& s);

}  // namespace vetra
