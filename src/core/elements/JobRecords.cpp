#include "elements/JobRecords.h"

#include "text/RecordText.h"

namespace korva {

namespace {

std::string L(const std::string& text, std::size_t n) {
    return LeftJustify(text, n);
}
std::string End() {
    return std::string(LineEnd);
}
const std::string kBlank10(10, ' ');

}  // namespace

std::string GraphicsRecord(bool embankmentProfile) {
    return std::string(embankmentProfile ? "GRAPHICS  IE" : "GRAPHICS  I") + End();
}

std::string DistributionField5(const std::string& tableId) {
    return L(tableId == "TYPE1A" ? std::string("TP-1A") : tableId, 5);
}

std::string GoDesignD1(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation) {
    return "GO,DESIGN " + L(letters, 10) + DistributionField5(tableId) + std::string(5, ' ') +
           L(duration, 10) + kBlank10 + kBlank10 + elevation + End();
}

std::string GoDesignD2(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation) {
    return "GO,DESIGN " + L(letters, 10) + DistributionField5(tableId) + std::string(5, ' ') +
           L(duration, 10) + DistributionField5(tableId) + "Q47  " + L(duration, 10) + elevation +
           End();
}

std::string GoDesignD3(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation) {
    return "GO,DESIGN " + L(letters, 10) + L(tableId, 10) + L(duration, 10) + kBlank10 + kBlank10 +
           elevation + End();
}

std::string GoStormS1(const std::string& letters, const std::string& stormId,
                      const std::string& amount, const std::string& maintenance,
                      const std::string& elevation) {
    return "GO,STORM  " + L(letters, 10) + L(stormId, 10) + L(amount, 10) + L(maintenance, 10) +
           kBlank10 + L(elevation, 10) + End();
}

std::string GoStormS2(const std::string& letters, const std::string& stormId,
                      const std::string& amount, const std::string& elevation) {
    return "GO,STORM  " + L(letters, 10) + L(stormId, 10) + L(amount, 10) + kBlank10 + kBlank10 +
           L(elevation, 10) + End();
}

std::string GoHydH1(const std::string& letters, const std::string& tableId,
                    const std::string& duration, const std::string& maintenance,
                    const std::string& elevation) {
    return "GO,HYD    " + L(letters, 10) + L(tableId, 10) + L(duration, 10) + L(maintenance, 10) +
           kBlank10 + elevation + End();
}

std::string GoHydH2(const std::string& letters, const std::string& maintenance,
                    const std::string& elevation) {
    return "GO,HYD    " + L(letters, 10) + kBlank10 + kBlank10 + L(maintenance, 10) + kBlank10 +
           elevation + End();
}

std::string GoHydH3(const std::string& letters, const std::string& tableId,
                    const std::string& duration, const std::string& elevation) {
    return "GO,HYD    " + L(letters, 10) + L(tableId, 10) + L(duration, 10) + kBlank10 + kBlank10 +
           elevation + End();
}

std::string GoHydH4(const std::string& maintenance) {
    return "GO,HYD    L         " + kBlank10 + kBlank10 + L(maintenance, 10) + End();
}

std::string GoHydH5() {
    return "GO,HYD" + End();
}

int StandardDistributionIndex(const std::string& line) {
    const std::string five = Field(line, 21, 25);
    if (five.empty()) return 0;
    if (five == "TP-1A" || Field(line, 21, 26) == "TYPE1A") return 2;
    if (five == "TYPE1") return 1;
    if (five == "TYPE2") return 3;
    if (five == "TYPE3") return 4;
    return -1;
}

}  // namespace korva
