// Checks of the drainage-area records: WSDATA, PDIRECT, QDIRECT, STORM, the RAINTABLE and HYD
// tables, and the GO,DESIGN, GO,STORM and GO,HYD records that end a structure or
// subwatershed element.
#pragma once

#include "RunState.h"

namespace vetra {

void CheckWsdata(RunState& s);
void CheckPdirect(RunState& s);
void CheckQdirect(RunState& s);
void CheckStorm(RunState& s);

void OpenRaintable(RunState& s);
void RaintableRow(RunState& s);
void EndRaintable(RunState& s);

void OpenHyd(RunState& s);
void HydRow(RunState& s);
void EndHyd(RunState& s);

// Each GO record's own checks, then the element checks (GORECORD).
void CheckGoDesign(RunState& s);
void CheckGoStorm(RunState& s);
void CheckGoHyd(RunState& s);

// The 18 option flags from columns 11-20 of a GO record.
void SetGoOptionFlags(RunState& s, int record);

// Index 1-18 of an option letter in "LPRIOCETBSADHUNVQY"; 0 for any other letter.
int GoOptionIndex(char letter);

}  // namespace vetra
