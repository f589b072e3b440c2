// The run options of the header record and the checks of the version record.
#pragma once

#include "RunState.h"

namespace vetra {

// Before the set-up loops: the run option and its first flags from record 1, and the
// watershed-ID character check (2051).
void SetRunOptions(RunState& s);

// The version record (SSEA or KORVA) in the main pass: program date (3170) and the start
// state of the first element.
void CheckVersionRecord(RunState& s);

}  // namespace vetra
