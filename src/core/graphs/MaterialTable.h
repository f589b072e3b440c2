// The material properties table of the run's listing ("out"), shown under the erosion graph.
//
// The table starts after a line longer than 15 characters whose columns 28-46 read "MATERIAL
// PROPERTIES": three heading lines, then one row per line (name 6-15, plasticity index 16-23,
// dry density 24-33, headcut index 34-43, percent clay 44-55, detachment rate 56-67,
// representative diameter 68-82, each trimmed) up to an empty line or the end of the file, at
// most 12 rows. A listing with several tables gives the last one.
#pragma once

#include <string>
#include <vector>

#include "graphs/ResultText.h"

namespace korva::graphs {

struct MaterialRow {
    std::string name;
    std::string plasticityIndex;
    std::string dryDensity;
    std::string headcutIndex;
    std::string percentClay;
    std::string detachmentRate;
    std::string repDiameter;
    bool operator==(const MaterialRow&) const = default;
};

// The rows of the listing's last table. A field that a short line does not reach keeps the
// text an earlier table of the same listing gave that row.
std::vector<MaterialRow> ReadMaterialTable(const FileLines& listing);

}  // namespace korva::graphs
