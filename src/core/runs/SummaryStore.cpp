#include "runs/SummaryStore.h"

#include <cmath>
#include <filesystem>

#include "Session.h"
#include "files/FileIo.h"
#include "files/TextLines.h"
#include "runs/SummaryItems.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

const std::array<const char*, kSummaryFieldCount> kFieldNames = {
    "Korv Identification",
    "Watershed Runoff Curve Number",
    "Total Watershed Drainage Area (Sq.Miles)",
    "Watershed Time of Concentration (Hours)",
    "SDH Rainfall Total (Inches)",
    "SDH Rainfall Duration (Hours)",
    "FBH or Storm Rainfall Total (Inches)",
    "FBH or Storm Rainfall Duration (Hours)",
    "SDH Inflow Peak (CFS)",
    "FBH or Storm Inflow Peak (CFS)",
    "Initial Reservoir Elevation (Feet)",
    "Maximum WS SDH (Feet)",
    "Maximum WS FBH or Storm (Feet)",
    "Storage at Max. WS FBH or Storm (Acre-Ft)",
    "Top Dam (Feet)",
    "Storage, Top Dam (Acre-Ft)",
    "Emb. Yardage (CY)",
    "PSH Drawdown (Days)",
    "Q47 Drawdown (Days)",
    "PS Crest (Feet)",
    "PS Number of Conduits",
    "PS Conduit Diameter (Inches)",
    "PS Conduit Height (Feet)",
    "PS Conduit Width (Feet)",
    "PS Conduit Area (Sq. Feet)",
    "Storage, PS Crest (Acre-Ft)",
    "PS Discharge at AS Crest (CFS)",
    "PS Discharge for SDH (CFS)",
    "PS Discharge FBH or Storm (CFS)",
    "AS Crest (Feet)",
    "Storage, AS Crest (Acre-Ft)",
    "AS Width (Feet)",
    "AS Exit Slope (%)",
    "AS Ret. Curve Index",
    "AS Veg. Cover Factor",
    "AS Maintenance Code",
    "AS Max. Head SDH (Feet)",
    "AS Peak Discharge SDH/Storm (CFS)",
    "AS Exit Velocity SDH or Storm (Ft/S)",
    "AS Stress SDH or Storm (Lb./Sq.Ft.)",
    "Hp FBH or Storm (Feet)",
    "AS Peak Discharge FBH/Storm (CFS)",
    "AS Integ. Dist. FBH or Storm (Feet)",
    "Oe/B FBH or Storm (Acre-Ft/Ft)",
    "Uncontrolled Drainage Area (Sq.Miles)",
    "Number of Errors",
    "Number of Warnings",
};

