#include "runs/SummaryStore.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "Session.h"
#include "files/FileIo.h"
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

// The text of a file that exists and can be read: held whole when it is small, read from the
// file as it goes when it is not; nothing when it cannot be read.
std::optional<graphs::FileText> ReadableText(const std::string& path) {
    constexpr std::size_t kHeldWhole = 64 * 1024;
    bool larger = false;
    if (auto bytes = ReadFileBytes(path, kHeldWhole, &larger)) return graphs::FileText::OfText(std::move(*bytes));
    if (larger) return graphs::FileText::OfFile(path);
    return std::nullopt;
}

// A run name as the project's folder finds it: upper case, "\" before an alternative's letter.
std::string RunKey(std::string name) {
    if (name.size() >= 3 && name[name.size() - 2] == '/') name[name.size() - 2] = '\\';
    return ToUpper(name);
}

// What an entry of a folder leads to: the entry itself, or what a link leads to.
fs::file_type LeadsTo(const std::string& folder, const FolderEntry& entry) {
    if (entry.type != fs::file_type::symlink) return entry.type;
    std::error_code ec;
    return fs::status(JoinPath(folder, entry.name), ec).type();
}

bool IsDisFile(const std::string& folder, const FolderEntry& entry) {
    return EqualsNoCase(fs::path(entry.name).extension().string(), ".dis") &&
           LeadsTo(folder, entry) == fs::file_type::regular;
}

// The runs of the project whose summary values exist: the values files in the project's folder
// and those of the alternatives (a letter) in the folders of their base files.
std::set<std::string> ExistingRuns(const std::string& projectDir) {
    std::set<std::string> runs;
    for (const FolderEntry& entry : ListFolder(projectDir)) {
        if (IsDisFile(projectDir, entry)) {
            runs.insert(ToUpper(fs::path(entry.name).stem().string()));
            continue;
        }
        if (LeadsTo(projectDir, entry) != fs::file_type::directory) continue;
        const std::string folder = JoinPath(projectDir, entry.name);
        for (const FolderEntry& inner : ListFolder(folder)) {
            const std::string letter = fs::path(inner.name).stem().string();
            if (letter.size() == 1 && IsLetter(letter[0]) && IsDisFile(folder, inner))
                runs.insert(ToUpper(entry.name + "\\" + letter));
        }
    }
    return runs;
}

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
    const auto text = ReadableText(disPath);
    if (!text) return -1;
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
    ItemReader reader(*text);
    auto& values = store.rows[static_cast<std::size_t>(row)].values;
    for (int k = 0; k < kSummaryFieldCount && !reader.AtEnd(); ++k)
        values[static_cast<std::size_t>(k)] = reader.Text(kSummaryValueWidth);
    return row;
}

bool LoadSummary(Session& session) {
    SummaryStore& store = session.runs.summary;
    store.rows.clear();
    store.SummaryFieldOrder.clear();
    store.SummaryFieldSelected.fill(false);
    // The table's order is the user's setting, taken whether or not the file can be read: a
    // store that kept the order it started with would have the next save write it as the user's.
    store.SummaryOrderSetting = session.settings().Get("SummaryFields", "summaryOrder", "2");
    auto fail = [&session] {
        session.messages().Warn("Error Message", "Unable to load Summary File");
        return false;
    };
    const std::string path = SummaryFilePath(session);
    const std::string found = ResolveNoCase(path).value_or(path);
    const auto text = ReadableText(found);
    if (!text) return fail();
    ItemReader reader(*text);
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
    // The runs whose values exist; the reading stops once each of them is loaded, and a run
    // named again is loaded once. Whatever the file names besides is dropped from it.
    std::set<std::string> existing = ExistingRuns(session.project.ProjectDir);
    bool vanished = false;
    while (!reader.AtEnd()) {
        if (existing.empty()) {
            vanished = true;
            break;
        }
        const std::string name = reader.Text(kRunNameWidth);
        if (!IsValidRunName(name) || existing.erase(RunKey(name)) == 0) {
            vanished = true;
            continue;
        }
        // The path found whatever the case of its name, when the file is there.
        const std::string dis = RunFilePath(session.project.ProjectDir, name, "dis");
        const auto values = ReadableText(dis);
        if (!values) {
            std::error_code ec;
            if (fs::is_regular_file(dis, ec)) return fail();  // there, but it cannot be read
            vanished = true;
            continue;
        }
        SummaryRun run{name, {}};
        ItemReader fields(*values);
        int read = 0;
        for (; read < kSummaryFieldCount && !fields.AtEnd(); ++read)
            run.values[static_cast<std::size_t>(read)] = fields.Text(kSummaryValueWidth);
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

bool SaveSummary(Session& session, const std::string& path, ProjectFiles* filing, std::string* error) {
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
    const bool written = filing ? filing->WriteNaming(path, text, error) : files.Write(path, text, error);
    session.settings().Set("SummaryFields", "summaryOrder", store.SummaryOrderSetting);
    return written;
}

int ReadResultLine46(const std::string& path) {
    const std::string found = ResolveNoCase(path).value_or(path);
    const auto text = ReadableText(found);
    if (!text) return 1;
    graphs::LineReader in(*text, false);
    const std::string* line = nullptr;
    for (int n = 1; n <= 46; ++n)
        if (!(line = in.Next())) return 1;
    double value = 0;
    if (Trim(*line).empty() || !TryParseDouble(*line, value)) return 1;
    const double whole = std::nearbyint(value);
    if (whole < -32768 || whole > 32767) return 1;
    return static_cast<int>(whole);
}

}  // namespace korva
