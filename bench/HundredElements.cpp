/*
 * Builds the control file of a network of one hundred elements and offers it to benchmarks as
 * bytes, as a file on disk and through a baseline that only reads and splits it. Record blocks are
 * composed as text, hung on a session's element tree and turned into bytes; two rounds of opening,
 * storing and saving follow, and a third must change nothing. The result is made once per process,
 * on first use, so a benchmark should fetch it before its timed loop. A failed check on the way
 * ends the program with a message.
 */
#include "HundredElements.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "Session.h"
#include "elements/ElementStore.h"
#include "elements/SaveDispatcher.h"
#include "network/ControlFileCodec.h"
#include "network/ElementTree.h"
#include "platform/MessageService.h"
#include "text/RecordText.h"

namespace korva::bench {
namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "The benchmark network cannot be built: %s\n", why.c_str());
    std::exit(2);
}

// Every box the program would have shown while the network was built: none is expected.
class Said : public MessageService {
  public:
    // Answers Ok to every question, so building never stops for one; OpenRewriteSave inspects the
    // collected texts afterwards and fails if there are any.
    MessageAnswer Show(const std::string& title, const std::string& text, MessageIcon,
                       MessageButtons, std::optional<MessageAnswer> = std::nullopt) override {
        said.push_back(title + ": " + text);
        return MessageAnswer::Ok;
    }
    void Beep() override {}
    std::vector<std::string> said;
};

// Lays fields out in columns ten wide, the first starting at firstColumn, counted from 1. An empty
// field keeps its place, but blanks at the end of the row are cut: Row({"0.5"}) is twenty blanks,
// 0.5 and the line end.
std::string Row(const std::vector<std::string>& fields, int firstColumn = 21) {
    std::string row(static_cast<std::size_t>(firstColumn - 1), ' ');
    for (const std::string& f : fields)
        row += LeftJustify(f, 10);
    while (!row.empty() && row.back() == ' ')
        row.pop_back();
    return row + "\r\n";
}

// Two decimals at most, without trailing zeros: 4.5 prints as 4.50 and becomes 4.5, 1000 prints as
// 1000.00 and becomes 1000. The point is always printed, so the loop stops there and never eats
// the zeros of the whole part.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// A dam with every group of structure data: the elevation-storage table, drainage area and
// rainfall, pool data with a conduit, the embankment with its centre-line profile and an
// auxiliary spillway on the template road with its materials.
std::string StructureBlock(int n) {
    // Each dam sits 20 above the one before it in the chain, so dam 3 has 1060. The elevations in
    // the block are offsets from this value and move together.
    const double floor = 1000 + 20 * n;
    std::string b = "*         Flood control dam " + std::to_string(n) + " of the chain\r\n";
    b += "STRUCTURE DAM" + std::to_string(n) + "      DAM " + std::to_string(n) + "\r\n";
    // Sixteen rows, up to floor + 30 and 1012.5 at r = 15. The three empty fields push the second
    // figure to column 61 (21 + 4 * 10).
    for (int r = 0; r <= 15; ++r)
        b += Row({Number(floor + 2 * r), "", "", "", Number(r * r * 4.5)});
    b += "ENDTABLE\r\n";
    // Only the outlet dam has a quick return flow: the dams upstream of it have no box for one.
    b += "WSDATA    1A1D" + std::to_string(n) + "1    75        2.5       1.2" +
         (n == 0 ? "                 0.5\r\n" : "\r\n");
    b += "PDIRECT   1.0       4.5       8.0       10.40     13.00     10.2      26.00\r\n";
    b += "POOLDATA  ELEV      " + LeftJustify(Number(floor + 2), 10) +
         LeftJustify(Number(floor + 3), 10) + "1                   " + Number(floor) +
         "      SC\r\n";
    b += "PSINLET             0.5       12\r\n";
    b += "PSDATA    1         200       36                  0.013     " + Number(floor - 10) +
         "\r\n";
    b += "CROWN     0.667\r\n";
    b += "TEMPLATE            2.5       2.5       10.0\r\n";
    b += "STABERM   35        15                  5         5\r\n";
    b += "CLPROFILE           0.0       DAM CENTERLINE PROFILE\r\n";
    // Starts at column 11, so the three pairs fill columns 11 to 70. The profile falls from floor
    // + 30 to the floor at 300 and climbs back to the same height at 600, which is also the top
    // elevation of the table above.
    b += Row({"0", Number(floor + 30), "150", Number(floor + 12), "300", Number(floor)}, 11);
    b += Row({"450", Number(floor + 12), "600", Number(floor + 30)}, 11);
    b += "ENDTABLE\r\n";
    b += "ASDATA    41 100                        3                             1\r\n";
    b += "ASCREST   ELEV      " + Number(floor + 5) + "\r\n";
    // The outlet dam designs its spillway for alternate bottom widths; a dam upstream of it has
    // the single width its screens hold.
    b += n == 0 ? "BTMWIDTH  VELOCITY  2         3         4         5         6\r\n"
                : "BTMWIDTH  FEET      2\r\n";
    b += "ASMATERIAL          12\r\n";
    b += "          1         8         0.4       -0        110       2.5\r\n";
    b += "          2         12        1.5       -0.50     118\r\n";
    b += "          12        9         0.3       30        100       0.7\r\n";
    b += "ENDTABLE\r\n";
    b += "ASCOORD    1        SILT      N         250                           Y\r\n";
    b += Row({"0", Number(floor + 5), "80", Number(floor + 8), "160", Number(floor + 4)}, 11);
    b += "ENDTABLE\r\n";
    b += "ASCOORD    2\r\n";
    b += Row({"0", Number(floor - 5), "160", Number(floor - 10)}, 11);
    b += "ENDTABLE\r\n";
    b +=
        "GO,DESIGN L         TYPE2     24                            " + Number(floor + 1) + "\r\n";
    return b;
}

