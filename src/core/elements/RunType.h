// The run type and the header record of the control file.
#pragma once

namespace korva {

class Session;

// Rebuilds the header record (element text of slot 0) from the global watershed data, the
// total drainage area and the run type.
void BuildHeaderRecord(Session& session);

// Derives the run type letter and digit from the design option of the global watershed data
// and the auxiliary-spillway profile records of the stored elements.
void ComputeRunType(Session& session);

// Sums the drainage areas of the WSDATA records of every element and writes the total into the
// global data's drainage-area text.
void ComputeTotalDrainageArea(Session& session);

}  // namespace korva