std::string SummaryFilePath(const Session& session) {
    return JoinPath(session.project.ProjectDir, kSummaryFileName);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

const std::array<const char*, kSummaryFieldCount>& SummaryFieldNames() { return kFieldNames; }

bool IsValidRunName(std::string_view name) {
    std::string_view base = name;
    if (name.size() >= 3 && IsSeparator(name[name.size() - 2]) && IsLetter(name.back()))
        base = name.substr(0, name.size() - 2);
    if (base.empty() || base == "." || base == ".." || Trim(base) != base) return false;
    for (char c : base)
        if (IsSeparator(c) || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

std::string RunFilePath(const std::string& projectDir, const std::string& runName, std::string_view extension) {
    if (!IsValidRunName(runName)) return {};
    std::string name = runName;
    std::string folder = projectDir;
    if (name.size() >= 3 && IsSeparator(name[name.size() - 2])) {
        std::string base = name.substr(0, name.size() - 2);
        folder = JoinPath(projectDir, base);
        if (auto found = ResolveNoCase(folder)) folder = *found;
        name = name.substr(name.size() - 1);
    }
    std::string path = JoinPath(folder, name + "." + std::string(extension));
    if (auto found = ResolveNoCase(path)) return *found;
    return path;
}

int AddSummaryRow(SummaryStore& store, const std::string& disPath, const std::string& name) {
    auto bytes = ReadFileBytes(disPath);
    if (!bytes) return -1;
    int row = -1;
    for (int r = 0; r < store.SummaryRowCount(); ++r) {
        if (EqualsNoCase(store.rows[static_cast<std::size_t>(r)].name, name)) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        store.rows.push_back(SummaryRun{name, {}});
        row = store.SummaryRowCount() - 1;
    }
    ItemReader reader(*bytes);
    auto& values = store.rows[static_cast<std::size_t>(row)].values;
    for (int k = 0; k < kSummaryFieldCount && !reader.AtEnd(); ++k) values[static_cast<std::size_t>(k)] = reader.Text();
    return row;
}

bool LoadSummary(Session& session) {
    SummaryStore& store = session.runs.summary;
    store.rows.clear();
    store.SummaryFieldOrder.clear();
    store.SummaryFieldSelected.fill(false);
    auto fail = [&session] {
        session.messages().Warn("Error Message", "Unable to load Summary File");
        return false;
    };
    const std::string path = SummaryFilePath(session);
    auto bytes = ReadFileBytes(ResolveNoCase(path).value_or(path));
    if (!bytes) return fail();
    ItemReader reader(*bytes);
    if (!reader.AtEnd()) {
        double count = 0;
        if (!reader.Number(count) || count != std::floor(count) || count < 0 || count > kSummaryFieldCount)
            return fail();
        for (int i = 0; i < static_cast<int>(count) && !reader.AtEnd(); ++i) {
            int k = 0;
            if (!ReadFieldIndex(reader, k)) return fail();
            store.SummaryFieldSelected[static_cast<std::size_t>(k)] = true;
            store.SummaryFieldOrder.push_back(k);
        }
    }
    store.SummaryOrderSetting = session.settings().Get("SummaryFields", "summaryOrder", "2");
    bool vanished = false;
    while (!reader.AtEnd()) {
        const std::string name = reader.Text();
        const std::string dis = RunFilePath(session.project.ProjectDir, name, "dis");
        if (dis.empty() || !FileExistsNoCase(dis)) {
            vanished = true;
            continue;
        }
        auto values = ReadFileBytes(dis);
        if (!values) return fail();
        SummaryRun run{name, {}};
        ItemReader fields(*values);
        int read = 0;
        for (; read < kSummaryFieldCount && !fields.AtEnd(); ++read) run.values[static_cast<std::size_t>(read)] = fields.Text();
        if (read < kSummaryFieldCount) {
            // The older 46-line layout: its last two lines are the errors and the warnings, and
            // its lines 21 to 44 have no place in the current layout.
            run.values[46] = run.values[45];
            run.values[45] = run.values[44];
            for (int k = 20; k <= 44; ++k) run.values[static_cast<std::size_t>(k)] = "N/A";
        }
        store.rows.push_back(std::move(run));
    }
    if (vanished) SaveSummary(session, path);
    return true;
}

bool SaveSummary(Session& session, const std::string& path) {
    const SummaryStore& store = session.runs.summary;
    std::string text = std::to_string(store.SummarySelectedCount());
    text += LineEnd;
    for (int k : store.SummaryFieldOrder) {
        text += std::to_string(k);
        text += LineEnd;
    }
    for (const SummaryRun& run : store.rows) {
        text += '"' + run.name + '"';
        text += LineEnd;
    }
    ProjectFiles files(session.project.ProjectDir);
    const bool written = files.Write(path, text);
    session.settings().Set("SummaryFields", "summaryOrder", store.SummaryOrderSetting);
    return written;
}

int ReadResultLine46(const std::string& path) {
    auto bytes = ReadFileBytes(ResolveNoCase(path).value_or(path));
    if (!bytes) return 1;
    const std::vector<std::string> lines = SplitLines(*bytes);
    if (lines.size() < 46) return 1;
    double value = 0;
    if (Trim(lines[45]).empty() || !TryParseDouble(lines[45], value)) return 1;
    const double whole = std::nearbyint(value);
    if (whole < -32768 || whole > 32767) return 1;
    return static_cast<int>(whole);
}

}  // namespace korva
