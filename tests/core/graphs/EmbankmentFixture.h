// Embankment files in the layout the graphs read, from their values.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace korva::test {

struct EmbankmentTemplate {
    double top = 110, base = 100, crestWidth = 14, upSlope = 3, downSlope = 2.5;
    double waveBerm = 104, waveBermWidth = 10, upWidth = 8, downWidth = 6;
    double singleUp = 0, singleDown = 0;
    std::vector<double> up = {107};  // upstream berm lines, highest first
    std::vector<double> down = {104};
    // The centre-line profile.
    std::vector<std::pair<double, double>> points = {{0, 110}, {50, 100}, {100, 120}};
};

// The worked example of a section with a wave berm and one berm line on each face.
inline EmbankmentTemplate WorkedTemplate() { return {}; }

inline std::string EmbankmentText(const EmbankmentTemplate& t) {
    char b[200];
    std::string text = " CREEK   KORVEMBK  EMBANKMENT\n2 S1 plan\n3 CREST 105.00 AS 107.00\n";
    std::snprintf(b, sizeof b, "4 %9.2f%9.2f\n", t.top, t.base);
    text += b;
    std::snprintf(b, sizeof b, "5 %6.1f%5.1f%5.1f%9.2f%6.1f%6.1f      %6.1f      %6.1f\n", t.crestWidth, t.upSlope,
                  t.downSlope, t.waveBerm, t.waveBermWidth, t.upWidth, 0.0, t.downWidth);
    text += b;
    std::snprintf(b, sizeof b, "6 %3zu%3zu%11.2f%9.2f\n", t.up.size(), t.down.size(), t.singleUp, t.singleDown);
    text += b;
    for (double e : t.up) {
        std::snprintf(b, sizeof b, "9 %19.2f\n", e);
        text += b;
    }
    for (double e : t.down) {
        std::snprintf(b, sizeof b, "9 %19.2f\n", e);
        text += b;
    }
    for (const auto& [x, y] : t.points) {
        std::snprintf(b, sizeof b, "7  %10.2f%9.2f\n", x, y);
        text += b;
    }
    return text;
}

}  // namespace korva::test
