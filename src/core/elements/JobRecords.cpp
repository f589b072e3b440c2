/*
 * Builds the closing job records as fixed-column text and reads the distribution field back from
 * such records. The builders pad or cut each field to its width, so a value keeps its column
 * whatever the length of those before it, and end the record with LineEnd. The readers take
 * columns 21-40 of a finished line, so a change to a builder's layout there must be matched in
 * them. Nothing here keeps state, and the functions can be called in any order.
 */
#include "elements/JobRecords.h"

#include "text/RecordText.h"

namespace korva {

namespace {

const std::string kBlank10(10, ' ');

}  // namespace

bool GoRecordIsDesign(std::string_view runTypeLetter) { return InSet(runTypeLetter, "ABCDEH"); }

std::string GraphicsRecord(bool embankmentProfile) {
    return std::string(embankmentProfile ? "GRAPHICS  IE" : "GRAPHICS  I") + std::string(LineEnd);
}

std::string DistributionField5(const std::string& tableId) {
    return LeftJustify(tableId == "TYPE1A" ? std::string("TP-1A") : tableId, 5);
}

std::string GoDesignD1(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation) {
    // Each field padded into the record itself: every subwatershed writes one.
    std::string r;
    r.reserve(96);
    r += "GO,DESIGN ";
    AppendJustified(r, letters, 10);
    // Same substitution as DistributionField5, made on views so that no temporary string is built;
    // the two must stay in step.
    AppendJustified(r, tableId == "TYPE1A" ? std::string_view("TP-1A") : std::string_view(tableId), 5);
    r.append(5, ' ');
    AppendJustified(r, duration, 10);
    r.append(20, ' ');
    r += elevation;
    r += LineEnd;
    return r;
}

// The distribution and duration are written twice: in columns 21-25 and 31-40, then in 41-45 and
// 51-60 around the "Q47" mark at column 46. The elevation starts at column 61.
std::string GoDesignD2(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation) {
    return "GO,DESIGN " + LeftJustify(letters, 10) + DistributionField5(tableId) + std::string(5, ' ') +
           LeftJustify(duration, 10) + DistributionField5(tableId) + "Q47  " + LeftJustify(duration, 10) + elevation +
           std::string(LineEnd);
}

// The distribution has ten columns here, so "TYPE1A" is written whole; the readers recognise it by
// its six columns.
std::string GoDesignD3(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation) {
    return "GO,DESIGN " + LeftJustify(letters, 10) + LeftJustify(tableId, 10) + LeftJustify(duration, 10) + kBlank10 + kBlank10 +
           elevation + std::string(LineEnd);
}

// Unlike the GO,DESIGN forms, the elevation is padded too, to columns 61-70.
std::string GoStormS1(const std::string& letters, const std::string& stormId,
                      const std::string& amount, const std::string& maintenance,
                      const std::string& elevation) {
    return "GO,STORM  " + LeftJustify(letters, 10) + LeftJustify(stormId, 10) + LeftJustify(amount, 10) + LeftJustify(maintenance, 10) +
           kBlank10 + LeftJustify(elevation, 10) + std::string(LineEnd);
}

std::string GoStormS2(const std::string& letters, const std::string& stormId,
                      const std::string& amount, const std::string& elevation) {
    return "GO,STORM  " + LeftJustify(letters, 10) + LeftJustify(stormId, 10) + LeftJustify(amount, 10) + kBlank10 + kBlank10 +
           LeftJustify(elevation, 10) + std::string(LineEnd);
}

std::string GoHydH1(const std::string& letters, const std::string& tableId,
                    const std::string& duration, const std::string& maintenance,
                    const std::string& elevation) {
    return "GO,HYD    " + LeftJustify(letters, 10) + LeftJustify(tableId, 10) + LeftJustify(duration, 10) + LeftJustify(maintenance, 10) +
           kBlank10 + elevation + std::string(LineEnd);
}

// Columns 21-40 stay blank, which keeps the maintenance code in columns 41-50, as in H1.
std::string GoHydH2(const std::string& letters, const std::string& maintenance,
                    const std::string& elevation) {
    return "GO,HYD    " + LeftJustify(letters, 10) + kBlank10 + kBlank10 + LeftJustify(maintenance, 10) + kBlank10 +
           elevation + std::string(LineEnd);
}

std::string GoHydH3(const std::string& letters, const std::string& tableId,
                    const std::string& duration, const std::string& elevation) {
    return "GO,HYD    " + LeftJustify(letters, 10) + LeftJustify(tableId, 10) + LeftJustify(duration, 10) + kBlank10 + kBlank10 +
           elevation + std::string(LineEnd);
}

// The literal fills columns 1-20, so the code again lands in columns 41-50.
std::string GoHydH4(const std::string& maintenance) {
    return "GO,HYD    L         " + kBlank10 + kBlank10 + LeftJustify(maintenance, 10) + std::string(LineEnd);
}

std::string GoHydH5() {
    return "GO,HYD" + std::string(LineEnd);
}

namespace {

// The index of the distribution that the five and six columns of a distribution field name.
int DistributionIndex(std::string_view five, std::string_view six) {
    if (five.empty()) return 0;
    // Must come before the "TYPE1" test: for "TYPE1A" the five columns hold "TYPE1" and only the
    // six tell the two apart.
    if (five == "TP-1A" || six == "TYPE1A") return 2;
    if (five == "TYPE1") return 1;
    if (five == "TYPE2") return 3;
    if (five == "TYPE3") return 4;
    return -1;
}

}  // namespace

int StandardDistributionIndex(const std::string& line) {
    return DistributionIndex(FieldView(line, 21, 25), FieldView(line, 21, 26));
}

bool GivesNoDesignStorm(std::string_view line) { return FieldView(line, 21, 40).empty(); }

int DistributionCodeIndex(const std::string& code) {
    // The code read as the field from column 21 of a record.
    const std::string_view c = code;
    // Cut first, then trimmed, as columns of a record would be; a code shorter than five
    // characters is taken whole, and an empty one gives 0.
    return DistributionIndex(TrimView(c.substr(0, 5)), TrimView(c.substr(0, 6)));
}

}  // namespace korva
