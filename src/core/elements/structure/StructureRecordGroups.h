// The record groups of a structure's block, one function per group, called by the writer in
// the block's order. Each appends its records to the block of the save in progress.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

class Session;

// The working values of one save of a structure.
struct StructureSave {
    std::string block;
    // The block the structure was read from ("" for a new one): the records of a table that the
    // run type replaces are named by the store question.
    std::string_view held;
    bool outlet = false;
    // The structure has an auxiliary spillway: every one but the outlet under run type "A",
    // whose auxiliary-spillway screens are never shown and whose records are never written.
    bool auxSpillway = true;
    // A written STRUCTURE row has a principal-spillway discharge.
    bool TablePSDischargeWritten = false;
    // The low point that POOLDATA carries.
    std::string LowPointText;
    // The valley floor that the POOLDATA record written carries ("" when none is written).
    std::string FloorWritten;
    // The zero-storage table written: its place in the block and what it was computed from.
    struct ZeroStorage {
        std::size_t at = 0;
        std::size_t size = 0;
        double floor = 0;
        double top = 0;
        double allowance = 0;
    };
    std::optional<ZeroStorage> zeroStorage;
    // Where the WSDATA record starts in the block, and whether HYD blocks came before it.
    std::size_t wsDataAt = 0;
    bool hydrographsWritten = false;
};

// Comment records of the watershed information screen.
void CommentGroup(Session& session, StructureSave& save);
// The STRUCTURE table, or the zero-storage table.
void StructureTableGroup(Session& session, StructureSave& save);
// Entered hydrographs, WSDATA, BASEFLOW, STORM, the RAINTABLE group, PDIRECT and QDIRECT.
void DrainageAreaGroup(Session& session, StructureSave& save);
// The valley step, POOLDATA and the principal-spillway records PSINLET, PSHOOD, PSDATA.
void PoolDataGroup(Session& session, StructureSave& save);
// After them: the zero-storage table written before starts from the valley floor as POOLDATA
// carries it (none without one), as the block read back gives it.
void ZeroStorageFollowsFloor(Session& session, StructureSave& save);
// After the auxiliary-spillway records: the zero-storage table's head allowance counts only the
// bottom width and side slope that a record written carries.
void ZeroStorageFollowsRecords(Session& session, StructureSave& save);
// CROWN, TEMPLATE, STABERM and the CLPROFILE table.
void EmbankmentGroup(Session& session, StructureSave& save);
// GRAPHICS (outlet) and the GO record.
void JobGroup(Session& session, StructureSave& save);
// Last: entered hydrographs chosen, none written, read back as the rainfall where the records
// do not tell them; areally corrected rainfall entered then has the rainfall's zone "5".
void ZoneFollowsDataOption(Session& session, StructureSave& save);

// Single records, for the groups and their tests.
std::string ZeroStorageTable(double valleyFloor, double top, double allowance, std::string* firstElevation);

}  // namespace korva
