#include "graphs/HydrographFiles.h"

#include "graphs/RatingWalk.h"
#include "text/RecordText.h"

namespace korva::graphs {

namespace {

// A value of a row held in single precision.
std::optional<double> SingleAt(const std::string& line, int from, int to) {
    return Single(TolerantAt(line, from, to));
}

// The codes a hydrograph page reads: its inflow codes, its outflow code, and whether its
// outflow block carries the auxiliary-spillway discharge (and is split by the rating).
struct PageCodes {
    std::vector<int> inflow;
    int outflow = 0;
    bool withAuxiliary = false;
    bool namesFirst = false;
};

std::optional<PageCodes> CodesOf(int graph) {
    switch (graph) {
        case 1: return PageCodes{{1}, 2, false, false};
        case 4: return PageCodes{{3}, 4, true, true};
        case 5: return PageCodes{{5}, 6, true, true};
        case 6: return PageCodes{{7, 9}, 8, true, false};
        default: return std::nullopt;
    }
}

// Reads one block after its block record: the count line, then as many rows. The time is
// columns 3-13; the values are fields 3 (columns 14-24) and 4 (columns 25-35). A block cut
// short keeps the rows read; false then, and for a value that is not a number of its range.
bool ReadBlock(LineReader& in, GraphCurve& discharge, GraphCurve* auxiliary) {
    const std::string* line = in.Next();
    if (!line) return false;
    const std::optional<int> count = TolerantCount(Columns(*line, 3, 7));
    discharge.points.clear();
    if (auxiliary) auxiliary->points.clear();
    if (!count) return false;
    for (int i = 0; i < *count; ++i) {
        // Rows past the store's last point end the reading.
        if (discharge.points.size() == kStoredPoints) return false;
        line = in.Next();
        if (!line) return false;
        const auto time = SingleAt(*line, 3, 13);
        const auto q = SingleAt(*line, 14, 24);
        if (!time || !q) return false;
        discharge.points.push_back({*time, *q});
        if (auxiliary) {
            const auto aux = SingleAt(*line, 25, 35);
            if (!aux) return false;
            auxiliary->points.push_back({*time, *aux});
        }
    }
    return true;
}

// Passes over a block the page does not read: its count line and as many rows.
void SkipBlock(LineReader& in) {
    const std::string* line = in.Next();
    if (!line) return;
    const int count = TolerantCount(Columns(*line, 3, 7)).value_or(0);
    for (int i = 0; i < count && in.Next(); ++i) {
    }
}

}  // namespace

bool IsTableRecord(const std::string& line, char number) {
    return line.size() >= 5 && line[0] == '3' && line[4] == number;
}

std::optional<HydrographPage> ReadHydrographPage(int graph, const FileLines& hydrographs, const FileLines& ratings) {
    const std::optional<PageCodes> codes = CodesOf(graph);
    if (!codes || !hydrographs) return std::nullopt;
    LineReader in(*hydrographs);
    HydrographPage page;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string* line = in.Next();
        if (!line) return std::nullopt;
        page.header[i] = *line;
    }

    std::vector<GraphCurve> curves(4);
    if (codes->namesFirst) {
        curves[0].name = "Inflow";
        curves[1].name = "Outflow";
        curves[2].name = "Aux. Spil.";
    }
    int curveCount = 0;
    int blocks = 0;
    while (blocks < 2) {
        const std::string* line = in.Next();
        if (!line) return std::nullopt;
        const auto word1 = GetWord(*line, 1);
        if (!word1) return std::nullopt;
        const auto kind = StrictNumber(*word1);
        if (!kind) return std::nullopt;
        if (*kind != 3) continue;
        const auto code = StrictNumber(*GetWord(*line, 2));
        if (!code) return std::nullopt;
        bool read = false;
        bool inflow = false;
        for (int c : codes->inflow) inflow = inflow || *code == c;
        if (inflow) {
            page.header[2] = *line;
            curves[0].name = "Inflow";
            curveCount += 1;
            read = ReadBlock(in, curves[0], nullptr);
        } else if (*code == codes->outflow) {
            page.header[2] = *line;
            curves[1].name = "Outflow";
            if (codes->withAuxiliary) {
                curves[2].name = "Aux. Spil.";
                curveCount += 2;
                read = ReadBlock(in, curves[1], &curves[2]);
            } else {
                curveCount += 1;
                read = ReadBlock(in, curves[1], nullptr);
            }
        } else {
            SkipBlock(in);
            continue;
        }
        ++blocks;
        // A block cut short ends the reading; the page is drawn only when it was the second.
        if (!read) {
            if (blocks < 2) return std::nullopt;
            break;
        }
    }

