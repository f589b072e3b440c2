#include "graphs/CurveSetFiles.h"

#include "text/RecordText.h"

namespace korva::graphs {

namespace {

enum class Elevation { LastTen, Columns15To24 };

// Reads one block whose count line is `countLine`; the points read stay in the curve when the
// file ends inside the block. False on any error.
bool ReadBlock(LineReader& in, const std::string& countLine, Elevation field, bool named, GraphCurve& curve,
               double& largest) {
    const std::optional<int> count = TolerantCount(Columns(countLine, 1, 4));
    if (!count) return false;
    if (named) curve.name = Field(countLine, 5, 15);
    for (int i = 0; i < *count; ++i) {
        if (curve.points.size() == kStoredPoints) return false;
        const std::string* line = in.Next();
        if (!line) return false;
        const std::string y = field == Elevation::LastTen
                                  ? line->substr(line->size() > 10 ? line->size() - 10 : 0)
                                  : Columns(*line, 15, 24);
        const auto px = Single(TolerantAt(*line, 1, 10));
        const auto py = Single(TolerantNumber(y));
        if (!px || !py) return false;
        curve.points.push_back({*px, *py});
        if (*py > largest) largest = *py;
    }
    return true;
}

// Reads `count` header lines into the header; false when the file ends before.
bool ReadHeader(LineReader& in, HeaderTexts& header, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string* line = in.Next();
        if (!line) return false;
        header[i] = *line;
    }
    return true;
}

// Reads blocks up to the end of the file. The loop line at `countAt` (counted from 0, the lines
// inside blocks not counted; -1 for none) holds the number of blocks, which is not needed: the
// blocks read are the curves, at most `room` of them: a further block ends the reading. True
// when the whole file was read.
bool ReadBlocks(LineReader& in, Elevation field, bool named, int countAt, std::size_t room,
                std::vector<GraphCurve>& curves, double& largest) {
    for (int loopLine = 0; !in.AtEnd(); ++loopLine) {
        const std::string* line = in.Next();
        if (loopLine == countAt) {
            if (!TolerantCount(Columns(*line, 1, 4))) return false;
            continue;
        }
        if (curves.size() == room) return false;
        curves.emplace_back();
        if (!ReadBlock(in, *line, field, named, curves.back(), largest)) return false;
    }
    return true;
}

// A file of three header lines and curve blocks whose elevations are the point lines' last ten
// characters; header line 4 becomes the largest elevation once the whole file was read.
CurveSet ReadCurveSet(const FileLines& file, bool named, int countAt) {
    CurveSet out;
    if (!file) return out;
    LineReader in(*file);
    if (!ReadHeader(in, out.header, 3)) return out;
    out.headed = true;
    double largest = 0;
    if (ReadBlocks(in, Elevation::LastTen, named, countAt, kStoredCurves, out.curves, largest))
        out.header[3] = SingleText(largest);
    return out;
}

}  // namespace

MaterialCurves ReadGeologyCurves(const FileLines& materials) { return ReadCurveSet(materials, true, 0); }

SpillwayCurves ReadSpillwayCurves(const FileLines& materials, const FileLines& profile) {
    SpillwayCurves out;
    if (!materials) return out;
    LineReader in(*materials);
    if (!ReadHeader(in, out.materials.header, 4)) return out;
    out.materials.headed = true;
    if (!TolerantCount(Columns(out.materials.header[3], 1, 4))) return out;
    double largest = 0;
    if (!ReadBlocks(in, Elevation::Columns15To24, true, -1, kStoredCurves, out.materials.curves, largest))
        return out;
    out.materials.header[3] = SingleText(largest);

    if (!profile) return out;
    LineReader dg5(*profile);
    HeaderTexts lines;
    if (!ReadHeader(dg5, lines, 3)) return out;
    if (lines[2].size() > 5) out.topsoilStart = Field(lines[2], 6, 15);
    if (lines[2].size() > 32) out.topsoilEnd = Field(lines[2], 33, 42);
    if (!dg5.Next()) return out;
    std::vector<GraphCurve> curves;
    double ignored = 0;
    // The profile file's curves follow the materials in the store.
    ReadBlocks(dg5, Elevation::Columns15To24, false, -1, kStoredCurves - out.materials.curves.size(), curves, ignored);
    if (curves.size() >= 1) out.surface = curves[0];
    if (curves.size() >= 2) out.profile = curves[1];
    return out;
}

ErosionCurves ReadErosionCurves(const FileLines& erosion) { return ReadCurveSet(erosion, false, 2); }

}  // namespace korva::graphs
