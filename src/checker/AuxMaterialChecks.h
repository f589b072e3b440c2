// Checks of the auxiliary-spillway material table (ASMATERIAL) and the material coordinate
// tables (ASCOORD).
#pragma once

#include "RunState.h"

namespace vetra {

void OpenAsmaterial(RunState& s);
void AsmaterialRow(RunState& s);
void EndAsmaterial(RunState& s);

void OpenAscoord(RunState& s);
void AscoordRow(RunState& s);
void EndAscoord(RunState& s);

// The coordinate store of material m: its own slot for 1 to 12, the spare slot 0 otherwise.
int CoordSlot(int material);

}  // namespace vetra
