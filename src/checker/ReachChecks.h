// Checks of a reach element: its XSECTN table and its GO,REACH record.
#pragma once

#include "RunState.h"

namespace vetra {

void OpenXsectn(RunState& s);
void XsectnRow(RunState& s);
void EndXsectn(RunState& s);
void CheckGoReach(RunState& s);

}  // namespace vetra