// A subwatershed given by its rainfall, with a 24-hour raintable (its duration the design storm's,
// as the reading takes it) at half-hour steps.
std::string RaintableBlock(const std::string& id, int n) {
    // The figures vary with n to keep the subwatersheds apart: n = 12 gives 72 and an area field
    // of 1.1.
    std::string b = "*         Creek " + id + " above the county road\r\n";
    b += "WSDATA    1B " + id + "1    7" + std::to_string(n % 10) + "        " +
         LeftJustify(Number(0.5 + n * 0.05), 10) + "1.5\r\n";
    b += "PDIRECT   0.5       5.2       9.8       12.5      14.1      10.5\r\n";
    // The same name goes into the RAINTABLE record and the GO,DESIGN record below, which ties the
    // two together.
    const std::string table = "R" + id;
    b += "RAINTABLE " + LeftJustify(table, 10) + "24        DESIGN STORM " + id + "\r\n";
    std::vector<std::string> row;
    // Both ends are included, which makes 49 values: nine rows of five, then a row of four that
    // only the test for step 48 writes out.
    for (int step = 0; step <= 48; ++step) {
        const double t = step / 48.0;
        // A smooth curve from 0 to 1 that never falls, as a cumulative table needs: t = 0.5 gives
        // 0.5.
        row.push_back(Number(t * t * (3 - 2 * t)));
        if (row.size() == 5 || step == 48) {
            b += Row(row);
            row.clear();
        }
    }
    b += "ENDTABLE\r\n";
    b += "GO,DESIGN           " + LeftJustify(table, 10) + "24\r\n";
    return b;
}

std::string Hydrograph(const std::string& number, const std::string& title, double peak) {
    std::string b = "HYD       " + LeftJustify(number, 20) + title + "\r\n";
    b += Row({"0.5"});
    std::vector<std::string> row;
    // Sixty values fill twelve rows of five exactly. Another count that is not a multiple of five
    // would lose the values of the last, unfinished row.
    for (int step = 0; step < 60; ++step) {
        const double x = step / 12.0;
        // The curve starts at 0, reaches exactly `peak` at step 12, where x = 1, and then dies
        // away: with a peak of 100 the last value is 0.96.
        row.push_back(Number(peak * x * x * std::exp(2 - 2 * x) / 1.0));
        if (row.size() == 5) {
            b += Row(row);
            row.clear();
        }
    }
    return b + "ENDTABLE\r\n";
}

// A subwatershed given by entered hydrographs, one for each design storm.
std::string HydrographBlock(const std::string& id, int n) {
    std::string b = "*         Gauged inflow " + id + "\r\n";
    b += "WSDATA       " + id + "1              " + Number(1 + n * 0.1) + "\r\n";
    // The peaks rise with the number of the hydrograph: for n = 3 they are 103, 403 and 903.
    b += Hydrograph("1", "Principal Spillway", 100 + n);
    b += Hydrograph("3", "Stability Design", 400 + n);
    b += Hydrograph("5", "Freeboard", 900 + n);
    b += "GO,DESIGN           TYPE2     24\r\n";
    return b;
}

