// Checks of the single auxiliary-spillway records: ASDATA, ASCREST, ASINSURF, ASEXIT and
// BTMWIDTH. They keep their values for the element checks at the GO record.
#pragma once

#include "RunState.h"

namespace vetra {

void CheckAsdata(RunState& s);
void CheckAscrest(RunState& s);
void CheckAsinsurf(RunState& s);
void CheckAsexit(RunState& s);
void CheckBtmwidth(RunState& s);

}  // namespace vetra