    if (codes->withAuxiliary) {
        if (auto split = SplitSpillwayFlows(ratings, curves[1])) {
            curves[2] = split->auxiliary;
            curves[3] = split->principal;
            curveCount = 4;
            page.header = split->header;
        }
    }
    curves.resize(static_cast<std::size_t>(std::min(curveCount, 4)));
    page.curves = std::move(curves);
    return page;
}

std::optional<SpillwaySplit> SplitSpillwayFlows(const FileLines& ratings, const GraphCurve& outflow) {
    if (!ratings) return std::nullopt;
    LineReader in(*ratings);
    SpillwaySplit split;
    // The first three lines name the run; the full rating's table record follows somewhere.
    for (int read = 0;; ++read) {
        const std::string* line = in.Next();
        if (!line) return std::nullopt;
        if (read < 3) split.header[static_cast<std::size_t>(read)] = *line;
        const auto word1 = GetWord(*line, 1);
        if (!word1) return std::nullopt;
        if (TolerantNumber(*word1) == 3 && TolerantNumber(*GetWord(*line, 2)) == 2) {
            split.header[3] = *line;
            break;
        }
    }
    // The principal-spillway flow by the total discharge of the rows around each outflow.
    RatingWalk walk(in, 25, 35);
    if (!walk.Start()) return std::nullopt;
    split.auxiliary.name = "Aux. Spil.";
    split.principal.name = "Prin. Spil.";
    for (const Point& point : outflow.points) {
        if (!walk.Place(point.y)) return std::nullopt;
        const auto ps = walk.ValueAt(point.y);
        const auto rest = ps ? Single(point.y - *ps) : std::nullopt;
        if (!rest) return std::nullopt;
        split.principal.points.push_back({point.x, *ps});
        split.auxiliary.points.push_back({point.x, *rest});
    }
    return split;
}

RatingCurve ReadRatingCurve(const FileLines& ratings, int ratingNo) {
    RatingCurve out;
    if (!ratings) return out;
    // Reads the two header lines and the table record of `number`; false at the end.
    auto findTable = [&](LineReader& in, int number) {
        const std::string* first = in.Next();
        if (!first) return false;
        out.header[0] = *first;
        const std::string* second = in.Next();
        if (!second) return false;
        out.header[1] = *second;
        while (const std::string* line = in.Next()) {
            if (TolerantAt(*line, 1, 1) == 3 && TolerantAt(*line, 5, 5) == number) {
                out.header[2] = *line;
                return true;
            }
        }
        return false;
    };
    LineReader full(*ratings);
    LineReader principalOnly(*ratings);
    LineReader* in = &full;
    if (!findTable(full, 2)) {
        if (ratingNo != 1 || !findTable(principalOnly, 1)) return out;
        in = &principalOnly;
    }
    std::vector<Point> points;
    while (const std::string* line = in->Next()) {
        if (TolerantAt(*line, 1, 1) != 4) break;
        // A table longer than the store leaves the curve empty.
        if (points.size() == kStoredPoints) return out;
        double x = 0;
        switch (ratingNo) {
            case 1: x = TolerantAt(*line, 24, 34); break;
            case 2: x = TolerantAt(*line, 13, 23) - TolerantAt(*line, 24, 34); break;
            case 3: x = TolerantAt(*line, 13, 23); break;
            case 4: x = TolerantAt(*line, 47, 57); break;
            case 5: x = TolerantAt(*line, 36, 46); break;
            default: return out;
        }
        const auto sx = Single(x);
        const auto sy = SingleAt(*line, 2, 12);
        if (!sx || !sy) return out;
        points.push_back({*sx, *sy});
    }
    out.curve.points = std::move(points);
    return out;
}

RatingTables ScanRatingTables(const FileLines& ratings) {
    if (!ratings) return RatingTables::None;
    RatingTables found = RatingTables::None;
    LineReader in(*ratings);
    while (const std::string* next = in.Next()) {
        const std::string& line = *next;
        if (IsTableRecord(line, '2')) return RatingTables::Full;
        if (IsTableRecord(line, '1')) found = RatingTables::Principal;
    }
    return found;
}

}  // namespace korva::graphs
