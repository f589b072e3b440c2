// Checks of the auxiliary-spillway tables ASSPRFL (surface profile), ASSURFACE (surface
// conditions), ASINLET (inlet template and its fixed point) and ASEXSURF (exit surface).
#pragma once

#include "RunState.h"

namespace vetra {

void OpenAssprfl(RunState& s);
void AssprflRow(RunState& s);
void EndAssprfl(RunState& s);

void OpenAssurface(RunState& s);
void AssurfaceRow(RunState& s);
void EndAssurface(RunState& s);

// An ASINLET record: the template header before the element's inlet table has ended, the
// fixed point after it.
void CheckAsinlet(RunState& s);
void AsinletRow(RunState& s);
void EndAsinlet(RunState& s);

void OpenAsexsurf(RunState& s);
void AsexsurfRow(RunState& s);
void EndAsexsurf(RunState& s);

}  // namespace vetra
