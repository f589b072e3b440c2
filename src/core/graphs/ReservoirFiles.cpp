#include "graphs/ReservoirFiles.h"

#include "graphs/HydrographFiles.h"
#include "graphs/RatingWalk.h"

namespace korva::graphs {

namespace {

int OutflowCode(int graph) {
    switch (graph) {
        case 15: return 2;
        case 16: return 4;
        case 17: return 6;
        case 18: return 8;
        default: return 0;
    }
}

}  // namespace

ReservoirCurve ReadReservoirRating(int graph, const FileLines& ratings) {
    RatingCurve rating = ReadRatingCurve(ratings, graph == 13 ? 4 : 5);
    ReservoirCurve out;
    out.curve = std::move(rating.curve);
    out.header = rating.header;
    if (ratings) {
        LineReader in(*ratings);
        while (const std::string* line = in.Next()) {
            if (IsTableRecord(*line, '2')) {
                out.header[3] = *line;
                break;
            }
        }
    }
    return out;
}

int WaterSurfaceTable(int graph, const FileLines& ratings) {
    if (!ratings) return 0;
    int table = 0;
    LineReader in(*ratings);
    while (const std::string* next = in.Next()) {
        const std::string& line = *next;
        if (graph == 15 && IsTableRecord(line, '1')) return 1;
        if (IsTableRecord(line, '2')) {
            table = 2;
            if (graph != 15) return table;
        }
    }
    return table;
}

std::optional<ReservoirCurve> ReadWaterSurface(int graph, const FileLines& hydrographs, const FileLines& ratings) {
    const int code = OutflowCode(graph);
    const int table = WaterSurfaceTable(graph, ratings);
    if (code == 0 || table == 0 || !hydrographs) return std::nullopt;
    ReservoirCurve out;

    // The hydrograph's block record, then its first row (a row at time 0 is passed over).
    LineReader hyd(*hydrographs);
    const std::string* line = nullptr;
    do {
        line = hyd.Next();
        if (!line) return std::nullopt;
    } while (!(TolerantAt(*line, 1, 1) == 3 && TolerantAt(*line, 3, 6) == code));
    if (!hyd.Next() || !(line = hyd.Next())) return std::nullopt;
    if (TolerantAt(*line, 3, 13) == 0 && !(line = hyd.Next())) return std::nullopt;

    // The table record; the lines before it name the run.
    LineReader rating(*ratings);
    const std::size_t named = graph == 15 ? 2 : 3;
    for (std::size_t read = 0;; ++read) {
        const std::string* r = rating.Next();
        if (!r) return std::nullopt;
        if (read < named) out.header[read] = *r;
        const auto word2 = GetWord(*r, 2);
        if (!word2) return std::nullopt;
        if (TolerantAt(*r, 1, 1) == 3 && TolerantNumber(*word2) == table) {
            out.header[graph == 15 ? 2 : 3] = *r;
            break;
        }
    }
    // The elevation by the total discharge of the rows around each outflow; a discharge on a
    // stretch where the rating's discharge falls is left out.
    RatingWalk walk(rating, 3, 13);
    if (!walk.Start()) return std::nullopt;
    while (TolerantAt(*line, 1, 1) == 5) {
        const auto t = Single(TolerantAt(*line, 3, 13));
        const auto q = Single(TolerantAt(*line, 14, 24));
        if (!t || !q || !walk.Place(*q)) return std::nullopt;
        bool falling = false;
        for (const auto& [lower, higher] : walk.Falling()) falling = falling || (lower <= *q && *q <= higher);
        if (!falling) {
            // Rows past the store's last point end the curve, which is then too long to draw.
            if (out.curve.points.size() == kStoredPoints) break;
            const auto e = walk.ValueAt(*q);
            if (!e) return std::nullopt;
            out.curve.points.push_back({*t, *e});
        }
        if (!(line = hyd.Next())) break;
    }
    return out;
}

}  // namespace korva::graphs
