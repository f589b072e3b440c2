#include "text/RecordLayouts.h"

#include <array>

namespace korva {

namespace {

// Ten columns each from column 11, the last to the end of the line.
constexpr FieldSpan kPlain[] = {{11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}, {71, 0}};
// The same up to column 70: what follows is a code the writer derives (the hood's pipe letter, the
// inlet surface's letter and the caption of its ground).
constexpr FieldSpan kToColumn70[] = {{11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}};
// The text of a comment, as typed.
constexpr FieldSpan kComment[] = {{11, 0}};
// The starting elevation of the routing; the option letters and the design storm are the job's.
constexpr FieldSpan kGoDesign[] = {{61, 0}};
constexpr FieldSpan kGoHyd[] = {{41, 50}, {61, 0}};
// The storm rainfall amount, the maintenance code and the starting elevation.
constexpr FieldSpan kGoStorm[] = {{31, 40}, {41, 50}, {61, 0}};
// A reach's ID, lengths, coefficients and base flow; its method and output codes are its list's
// and check box's, and the table number is the element's place in the network.
constexpr FieldSpan kGoReach[] = {{17, 20}, {31, 40}, {41, 50}, {51, 60}, {61, 70}};
// The watershed ID and the area unit, then the values; the climate zone and design class are the
// whole job's, the position the network's.
constexpr FieldSpan kWsData[] = {{14, 15}, {17, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 0}};
// The form code, retardance class letter and crest length or tie-in station, then the values;
// the analysis code in column 71 is derived.
constexpr FieldSpan kAsData[] = {{11, 12}, {13, 13}, {14, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}};
// The values and the principal spillway's description; its code in columns 71-72 is derived.
constexpr FieldSpan kPoolData[] = {{11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}, {73, 0}};
constexpr FieldSpan kRainTable[] = {{11, 20}, {21, 30}, {31, 70}, {71, 0}};
// The table's number and its title.
constexpr FieldSpan kStructure[] = {{11, 20}, {21, 0}};
constexpr FieldSpan kHyd[] = {{11, 20}, {21, 30}, {31, 0}};
// The material and its description, the barrier station and what follows; the existing-surface
// flag in column 31 and the barrier flag in column 71 are derived.
constexpr FieldSpan kCoordinates[] = {{11, 20}, {21, 30}, {32, 40}, {41, 50}, {51, 60}, {61, 70}};

// Three points of a station and an elevation a row; a hydrograph's five discharges a row after
// its time increment; a raintable's five values a row.
constexpr PackedRows kStationsAndElevations{0, 11, 3, 2};
constexpr PackedRows kDischarges{1, 21, 5, 1};
constexpr PackedRows kRainfalls{0, 21, 5, 1};

constexpr std::array<RecordLayout, 23> kRecordLayouts = {{
    {"*", "COMMENT", kComment, std::nullopt},
    {"GO,DESIGN", "", kGoDesign, std::nullopt},
    {"GO,HYD", "", kGoHyd, std::nullopt},
    {"GO,STORM", "", kGoStorm, std::nullopt},
    {"GO,REACH", "", kGoReach, std::nullopt},
    // The embankment profile's options, never read back.
    {"GRAPHICS", "", {}, std::nullopt},
    {"XSECTN", "", {}, std::nullopt},
    {"WSDATA", "", kWsData, std::nullopt},
    {"POOLDATA", "", kPoolData, std::nullopt},
    {"PSHOOD", "", kToColumn70, std::nullopt},
    {"RAINTABLE", "", kRainTable, kRainfalls},
    {"STRUCTURE", "", kStructure, std::nullopt},
    {"HYD", "", kHyd, kDischarges},
    {"CLPROFILE", "", kHyd, kStationsAndElevations},
    {"ASDATA", "", kAsData, std::nullopt},
    {"ASINSURF", "", kToColumn70, std::nullopt},
    {"ASINLET", "ESINLET", kPlain, std::nullopt},
    {"ASEXIT", "ESEXIT", kPlain, std::nullopt},
    {"ASEXSURF", "ESEXSURF", kPlain, std::nullopt},
    {"ASSPRFL", "ESSPRFL", kPlain, kStationsAndElevations},
    {"ASSURFACE", "ESSURFACE", kPlain, std::nullopt},
    {"ASMATERIAL", "ESMATERIAL", kPlain, std::nullopt},
    {"ASCOORD", "ESCOORD", kCoordinates, kStationsAndElevations},
}};

// The layouts by their keywords, the written and the older ones: a table of places, each keyword
// at the place its length and its first and last characters give (or the next free one after
// it), holding one more than its layout's index (0: a free place). The readers look up the keyword
// of every record they read, and most of them are of the plain layout: a lookup passes over the
// keywords of its place, one or two, where a search of the layouts compared it with all of them.
constexpr std::size_t kPlaces = 128;

constexpr std::size_t PlaceOf(std::string_view keyword) {
    return (keyword.size() * 37 + static_cast<unsigned char>(keyword.front()) * 11 +
            static_cast<unsigned char>(keyword.back())) % kPlaces;
}

constexpr std::array<unsigned char, kPlaces> kLayoutPlaces = [] {
    std::array<unsigned char, kPlaces> places{};
    for (std::size_t i = 0; i < kRecordLayouts.size(); ++i)
        for (std::string_view keyword : {kRecordLayouts[i].keyword, kRecordLayouts[i].older}) {
            if (keyword.empty()) continue;
            std::size_t at = PlaceOf(keyword);
            while (places[at] != 0) at = (at + 1) % kPlaces;
            places[at] = static_cast<unsigned char>(i + 1);
        }
    return places;
}();

}  // namespace

const RecordLayout* RecordLayoutOf(std::string_view keyword) {
    if (keyword.empty()) return nullptr;
    for (std::size_t at = PlaceOf(keyword); kLayoutPlaces[at] != 0; at = (at + 1) % kPlaces) {
        const RecordLayout& layout = kRecordLayouts[kLayoutPlaces[at] - 1];
        if (keyword == layout.keyword || keyword == layout.older) return &layout;
    }
    return nullptr;
}

std::string_view WrittenKeyword(std::string_view keyword) {
    const RecordLayout* layout = RecordLayoutOf(keyword);
    return layout ? layout->keyword : keyword;
}

std::optional<PackedRows> PackedRowsOf(std::string_view keyword) {
    const RecordLayout* layout = RecordLayoutOf(keyword);
    return layout ? layout->packing : std::nullopt;
}

std::span<const FieldSpan> OwnFieldsOf(std::string_view keyword) {
    if (const RecordLayout* layout = RecordLayoutOf(keyword)) return layout->ownFields;
    // The other GO records hold the job's options and the element's place in the network alone.
    if (keyword.starts_with("GO,")) return {};
    return kPlain;
}

}  // namespace korva