// A reach routed through its cross section.
std::string ReachBlock(const std::string& id, int n) {
    // Stays within 1 to 90. The thirty reaches of this network get 1 to 30, so each has a table of
    // its own, named again in its GO,REACH record.
    const std::string table = std::to_string(n % 90 + 1);
    std::string b = "*         Channel " + id + "\r\n";
    b += "XSECTN    " + table + "\r\n";
    // All three columns grow with r; the last row holds 1010.5, 1960 and 154.
    for (int r = 0; r < 8; ++r)
        b += Row({Number(1000 + r * 1.5), Number(r * r * 40.0), Number(r * 15.0 + r * r)});
    b += "ENDTABLE\r\n";
    b += "GO,REACH  1    A" + LeftJustify(id, 4) + LeftJustify(table, 10) +
         LeftJustify(Number(1200 + 100 * n), 10) + "                    0.0\r\n";
    return b;
}

// 0 gives A0 and 37 gives D7. The fifty subwatersheds use A0 to E9; past 259 the first character
// would no longer be a letter.
std::string TwoLetters(int n) {
    return std::string(1, static_cast<char>('A' + n / 10)) + static_cast<char>('0' + n % 10);
}

// Ten dams in a chain, each with its own catchment: subwatersheds straight above it and above
// a junction that a reach leads from, and the reach down from the dam above.
std::string FramedNetwork() {
    // Declared before the session, which is handed a pointer to it, and so destroyed after it.
    Said said;
    Services services;
    services.messages = &said;
    Session session(services);
    ElementTree& tree = session.network;
    tree.LoadWindowState();
    int subwatersheds = 0;
    int reaches = 0;
    auto fill = [&](int slot, const std::string& id, const std::string& text) {
        session.elements.ElementID[static_cast<std::size_t>(slot)] = id;
        session.elements.ElementText[static_cast<std::size_t>(slot)] = text;
    };
    // The slot starts at 0 and is still 0 if the tree refused the element, which ends the program
    // here instead of writing into a slot that is not there.
    auto add = [&](int at, int kind) {
        tree.Select(at);
        tree.AddUpstream = true;
        int slot = 0;
        tree.AddElement(kind, &slot);
        if (slot == 0) Fail("the tree took no element above slot " + std::to_string(at));
        return slot;
    };
    // One counter serves both kinds of block, so no identifier is used twice.
    auto subwatershed = [&](int at, bool byHydrograph) {
        const int n = subwatersheds++;
        const std::string id = TwoLetters(n);
        fill(add(at, kSubwatershed), id,
             byHydrograph ? HydrographBlock(id, n) : RaintableBlock(id, n));
    };
    auto reach = [&](int at) {
        const int n = reaches++;
        // R10 to R39: three characters, so they cannot clash with the two-character names of the
        // subwatersheds.
        const std::string id = "R" + std::to_string(n + 10);
        const int slot = add(at, kReach);
        fill(slot, id, ReachBlock(id, n));
        return slot;
    };
    int dam = tree.RootIndex;
    // Every pass adds up to ten elements: a dam, a junction, three reaches and five subwatersheds,
    // two of them with hydrographs and three with raintables. The record counts that Build expects
    // follow from this.
    for (int n = 0; n < 10; ++n) {
        fill(dam, "DAM" + std::to_string(n), StructureBlock(n));
        // The top dam has no dam above it. The hydrograph subwatershed it skips here goes above
        // its upper reach instead, which keeps its share at ten.
        const bool last = n == 9;
        if (!last) subwatershed(dam, true);
        subwatershed(dam, false);
        const int junction = add(reach(dam), kBifurcationPoint);
        fill(junction, "J" + std::to_string(n),
             "*         Junction above dam " + std::to_string(n) + "\r\n");
        subwatershed(junction, true);
        subwatershed(junction, false);
        subwatershed(reach(junction), false);
        const int down = reach(dam);
        if (last) {
            subwatershed(down, true);
        } else {
            // The next pass fills this slot as its dam, so the chain grows upstream from the root.
            dam = add(down, kStructure);
        }
    }
    if (tree.NumImages != 100) Fail(std::to_string(tree.NumImages) + " elements instead of 100");
    std::string bytes = ControlFileBytes(session);
    const std::string header = "KORVA     01/01/2005" + LeftJustify("CHAIN", 10) +
                               LeftJustify("TEN DAMS IN A CHAIN", 30) + LeftJustify("75", 10) +
                               "B3";
    // Replaces the first line up to its line end, which stays. The fields before the run type take
    // 20 + 10 + 30 + 10 columns, so B3 lands at offset 70, where Build looks for it.
    bytes.replace(0, bytes.find("\r\n"), header);
    return bytes;
}

