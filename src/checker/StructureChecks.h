// Checks of the structure table and of the pool and principal-spillway records.
#pragma once

#include "RunState.h"

namespace vetra {

void OpenStructureTable(RunState& s);
void StructureRow(RunState& s);
void EndStructureTable(RunState& s);

void CheckPooldata(RunState& s);
void CheckPsdata(RunState& s);
void CheckPsinlet(RunState& s);
void CheckPshood(RunState& s);
void CheckMindisch(RunState& s);

}  // namespace vetra
