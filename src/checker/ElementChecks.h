// The checks of a structure or subwatershed element as a whole, made at its GO record: the
// records its options require, values that must lie within the structure table or other
// records, and values that must agree. Afterwards the element state is cleared.
#pragma once

#include "RunState.h"

namespace vetra {

void GORECORD(RunState& s);

}  // namespace vetra
