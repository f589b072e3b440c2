// The job records that close the record block of a structure or subwatershed: GRAPHICS at the
// outlet, then one GO record (GO,DESIGN, GO,STORM or GO,HYD) in one of its forms. Every
// function returns one record ended by CR LF.
//
// A design-storm distribution in a 5-column field: "TYPE1A" does not fit and is written as its
// short form "TP-1A", which the readers take for the same distribution.
#pragma once

#include <string>
#include <string_view>

namespace korva {

// True for the run types whose GO record is GO,DESIGN (A to E and H, and a letter not given):
// the writers choose it by this, and the readers take a GO,HYD record under them as the
// GO,DESIGN record written in its place.
bool GoRecordIsDesign(std::string_view runTypeLetter);

// "GRAPHICS  I", or "GRAPHICS  IE" with the embankment profile.
std::string GraphicsRecord(bool embankmentProfile = false);

// The distribution as a 5-column field takes it.
std::string DistributionField5(const std::string& tableId);

// GO,DESIGN forms: D1 standard, D2 with the second (Q47) design storm, D3 wide.
std::string GoDesignD1(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation);
std::string GoDesignD2(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation);
std::string GoDesignD3(const std::string& letters, const std::string& tableId,
                       const std::string& duration, const std::string& elevation);

// GO,STORM forms: S1 with the maintenance code, S2 without.
std::string GoStormS1(const std::string& letters, const std::string& stormId,
                      const std::string& amount, const std::string& maintenance,
                      const std::string& elevation);
std::string GoStormS2(const std::string& letters, const std::string& stormId,
                      const std::string& amount, const std::string& elevation);

// GO,HYD forms: H1 raintable and maintenance code, H2 maintenance code only, H3 raintable,
// H4 fixed "L", H5 bare.
std::string GoHydH1(const std::string& letters, const std::string& tableId,
                    const std::string& duration, const std::string& maintenance,
                    const std::string& elevation);
std::string GoHydH2(const std::string& letters, const std::string& maintenance,
                    const std::string& elevation);
std::string GoHydH3(const std::string& letters, const std::string& tableId,
                    const std::string& duration, const std::string& elevation);
std::string GoHydH4(const std::string& maintenance);
std::string GoHydH5();

// The entry of the standard-distribution lists that a GO record's distribution field (columns
// 21-30 of the line) names: 0 the 6-hour distribution (blank), 1 Type I, 2 Type I A ("TP-1A" or
// "TYPE1A"), 3 Type II, 4 Type III; -1 for any other code (a raintable ID).
int StandardDistributionIndex(const std::string& line);
// The same entry for a code as a reader takes it from that field, without the blanks around
// it: the writers put the code back from column 21, so a code read after blanks must name the
// distribution it names when it is read again.
int DistributionCodeIndex(const std::string& code);
// Whether a design GO record gives no design storm of its own: neither a distribution nor a
// duration (columns 21-40 blank), as the writers store it while none was chosen. Its blank code
// reads as the 6-hour distribution, whose duration, 6 hours, it does not give: a walk past the
// rainfall screen writes it back blank rather than with a duration no one chose.
bool GivesNoDesignStorm(std::string_view line);

}  // namespace korva