// Opens the bytes as the Open command does, puts every element through its reader and writer
// and saves: the file the writers write.
std::string OpenRewriteSave(const std::string& bytes) {
    Said said;
    Services services;
    services.messages = &said;
    Session session(services);
    // A failure here quotes the last box shown, if there was one; the check after it rejects a box
    // even when the opening succeeded.
    if (!ReadControlFileText(session, bytes) ||
        !GenerateTopoGraph(session, session.project.ControlFileText, false))
        Fail("it does not open" + (said.said.empty() ? std::string() : ": " + said.said.back()));
    if (!said.said.empty()) Fail("opening it says " + said.said.front());
    for (int slot = 1; slot <= kMaxElements; ++slot)
        StoreElementUnchanged(session, slot);
    // A record the screens do not hold would be asked about, and kept: the file would not be
    // one the writers write.
    if (!said.said.empty()) Fail("storing it asks " + said.said.front());
    return ControlFileBytes(session);
}

std::string Build() {
    // The composed text need not be laid out as the writers would do it, so two rounds settle it
    // before the comparison below asks for identical bytes.
    const std::string written = OpenRewriteSave(OpenRewriteSave(FramedNetwork()));
    // The writers must give it back whole, and as it was.
    if (OpenRewriteSave(written) != written) Fail("it changes on every save");
    std::map<std::string, int> count;
    LineCursor lines(written);
    while (!lines.AtEnd())
        ++count[Keyword(lines.Pop())];
    // Ten dams have two ASCOORD tables each; thirty subwatersheds have a raintable and the other
    // twenty three hydrographs each, which makes 60 HYD records.
    const std::map<std::string, int> want = {
        {"STRUCTURE", 10}, {"CLPROFILE", 10}, {"ASMATERIAL", 10}, {"ASCOORD", 20},
        {"RAINTABLE", 30}, {"HYD", 60},       {"XSECTN", 30},     {"GO,REACH", 30}};
    // A keyword that vanished altogether counts as 0 and fails too.
    for (const auto& [keyword, n] : want)
        if (count[keyword] != n)
            Fail(std::to_string(count[keyword]) + " " + keyword + " records instead of " +
                 std::to_string(n));
    if (written.substr(70, 2) != "B3") Fail("the run type became " + written.substr(70, 2));
    return written;
}

}  // namespace

const std::string& HundredElementFile() {
    static const std::string bytes = Build();
    return bytes;
}

const std::filesystem::path& BenchFolder() {
    // Ties the folder to the lifetime of the static below: made on the first call, removed when
    // the program exits, also when Fail ends it through std::exit. The process number in the name
    // keeps two runs at the same time apart.
    struct Folder {
        Folder() {
            path = std::filesystem::temp_directory_path() /
                   ("korva-bench-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            // A destructor must not throw, so a failed removal is ignored.
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

const std::string& HundredElementPath() {
    static const std::string path = WriteBenchFile("hundred.KCF", HundredElementFile());
    return path;
}

// Returns false when the file cannot be opened or one read does not deliver all of it. An empty
// file succeeds with no lines.
bool ReadAndSplitLinesOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // Left uninitialized: clearing the buffer first would add a pass over memory to the time of
    // the baseline.
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    const ssize_t got = ::read(fd, bytes.get(), size);
    ::close(fd);
    if (got < 0 || static_cast<std::size_t>(got) != size) return false;
    std::vector<std::string_view> lines;
    const char* at = bytes.get();
    const char* const end = at + size;
    while (at < end) {
        const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char* const stop = lf ? lf : end;
        // Only a carriage return right before a line feed is dropped. The test stop > at keeps an
        // empty line from looking at the byte before it.
        const bool cr = lf && stop > at && stop[-1] == '\r';
        // "ab\r\ncd" gives ab and cd: the last line needs no line end. The views point into the
        // buffer and hold only while it lives.
        lines.emplace_back(at, static_cast<std::size_t>(stop - at) - (cr ? 1 : 0));
        at = lf ? lf + 1 : end;
    }
    // Makes the lines count as used, so that the compiler cannot remove the splitting.
    benchmark::DoNotOptimize(lines.data());
    benchmark::ClobberMemory();
    return true;
}

namespace {

// The baseline of the figures: the least that any use of the file must do, read its bytes and
// find its lines, once an iteration.
void ReadAndSplitLines(benchmark::State& state) {
    // Fetched before the loop, since the first call builds the whole network and writes the file.
    const std::string& path = HundredElementPath();
    for (auto _ : state) {
        if (!ReadAndSplitLinesOf(path)) {
            state.SkipWithError("the file cannot be read in one read");
            break;
        }
    }
}
BENCHMARK(ReadAndSplitLines);

}  // namespace

// Replaces a file of the same name. Binary mode keeps the bytes as given, and the returned path is
// good until the folder goes at exit.
std::string WriteBenchFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = BenchFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + path.string());
    return path.string();
}

}  // namespace korva::bench
