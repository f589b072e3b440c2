// The run's embankment file ("dem"), drawn only when line 1 carries the tag "KORVEMBK" in
// columns 10-17.
//
// Line 1 holds the watershed (columns 2-8), line 2 the structure (word 2), line 3 the
// principal-spillway crest (word 3) and the auxiliary-spillway crest (word 5), line 4 the top
// of dam (columns 3-11, word 2) and the base of the section (columns 12-20). Record 5 is the
// template: crest width (3-8), side slopes (9-13, 14-18), wave-berm elevation (19-27) and width
// (28-33), upstream stability-berm width (34-39, or 46-51 when that is positive), downstream
// width (58-63). Record 6 counts the upstream and downstream berm lines (3-5, 6-8) and gives
// the single berms' elevations (9-19, 20-28); the berm lines follow it, highest berm first
// (elevation in columns 3-21). Then the centre-line profile's point lines: "7", X in columns
// 4-13, Y in 14-22, at most 23 characters.
#pragma once

#include <optional>

#include "graphs/GraphCurves.h"
#include "graphs/ResultText.h"

namespace korva::graphs {

bool HasEmbankmentTag(const FileLines& embankment);

// The centre-line profile's points; empty when the file has no point line before its end or
// a line before the first one does not begin with a digit.
std::vector<Point> ReadEmbankmentPoints(const FileLines& embankment);

// What the profile page draws: the profile, the top of dam of line 4, the wave berm of record
// 5 and the berm levels: the single berms above 0, then every berm line's elevation. Nothing
// when the file lacks its tag, ends before its first point line, or a line before it is not
// a record whose first word is a number.
struct EmbankmentProfile {
    HeaderTexts header;  // lines 1-4
    std::vector<Point> points;
    std::optional<double> waveBerm;
    std::vector<double> levels;
};
std::optional<EmbankmentProfile> ReadEmbankmentProfile(const FileLines& embankment);

// The cross section computed from the template and the berms: the outline from the upstream
// toe over the wave berm, the upstream berms, the crest and the downstream berms to the
// downstream toe, and the plain template (toe, crest, crest, toe). Nothing when the file lacks
// its tag or a value the section needs is not a number.
struct EmbankmentSection {
    HeaderTexts header;  // lines 1-4
    std::vector<Point> outline;
    std::vector<Point> plain;
};
std::optional<EmbankmentSection> ComputeEmbankmentSection(const FileLines& embankment);

}  // namespace korva::graphs
