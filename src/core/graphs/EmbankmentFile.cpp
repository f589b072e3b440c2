#include "graphs/EmbankmentFile.h"

#include <algorithm>
#include <cmath>

#include "text/RecordText.h"

namespace korva::graphs {

namespace {

bool StartsWithDigit(const std::string& line) { return !line.empty() && line[0] >= '0' && line[0] <= '9'; }

}  // namespace

namespace {

// The first `count` lines of a file, or fewer when it ends before.
std::vector<std::string> FirstLines(const FileLines& file, std::size_t count) {
    std::vector<std::string> lines;
    if (!file) return lines;
    LineReader in(*file);
    while (lines.size() < count)
        if (const std::string* line = in.Next()) lines.push_back(*line);
        else break;
    return lines;
}

}  // namespace

bool HasEmbankmentTag(const FileLines& embankment) {
    const std::vector<std::string> first = FirstLines(embankment, 1);
    return !first.empty() && Columns(first.front(), 10, 17) == "KORVEMBK";
}

std::vector<Point> ReadEmbankmentPoints(const FileLines& embankment) {
    if (!embankment) return {};
    LineReader in(*embankment);
    in.Next();
    const std::string* line = nullptr;
    for (;;) {
        line = in.Next();
        if (!line || !StartsWithDigit(*line)) return {};
        if ((*line)[0] == '7') break;
    }
    // The point lines run while the lines begin as the first one does and are no longer than
    // 23 characters.
    std::vector<Point> points;
    // These three characters are the key for the whole run, so a blank line ends it. The length
    // limit is not applied to this first point line.
    const std::string start = line->substr(0, 3);
    for (;;) {
        // Points past the store's last end the reading; the profile is then too long to draw.
        if (points.size() == kStoredPoints) break;
        const auto x = Single(TolerantAt(*line, 3, 13));
        const auto y = Single(TolerantAt(*line, 14, 22));
        // A coordinate that does not convert discards the points already read, whereas a line of
        // another kind just ends the list.
        if (!x || !y) return {};
        points.push_back({*x, *y});
        line = in.Next();
        if (!line || line->size() > 23 || line->substr(0, std::min<std::size_t>(3, line->size())) != start) break;
    }
    return points;
}

std::optional<EmbankmentProfile> ReadEmbankmentProfile(const FileLines& embankment) {
    if (!HasEmbankmentTag(embankment)) return std::nullopt;
    EmbankmentProfile out;
    LineReader in(*embankment);
    // The tag test has already found a first line, so this pointer is not null.
    out.header[0] = *in.Next();
    for (std::size_t read = 0;; ++read) {
        const std::string* line = in.Next();
        if (!line) return std::nullopt;
        if (read < 3) out.header[read + 1] = *line;
        const auto word1 = GetWord(*line, 1);
        if (!word1) return std::nullopt;
        if (TolerantNumber(*word1) == 5) {
            const auto wave = StrictNumber(*GetWord(*line, 5));
            if (!wave) return std::nullopt;
            out.waveBerm = Single(*wave);
        }
        const auto code = StrictNumber(*word1);
        if (!code) return std::nullopt;
        if (*code == 6) {
            // The single berms, then the berm lines that follow the record.
            for (int word : {4, 5}) {
                const auto level = StrictNumber(*GetWord(*line, word));
                if (!level || !Single(*level)) return std::nullopt;
                if (*level > 0) out.levels.push_back(*Single(*level));
            }
            const int lines = static_cast<int>(std::nearbyint(TolerantNumber(*GetWord(*line, 2)))) +
                              static_cast<int>(std::nearbyint(TolerantNumber(*GetWord(*line, 3))));
            // Berm lines are consumed here so that the outer loop does not take them for records.
            for (int i = 0; i < lines; ++i) {
                const std::string* berm = in.Next();
                if (!berm) return std::nullopt;
                const auto level = Single(TolerantAt(*berm, 3, 21));
                if (!level) return std::nullopt;
                out.levels.push_back(*level);
            }
        }
        if ((*line)[0] == '7') break;
    }
    // The loop has already consumed the first point line, so the points are read from a fresh
    // cursor.
    out.points = ReadEmbankmentPoints(embankment);
    return out;
}

std::optional<EmbankmentSection> ComputeEmbankmentSection(const FileLines& embankment) {
    if (!HasEmbankmentTag(embankment)) return std::nullopt;
    // Four lines, the template records and at most ten berm lines on either side.
    const std::vector<std::string> lines = FirstLines(embankment, 6 + 20);
    if (lines.size() < 6) return std::nullopt;
    EmbankmentSection out;
    for (std::size_t i = 0; i < 4; ++i) out.header[i] = lines[i];
    const std::string& line4 = lines[3];
    const std::string& record5 = lines[4];
    const std::string& record6 = lines[5];

    const auto td = StrictAt(line4, 3, 11);
    const auto le = StrictAt(line4, 12, 20);
    const auto tw = StrictAt(record5, 3, 8);
    const auto su = StrictAt(record5, 9, 13);
    const auto sd = StrictAt(record5, 14, 18);
    // Columns 46-51 win only when positive; the chosen field must then also pass the strict read.
    const auto u = TolerantAt(record5, 46, 51) > 0 ? StrictAt(record5, 46, 51) : StrictAt(record5, 34, 39);
    const auto r = StrictAt(record5, 58, 63);
    const auto nu = StrictAt(record6, 3, 5);
    const auto nd = StrictAt(record6, 6, 8);
    if (!td || !le || !tw || !su || !sd || !u || !r || !nu || !nd) return std::nullopt;
    const int upCount = static_cast<int>(std::nearbyint(*nu));
    const int downCount = static_cast<int>(std::nearbyint(*nd));
    if (upCount > 10 || downCount > 10) return std::nullopt;
    // These four are read tolerantly because they matter only if their berm is drawn; the strict
    // check follows at that point.
    const double we = TolerantAt(record5, 19, 27);
    const double wb = TolerantAt(record5, 28, 33);
    const double e1 = TolerantAt(record6, 9, 19);
    const double e2 = TolerantAt(record6, 20, 28);
    // The berm lines: upstream ones (read tolerantly, a number wherever one is drawn), then
    // downstream ones.
    std::vector<std::string> upLines;
    std::vector<double> down;
    // Berm lines start at index 6: with two upstream and one downstream, they are 6 and 7, then 8.
    std::size_t next = 6;
    for (int i = 0; i < upCount; ++i, ++next) {
        if (next >= lines.size()) return std::nullopt;
        upLines.push_back(lines[next]);
    }
    for (int i = 0; i < downCount; ++i, ++next) {
        if (next >= lines.size()) return std::nullopt;
        const auto b = StrictAt(lines[next], 3, 21);
        if (!b) return std::nullopt;
        down.push_back(*b);
    }

    const double top = *td, base = *le, half = *tw / 2.0;
    const double downWidth = *r > 0 ? *r : 0.0;
    std::vector<Point> outline;
    bool failed = false;
    // Records a failed conversion instead of returning, so the outline must not be used before
    // `failed` is tested.
    auto add = [&](double x, double y) {
        const auto sx = Single(x);
        const auto sy = Single(y);
        if (!sx || !sy) failed = true;
        else outline.push_back({*sx, *sy});
    };
    // The centre line is x = 0. With top 120, base 100, half width 10 and slope 3, the toe is at
    // -10 - 20 * 3 = -70.
    const double upToe = -half - (top - base) * *su;
    const double downToe = half + (top - base) * *sd;
    double x = upToe;
    double y = base;
    double lowest = base;
    const bool wave = wb > 0 && base < we && top > we;
    if (wave) {
        if (!StrictAt(record5, 19, 27) || !StrictAt(record5, 28, 33)) return std::nullopt;
        // The toe moves out by the berm width so that the climb still meets the crest edge.
        // Continuing the example with a berm 10 wide at 110: start -80, then -50 at 110, then -37
        // at 111, and the last 9 of height take 27 to reach -10.
        x -= wb;
        lowest = we;
    }
    int m = 0;
    // Without berm lines, the single berm counts only strictly between the crest and the base, or
    // the wave berm when there is one.
    if (*u > 0) m = upCount > 0 ? upCount : (lowest < e1 && e1 < top ? 1 : 0);
    x -= *u * m;
    add(x, base);
    if (wave) {
        x += (we - y) * *su;
        add(x, we);
        y = we;
        y = std::min(we + 1.0, top);
        x += *su + wb;
        add(x, y);
    }
    // Adds the two ends of a level bench and leaves x and y at its inner end, so calls must go
    // from low to high.
    auto upBerm = [&](double level) {
        x += (level - y) * *su;
        add(x, level);
        x += *u;
        add(x, level);
        y = level;
    };
    if (m > 0) {
        if (upCount > 0) {
            // The lines list the highest berm first, so the climb takes them backwards; the
            // descent below uses file order.
            for (int i = upCount - 1; i >= 0; --i) {
                if (!(top > TolerantAt(upLines[static_cast<std::size_t>(i)], 3, 21))) continue;
                const auto a = StrictAt(upLines[static_cast<std::size_t>(i)], 3, 21);
                if (!a) return std::nullopt;
                upBerm(*a);
            }
        } else {
            if (!StrictAt(record6, 9, 19)) return std::nullopt;
            upBerm(e1);
        }
    }
    add(-half, top);
    add(half, top);
    // The descent restarts from the crest edge, whatever x the upstream side reached.
    x = half;
    y = top;
    auto downBerm = [&](double level) {
        x += (y - level) * *sd;
        add(x, level);
        x += downWidth;
        add(x, level);
        y = level;
    };
    if (downWidth > 0) {
        if (downCount > 0) {
            // A berm level with the crest is accepted here, while the upstream side needs it
            // strictly lower.
            for (double b : down)
                if (top >= b) downBerm(b);
        } else if (base < e2 && top >= e2) {
            if (!StrictAt(record6, 20, 28)) return std::nullopt;
            downBerm(e2);
        }
    }
    add(x + (y - base) * *sd, base);
    if (failed) return std::nullopt;
    out.outline = std::move(outline);
    // The plain template uses the toes computed before any berm width was added.
    for (const Point& p : {Point{upToe, base}, Point{-half, top}, Point{half, top}, Point{downToe, base}}) {
        const auto sx = Single(p.x);
        const auto sy = Single(p.y);
        if (!sx || !sy) return std::nullopt;
        out.plain.push_back({*sx, *sy});
    }
    return out;
}

}  // namespace korva::graphs
