/*
 * Checks the numbered message texts that InitCheckerMessages writes into a CheckerCatalogue. Each
 * test builds its own catalogue, fills it, and reads it back through Text and HasEntry or by
 * comparing the two message containers directly. One test counts texts and empty codes, one
 * samples blanks and repeated texts, and one compares the catalogue with the full table kTexts in
 * both directions. The last two overwrite some entries and expect a second fill, made directly or
 * through ComputeRunType, to undo the change. The tests share nothing but the constant table, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "Session.h"
#include "elements/RunType.h"
#include "runs/CheckerMessages.h"

namespace korva {
namespace {

// Splits the codes that have an entry into those with a text and those without, then pins both
// groups. The sums agree: 2000 to 2068 gives 69 codes and 3000 to 3216 gives 217, together 286.
// Taking off the 22 empty codes listed below leaves 264 texts.
TEST(CheckerMessages, TheCatalogueHas264TextsAndExactlyTheListedEmptyCodes) {
    CheckerCatalogue c;
    // The fill writes into the object passed in, so it has to come before the first Text call
    // whose result is checked.
    InitCheckerMessages(c);
    // Gathers the codes themselves and not just their number, so a failure prints which code
    // gained or lost its text. A bare count would still match if one text vanished and another
    // appeared elsewhere.
    std::vector<int> empty;
    int texts = 0;
    // Both ends are included, so the loop visits 1217 numbers. The bounds are literals here, which
    // pins the numbering itself: a catalogue whose range moved would not quietly move this check
    // along with it.
    for (int code = 2000; code <= 3216; ++code) {
        // Leaves out the 931 numbers from 2069 to 2999, which lie between the two groups. Without
        // this line they would land in the list of empty codes, because Text is expected to give
        // an empty string for them as well.
        if (!CheckerCatalogue::HasEntry(code)) continue;
        // An entry with an empty text is a different case from no entry at all. Code 3009 has a
        // slot but nothing in it, so it reaches this branch, while 2069 was already skipped above.
        if (c.Text(code).empty()) {
            empty.push_back(code);
        } else {
            ++texts;
        }
    }
    // Giving an empty code a text changes several places together. If 3009 got one, this count
    // would become 265, 3009 would have to leave the list below, kTexts would need a row for it,
    // and the size check in the word-for-word test would become 265 too.
    EXPECT_EQ(texts, 264);
    // The list is built in ascending order because the loop above collects its codes in that order
    // and the vector comparison depends on position. A new empty code has to be added at its
    // sorted place, not simply at the end.
    std::vector<int> expected = {3009};
    // Both ends count, so this run adds 11 codes. Their neighbours 3113 and 3125 do have texts.
    for (int code = 3114; code <= 3124; ++code) expected.push_back(code);
    // Adds 6 codes, 3164 up to and including 3169.
    for (int code = 3164; code <= 3169; ++code) expected.push_back(code);
    // The four codes that stand outside the two runs. With 3009 the list reaches 1 + 11 + 6 + 4 =
    // 22 codes.
    for (int code : {3174, 3198, 3203, 3204}) expected.push_back(code);
    // Compares length, values and order in one step, so an unexpected empty code fails just as an
    // expected one that turned out to have a text.
    EXPECT_EQ(empty, expected);
    // The first number after the last code. HasEntry is called on the class and not on an object,
    // so its answer depends on the number alone and not on whether a catalogue has been filled.
    EXPECT_FALSE(CheckerCatalogue::HasEntry(3217));
    // The first number after 2068, the last code of the lower group. The loop cannot notice a
    // wrong answer at 3217, which is beyond its end, and here the check names the boundary
    // directly.
    EXPECT_FALSE(CheckerCatalogue::HasEntry(2069));
    // Text must accept a number that has no entry and answer with an empty string. A caller
    // therefore cannot tell an unknown code from an empty one by the text alone and needs HasEntry
    // for that.
    EXPECT_EQ(c.Text(3217), "");
}

// Samples the places where a well-meant tidy-up would change the texts: blanks at the start, at
// the end and doubled between sentences, and codes that carry the same sentence as another code.
// The expected strings are spelled out here, apart from the table, or taken from the catalogue
// itself.
TEST(CheckerMessages, TextsKeepTheirBlanksAndRepeatedTexts) {
    CheckerCatalogue c;
    InitCheckerMessages(c);
    // The lowest code. A fill that starts one slot too late would show up here at once.
    EXPECT_EQ(c.Text(2000), "The climatic index entered is less than 0.4.");
    // The blanks after the full stop belong to the text. The two literals are joined by the
    // compiler into one string, so the line break adds no character, and the blank between "the"
    // and "Inlet" has to stand inside the first piece.
    EXPECT_EQ(c.Text(3130),
              "Value for the Aux. Spillway Exit Channel is less than the value entered as Distance #2 on the "
              "Inlet Template.       ");
    // Five characters are a blank, the three letters of "The" and another blank. If the leading
    // blank were trimmed, the same cut would give "The P" and the check would fail.
    EXPECT_EQ(c.Text(2031).substr(0, 5), " The ");
    // Another text with blanks at its end, this time from a short sentence. Trimming on the way in
    // or on the way out of the catalogue would break the match.
    EXPECT_EQ(c.Text(3044), "A value must be entered for the Orifice Height.     ");
    // Two blanks separate the sentences. Collapsing runs of blanks into one would shorten this
    // text by a character and fail here.
    EXPECT_EQ(c.Text(2001), "The length of the Principal Spillway weir appears to be excessive.  Please confirm this entry.");
    // The codes 2017 to 2020 repeat the texts of 2008 to 2011 in the same order, so k = 0 compares
    // 2017 with 2008 and k = 3 compares 2020 with 2011. The run stops there on purpose of the
    // data: 2021 and 2012 speak of different ground and have different texts.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c.Text(2017 + k), c.Text(2008 + k));
    // Two neighbouring codes with one text. Both slots must be filled, so dropping one as a
    // duplicate would leave it empty, and that would also upset the count of 264.
    EXPECT_EQ(c.Text(2040), c.Text(2039));
    // The highest code. Together with the check of 2000 this pins both ends of the numbering, so a
    // shift by one slot cannot pass.
    EXPECT_EQ(c.Text(3216), "The Barrier Station is outside the range of coordinate points.");
}

// The texts of the catalogue as the users read them, word for word: doubled blanks, a leading
// blank and trailing blanks included.
struct CatalogueText {
    // The full message number as passed to Text, such as 3010, and not an index into one of the
    // message containers.
    int code;
    // Points at a string literal, which lives as long as the program, so nothing has to be freed.
    // Long texts are written as several literals that the compiler joins. In 2023 one piece ends
    // with a blank and the next begins with one, which together make the doubled blank.
    const char* text;
};

// One row for each code that has a text, in ascending order. Codes with an empty text have no row,
// so 3008 is followed by 3010. The test below relies on that: a code absent from this table is
// expected to be empty. Repeated texts are written out again in each row, because rows are matched
// by code and not by wording.
const CatalogueText kTexts[] = {
    {2000, "The climatic index entered is less than 0.4."},
    {2001, "The length of the Principal Spillway weir appears to be excessive.  Please confirm this "
     "entry."},
    {2002, "Entrance Loss Coefficient seems to be high.  Please check and confirm the value."},
    {2003, "Orifice Height value is greater than the Weir Length value.  Please confirm these "
     "entries."},
    {2004, "Orifice Width value is greater than the Weir Length value.  Please confirm these "
     "entries."},
    {2005, "Value given for Manning's 'n' appears to be too large.  Please verify the entry."},
    {2006, "The weir coefficient appears to be too large.  Please check and confirm."},
    {2007, "The entrance coefficient appears to be too large.  Please check and confirm."},
    {2008, "Manning's 'n' value for the constructed channel appears to be too small.  Please check "
     "and confirm."},
    {2009, "Manning's 'n' value for the constructed channel appears to be too large.  Please check "
     "and confirm."},
    {2010, "Vegetative Retardance value for the constructed channel appears to be too small.  "
     "Please check and confirm."},
    {2011, "Vegetative Retardance value for the constructed channel appears to be too large.  "
     "Please check and confirm."},
    {2012, "Manning's 'n' value for upstream natural ground appears to be too small.  Please check "
     "and confirm."},
    {2013, "Manning's 'n' value for the upstream natural ground appears to be too large.  Please "
     "check and confirm."},
    {2014, "Vegetative Retardance value for the upstream natural ground appears to be too small.  "
     "Please check and confirm."},
    {2015, "Vegetative Retardance value for the upstream natural ground appears to be too large.  "
     "Please check and confirm."},
    {2016, "The value entered for Distance #2 appears to be too small.  Please check and confirm."},
    {2017, "Manning's 'n' value for the constructed channel appears to be too small.  Please check "
     "and confirm."},
    {2018, "Manning's 'n' value for the constructed channel appears to be too large.  Please check "
     "and confirm."},
    {2019, "Vegetative Retardance value for the constructed channel appears to be too small.  "
     "Please check and confirm."},
    {2020, "Vegetative Retardance value for the constructed channel appears to be too large.  "
     "Please check and confirm."},
    {2021, "Manning's 'n' value for down stream natural ground appears to be too small.  Please "
     "check and confirm."},
    {2022, "Manning's 'n' value for the downstream natural ground appears to be too large.  Please "
     "check and confirm."},
    {2023, "Vegetative Retardance value for the down stream natural ground appears to be too small. "
     " Please check and confirm."},
    {2024, "Vegetative Retardance value for the down stream natural ground appears to be too large. "
     " Please check and confirm."},
    {2025, "The value given for the Vegetal Cover Factor for the Aux. Spillway Exit template "
     "appears to be too large.  Please check and confirm."},
    {2026, "The Side Slope ratio value entered for Aux. Spillway Cross Section appears to be too "
     "large.  Please check and confirm."},
    {2027, "The Side Slope ratio value entered for Aux. Spillway Cross Section appears to be too "
     "small.  Please check and confirm."},
    {2028, "The Bottom Width value entered for Aux. Spillway Cross Section appears to be too small. "
     " Please check and confirm."},
    {2029, "The Allowable Stress value entered for Aux. Spillway Cross Section appears to be too "
     "large.  Please check and confirm."},
    {2030, "The Allowable Erosionally Effective Stress value entered for Aux. Spillway Cross "
     "Section appears to be too small.  Please check and confirm."},
    {2031, " The Plasticity Index and the Representative Diameter entered appear to be "
     "inconsistent.  Please check and confirm."},
    {2032, "The Dry Density value appears to be too small.  Please check and confirm."},
    {2033, "The Dry Density value entered appears inconsistent with the Plasticity Index entered.  "
     "Please check and confirm."},
    {2034, "The Dry Density value entered appears inconsistent with the Percent Clay entered.  "
     "Please check and confirm."},
    {2035, "The Erosion Rate Coefficient is less than -10."},
    {2036, "The Headcut Erodibility Index value entered appears inconsistent with the "
     "Representative Diameter entered.  Please check and confirm."},
    {2037, "The Headcut Erodibility Index value entered appears inconsistent with the Plasticity "
     "Index entered.  Please check and confirm."},
    {2038, "The Headcut Erodibility Index value entered appears inconsistent with the Percent Clay "
     "entered.  Please check and confirm."},
    {2039, "The Representative Diameter value entered appears inconsistent with the Dry Bulk "
     "Density value entered.  Please check and confirm."},
    {2040, "The Representative Diameter value entered appears inconsistent with the Dry Bulk "
     "Density value entered.  Please check and confirm."},
    {2041, "The Time Increment entered for the Hydrograph appears to be excessive.  Please check "
     "and confirm."},
    {2042, "The Rainfall Duration appears to be too large.  Please check and confirm."},
    {2043, "The value for the Embankment Crown appears to be too large.  Please check and confirm."},
    {2044, "The value for the Wave Berm Width appears to be too large.  Please check and confirm."},
    {2045, "Value entered for the Upstream Dam Embankment slope appears small.  Please check and "
     "confirm."},
    {2046, "Value entered for the Upstream Dam Embankment slope appears large.  Please check and "
     "confirm."},
    {2047, "Value entered for the Downstream Dam Embankment slope appears small.  Please check and "
     "confirm."},
    {2048, "Value entered for the Downstream Dam Embankment slope appears large.  Please check and "
     "confirm."},
    {2049, "Value entered for the Upstream Dam Embankment Berm Width appears large.  Please check "
     "and confirm."},
    {2050, "Value entered for the Downstream Dam Embankment Berm width appears large.  Please check "
     "and confirm."},
    {2051, "Watershed ID should not contain special characters."},
    {2052, "The watershed data contains questionable entries.  Please check and confirm."},
    {2053, "Manning's 'n' value for upstream constructed channel appears to be too small.  Please "
     "check and confirm."},
    {2054, "Manning's 'n' value for the upstream constructed channel appears to be too large.  "
     "Please check and confirm."},
    {2055, "Vegetative Retardance value for the upstream constructed channel appears to be too "
     "small.  Please check and confirm."},
    {2056, "Vegetative Retardance value for the upstream constructed channel appears to be too "
     "large.  Please check and confirm."},
    {2057, "The Aux. Spillway Permissible Velocity appears to be too small.  Please check and "
     "confirm."},
    {2058, "The Aux. Spillway Permissible Velocity appears to be too large.  Please check and "
     "confirm."},
    {2059, "The PMP amount is less than one of the other Rainfall values entered.  Please check and "
     "confirm."},
    {2060, "The Fixed Point elevation must be greater than the Valley Floor Elevation."},
    {2061, "SDH and FBH rainfalls are not areally corrected for climate area zone of zero."},
    {2062, "Percent Clay should be greater than zero if Plasticity Index is given."},
    {2063, "Elevation difference between adjacent points in the Structure Table is greater than 20 "
     "feet."},
    {2064, "Headcut Erodability Index is outside limits (0.001 - 100,000.)."},
    {2065, "Representative Diameter is greater than 120."},
    {2066, "Plasticity Index is greater than 100."},
    {2067, "QRF is greater than 10 csm.  Please check and confirm."},
    {2068, "The Time of Concentration appears to be too small.  Please check and confirm."},
    {3000, "The watershed drainage area must be entered."},
    {3001, "The Time of Concentration must be entered."},
    {3002, "A Curve Number must be supplied."},
    {3003, "The Curve Number must be between 40 and 100."},
    {3004, "The option selected requires that a 1-day rainfall amount be entered."},
    {3005, "The option selected requires that a 10-day rainfall amount be entered."},
    {3006, "The option selected requires that the 10-day rainfall amount for the 100 year storm be "
     "entered."},
    {3007, "The option selected requires that a rainfall amount for the Stability Design Hydrograph "
     "be entered."},
    {3008, "The option selected requires that a rainfall amount for the Freeboard Hydrograph be "
     "entered."},
    {3010, "The option selected requires that a 1-day runoff amount be entered."},
    {3011, "The option selected requires that a 10-day runoff amount be entered."},
    {3012, "The structure table must contain at least 2 elevation elements."},
    {3013, "The elevation elements of the structure table must be increasing values."},
    {3014, "The surface area elements of the structure table must be increasing values."},
    {3015, "The surface area elements of the structure table must correspond in number to the "
     "elevation elements."},
    {3016, "The PS discharge elements of the structure table must be increasing values."},
    {3017, "The PS discharge elements of the structure table must correspond in number to the "
     "elevation elements."},
    {3018, "The PS discharge elements of the structure table must start with a zero entry."},
    {3019, "The storage volume elements of the structure table must be increasing values."},
    {3020, "Elevation at maximum ASCOORD station is higher than the valley floor."},
    {3021, "Either the structure storage volume or the surface area must be used.  They are "
     "mutually exclusive entries."},
    {3022, "Values for the Aux. Spillway discharge must increase in magnitude."},
    {3023, "There must be a corresponding entry for the Aux. Spillway discharge for each elevation "
     "in the structure table."},
    {3024, "The flood pool sediment elevation entered is outside of the range of elevations given "
     "in the structure table."},
    {3025, "The permanent pool elevation entered is outside of the range of elevations given in the "
     "structure table."},
    {3026, "The permanent pool acre-feet value is outside of the range of storage volumes given in "
     "the structure table."},
    {3027, "The elevation to start routing is outside of the range entered in the structure table."},
    {3028, "The value of the reach length field must be greater than zero."},
    {3029, "Att-Kin routing method selected but only one coefficient entered."},
    {3030, "Convex routing method selected but two coefficients entered."},
    {3031, "A climatic index value greater than 1 is not allowed for upstream structures or "
     "watersheds."},
    {3032, "An entry must be made for the Principal Spillway Crest."},
    {3033, "The value given for the Principal Spillway Crest must be within the bounds of the "
     "structure table."},
    {3034, "An entry must be made for the Low Stage Orifice crest."},
    {3035, "The value given for the Low Stage Orifice crest must be within the bounds of the "
     "structure table."},
    {3036, "A value must be entered for the Principal Spillway weir length."},
    {3037, "A value must be entered for the Principal Spillway entrance loss coefficient."},
    {3038, "High Stage Crest elevation is outside the bounds of the structure elevation table."},
    {3039, "High Stage Crest elevation must be greater than the Low Stage Crest elevation."},
    {3040, "There must be an entry for the High Stage Crest."},
    {3041, "High Stage Crest elevation is outside the bounds of the structure storage volume table."},
    {3042, "High Stage Crest storage volume must be greater than the Low Stage Crest storage volume."},
    {3043, "High Stage Crest (Ac-Ft) must be greater than the Low Stage Orifice Crest."},
    {3044, "A value must be entered for the Orifice Height.     "},
    {3045, "A value must be entered for the Orifice Width.      "},
    {3046, "The number of PS conduits is missing."},
    {3047, "The length of the PS conduit(s) is missing."},
    {3048, "The diameter of the PS conduit(s) is missing."},
    {3049, "The width of the PS conduit(s) is missing."},
    {3050, "The height of the PS conduit(s) is missing."},
    {3051, "A value must be given for Manning's 'n' value."},
    {3052, "The Hydraulic Grade Line elevation must be entered."},
    {3053, "The Hydraulic Grade Line elevation must be less than the Crest elevation."},
    {3054, "The elevation of the PS crest must be entered."},
    {3055, "The PS crest elevation is outside the bounds of the Structure elevation table."},
    {3056, "The storage volume at the PS crest must be entered."},
    {3057, "The PS crest storage volume is outside the bounds of the Structure storage volume table."},
    {3058, "A weir coefficient for the Hood Inlet must be entered."},
    {3059, "The value of the weir coefficient must be greater than 0.2."},
    {3060, "An entrance coefficient for the Hood Inlet must be entered."},
    {3061, "The value of the entrance coefficient must be greater than 0.2."},
    {3062, "There must be a value entered for distance to bend when Bend in Pipe is selected."},
    {3063, "There must be a value entered for elevation of bend when Bend in Pipe is selected."},
    {3064, "Elevation of Bend must be equal to or less than the elevation of crest."},
    {3065, "There must be a value entered for distance to outlet when Bend in Pipe is selected."},
    {3066, "There must be a value entered for the elevation of outlet when Bend in Pipe is selected."},
    {3067, "Elevation of outlet must be less than or equal to the elevation of the bend."},
    {3068, "A value must be given for the inlet to outlet distance when Straight Pipe is selected."},
    {3069, "A value for the elevation of the outlet must be given."},
    {3070, "The outlet elevation must be equal to or less than the Principal Spillway Crest "
     "elevation."},
    {3071, "A value for the valley floor elevation must be given."},
    {3072, "The elevation given for the valley floor is outside the bounds given on the "
     "ASCOORD/ASEXIT records."},
    {3073, "A value must be given for the tie-in station."},
    {3074, "The tie-in station is outside the bounds given on the Spillway Properties and "
     "Coordinates screen."},
    {3075, "A value for either Manning's 'n' or Vegetative Retardance must be entered for the AS "
     "Inlet. "},
    {3076, "A value for either Manning's 'n' or Vegetative Retardance must be entered for the "
     "upstream natural ground."},
    {3077, "The AS Inlet Template distance #2 must have a value."},
    {3078, "Each distance requires a corresponding depth entry for the AS Inlet template."},
    {3079, "The value for the fixed point (station) must be less than the tie-in station minus the "
     "crest length."},
    {3080, "The fixed-point station must be greater than the smallest coordinate point entered on "
     "the AS Material Properties and Coordinates screens."},
    {3081, "The elevation of the fixed-point station point is outside the bounds of the Valley "
     "Floor and Structure table."},
    {3082, "The elevation of the fixed point is outside the bounds of the Valley Floor and the low "
     "Aux. Spillway crest."},
    {3083, "The Aux. Spillway Exit Channel Slope must be entered."},
    {3084, "A value for the AS Exit template fixed-point station must be entered."},
    {3085, "The station value for the AS Exit fixed-point station must be greater than the Tie-in "
     "station."},
    {3086, "A value for Manning's 'n' or Vegetal Retardance for the Constructed Exit Channel must "
     "be given."},
    {3087, "A value is required for the Vegetal Cover Factor for the Aux. Spillway Exit template."},
    {3088, "A maintenance code for the Aux. Spillway Exit template must be entered."},
    {3089, "The maintenance code for the Aux. Spillway Exit template must be 1, 2 or 3."},
    {3090, "The Aux. Spillway Exit template must have a value for Potential Rooting Depth."},
    {3091, "The Aux. Spillway Exit template must have a value for the Representative Topsoil "
     "Diameter."},
    {3092, "The Aux. Spillway Cross Section template must have a value for the Side Slope Ratio."},
    {3093, "The Aux. Spillway Cross Section template must have a value for the Bottom Width."},
    {3094, "The Plasticity Index field of the Aux. Spillway Material Properties and Coordinates "
     "record is outside the limits (0 - 1000)."},
    {3095, "The Dry Density field of the Aux. Spillway Material Properties and Coordinates record "
     "must have an entry."},
    {3096, "The Headcut Index field of the Aux. Spillway Material Properties and Coordinates record "
     "must have an entry."},
    {3097, "The Percent Clay field of the Aux. Spillway Material Properties and Coordinates record "
     "must have an entry."},
    {3098, "The Percent Clay field of the Aux. Spillway Material Properties and Coordinates record "
     "is outside the allowable bounds (0-100)."},
    {3099, "The Detachment Rate field of the Aux. Spillway Material Properties and Coordinates "
     "record must have an entry."},
    {3100, "The Representative Diameter field of the Aux. Spillway Material Properties and "
     "Coordinates record cannot be zero or negative."},
    {3101, "The Coordinates table for the Aux. Spillway must have at least one entry for Station "
     "and/or Elevation."},
    {3102, "A value for Manning's 'n' or Vegetal Retardance for the downstream natural ground must "
     "be given."},
    {3103, "The Stations for the Coordinates table must increase in value."},
    {3104, "Each Station in the Coordinates table must have a corresponding Elevation."},
    {3105, "The Top Soil Fill for In-Place Material must have an entry corresponding to a Material "
     "Number."},
    {3106, "The Time Increment for the Hydrograph must be entered."},
    {3107, "The Time values for the Hydrograph Data Table must increase in magnitude."},
    {3108, "The Hydrograph Data Table must have at least 3 entries."},
    {3109, "The Aux. Spillway Crest Elevation must be entered."},
    {3110, "Value given for the Aux. Spillway Crest Elevation is outside the bounds allowed."},
    {3111, "The Aux. Spillway Crest in Acre-Feet must be entered."},
    {3112, "The value given for the Aux. Spillway Crest in Acre Feet is outside the bounds of the "
     "Storage Volumes entered for the Structure Table."},
    {3113, "Either there is no ASCREST record or units were not entered in columns 11-20 of the "
     "ASCREST record."},
    {3125, "The Reach Cross Section table must have at least two entries for Elevation, Discharge "
     "and Area."},
    {3126, "The values in the Reach Cross Section table must increase in magnitude "
     "(Elevation-Discharge-Area)."},
    {3127, "The Auxiliary Spillway Inlet Channel Length must be entered."},
    {3128, "Value for the Aux. Spillway Inlet Channel is less than the value entered as Distance #2 "
     "on the Inlet Template."},
    {3129, "The Auxiliary Spillway Exit Channel Length must be entered."},
    {3130, "Value for the Aux. Spillway Exit Channel is less than the value entered as Distance #2 "
     "on the Inlet Template.       "},
    {3131, "The Storm Rainfall Amount is a required entry."},
    {3132, "The Rainfall Duration in Hours is a required entry."},
    {3133, "First two fields of the Rainfall Distribution table require entries."},
    {3134, "Values in the Rainfall Distribution table must be constant or increase in magnitude."},
    {3135, "A minimum of two stations must be entered for the Aux. Spillway Surface Profile."},
    {3136, "An elevation for each station on the Aux. Spillway Surface Profile is required."},
    {3137, "The station at the end of the Constructed Exit Channel must be entered."},
    {3138, "The station given as the end of the Constructed Exit Channel is outside the bounds of "
     "the Profile."},
    {3139, "The Diameter of the Surface Material must be entered."},
    {3140, "A value must be entered for the Reach Beginning Station."},
    {3141, "Values in the Reach Beginning Station column must increase in magnitude."},
    {3142, "Value of the first Reach Beginning Station must correspond to the first entry in the "
     "Station table of the Aux. Spillway Surface Profile."},
    {3143, "Reach Beginning Station must correspond to the preceding Reach Ending Station. "},
    {3144, "A value must be entered for the Reach Ending Station."},
    {3145, "Values in the Reach Ending Station column must increase in magnitude."},
    {3146, "Value of the last Reach Ending Station must correspond to the last entry in the Station "
     "table of the Aux. Spillway Surface Profile."},
    {3147, "A value must be given for the Vegetal Retardance Curve Index."},
    {3148, "The station given for the End of the Constructed Exit Channel is outside the bounds of "
     "the stations entered in the Aux. Spillway Materials and Coordinates table."},
    {3149, "The Aux. Spillway Surface Conditions Vegetal Cover Factor must be entered."},
    {3150, "The Aux. Spillway Surface Conditions Maintenance Code must be entered."},
    {3151, "The Aux. Spillway Surface Conditions Maintenance Code must be 1, 2, or 3."},
    {3152, "The Aux. Spillway Surface Conditions Potential Rooting Depth must be entered."},
    {3153, "Distance for the Valley Cross Section must be entered."},
    {3154, "Distance table for the Valley Cross Section must have at least 3 entries."},
    {3155, "Distances for the Valley Cross Section must increase in magnitude."},
    {3156, "Elevations for the Valley Cross Section must be entered."},
    {3157, "Each Distance entered for the Valley Cross Section requires a corresponding Elevation "
     "entry."},
    {3158, "A negative value for the Embankment Crown is not permitted."},
    {3159, "The Upstream Dam Embankment Side Slope Ratio must be entered."},
    {3160, "The Downstream Dam Embankment Side Slope Ratio must be entered."},
    {3161, "The Upstream Dam Embankment Stability Berm must be entered."},
    {3162, "The Downstream Dam Embankment Stability Berm must be entered."},
    {3163, "The Maximum Vertical Increment for Stability Berms must be entered."},
    {3170, "The Program Date on the KORVA record must be '01/01/2005'."},
    {3171, "Maximum number of elevations in the Structure Table is 20."},
    {3172, "The design class must be A1, A2, A3, B, C or S."},
    {3173, "The 10-day precipitation is less than the 1-day precipitation."},
    {3175, "The options selected require that STRUCTURE records be included."},
    {3176, "The options selected require that PDIRECT records be included."},
    {3177, "The GO record selected requires that a WSDATA record be included."},
    {3178, "A GO,HYD requires that a HYD table must be present in the data stream."},
    {3179, "The entered hydrograph must contain at least 1 non-zero point."},
    {3180, "A PDIRECT record must be included when using a GO,STORM control word."},
    {3181, "The cross section number on the GO,REACH does not match the one given on the XSECTN "
     "record."},
    {3182, "The Convex routing coefficient must be greater than zero."},
    {3183, "The Structure Table contains no entries."},
    {3184, "Either a PSINLET or PSHOOD record must be included if the PS discharge column of the "
     "Structure table is not used."},
    {3185, "A PSDATA record must be included in the run stream for the options selected."},
    {3186, "A POOLDATA record must be included in the run stream for the options selected."},
    {3187, "The options selected require that a BTMWIDTH record be included in the run."},
    {3188, "The options selected require that an ASDATA record be included in the run."},
    {3189, "The options selected require that an ASINSURF record be included in the run."},
    {3190, "The options selected require that an ASEXIT record be included in the run."},
    {3191, "The options selected require that an ASEXSURF record be included in the run."},
    {3192, "The options selected require that an ASCREST record be included in the run."},
    {3193, "The options selected require that an ASSURFACE record be included in the run."},
    {3194, "An Upstream structure must have either an ASCOORD or an ASSPRFL record present."},
    {3195, "Downstream structure for Stability and Integrity must have an ASCOORD record."},
    {3196, "Downstream structure for Stability and Integrity must have an ASMATERIAL record."},
    {3197, "Elevation to start routing is below the crest of the principal spillway"},
    {3199, "There must be at least one Aux. Spillway Crest elevation entered for the option "
     "selected."},
    {3200, "The elevation at the Fixed Point Station must be entered for the ASEXIT control record."},
    {3201, "The elevation at the ASEXIT Fixed Point Station is outside the bounds allowed."},
    {3202, "The Profile Reference must be in the range 1 through 50."},
    {3205, "The General Fill for In-Place Material must have an entry corresponding to a Material "
     "Number."},
    {3206, "Topsoil Fill selected on ASEXIT but no material #11 entered on ASMATERIAL."},
    {3207, "Topsoil Fill selected on ASSPRFL but no material #11 entered on ASMATERIAL."},
    {3208, "General Fill selected on ASEXIT but no material #12 entered on ASMATERIAL."},
    {3209, "This data set contains at least one line of invalid data."},
    {3210, "Elevation to Start Routing must be given when the Principal Spillway Hydrograph is not "
     "routed."},
    {3211, "Muskingam-Cunge routing requires a Valley Length."},
    {3212, "Muskingam-Cunge: Top width missing or not increasing."},
    {3213, "Muskingam-Cunge: Cross section requires at least one slope."},
    {3214, "Muskingam-Cunge: Bank full elevation is missing."},
    {3215, "Crest length must be greater than zero."},
    {3216, "The Barrier Station is outside the range of coordinate points."},
};

// Works in both directions. The first loop proves that each row is in the catalogue with exactly
// its wording, and the second proves that the catalogue holds no text in its range that the table
// lacks. Either loop alone would let one kind of difference through.
TEST(CheckerMessages, EveryCodeHasItsTextWordForWord) {
    CheckerCatalogue c;
    InitCheckerMessages(c);
    // Remembers the codes seen in the table for the second loop. Being a set, it keeps a code that
    // appears in two rows only once, which is what makes the size check below useful.
    std::set<int> listed;
    for (const CatalogueText& t : kTexts) {
        // The comparison is by characters, not by pointer, since Text returns a string object.
        // Spelling counts as well: 2021 says "down stream" and 2022 says "downstream", and both
        // must stay as they are. The code is added to the failure message because two rows can
        // share one text. A mismatch does not stop the loop, so a single run reports all differing
        // rows.
        EXPECT_EQ(c.Text(t.code), t.text) << t.code;
        listed.insert(t.code);
    }
    // Checks the table itself before it is used as the reference. A forgotten row gives 263, and
    // so does a table of 264 rows in which one code was typed twice. The unsigned literal matches
    // the unsigned result of size().
    EXPECT_EQ(listed.size(), 264u);
    // The bounds come from the class, so the loop follows the catalogue if its range is changed
    // there. Unlike the first test it does not ask HasEntry, so numbers in the range that have no
    // entry must read as empty too.
    for (int code = CheckerCatalogue::kFirstWarning; code <= CheckerCatalogue::kLastError; ++code) {
        // For a set, count is either 0 or 1, so this picks the codes without a row. Listed codes
        // were already compared above.
        if (!listed.count(code)) {
            EXPECT_EQ(c.Text(code), "") << code;
        }
    }
}

// A fill must give the same result whatever the catalogue held before. The test changes one entry
// that is normally empty and one that normally has a text, because a fill could get one of them
// right and the other wrong.
TEST(CheckerMessages, EveryFillGivesTheSameCatalogue) {
    CheckerCatalogue c;
    InitCheckerMessages(c);
    // The copy is taken after the first fill and before the changes, so it keeps the state that
    // the second fill has to restore. Moving it below the next two lines would store the changed
    // texts and make the comparison fail.
    const CheckerCatalogue first = c;
    // ErrorMessages is indexed by code minus 3000, so this is slot 9, the one for 3009. That code
    // has no text, which makes it the harder case: a fill that assigned only the non-empty texts
    // would leave "changed" standing here.
    c.ErrorMessages[3009 - 3000] = "changed";
    // The first slot of the other container. It shows that the refill reaches WarningMessages as
    // well and replaces a value that is already there.
    c.WarningMessages[0] = "changed";
    // Runs on the same object, not on a fresh one. A fill that returned early because the
    // catalogue was already filled, or that appended to it, would be caught by the comparisons
    // below.
    InitCheckerMessages(c);
    // Compares the whole container and not just slot 9, so a refill that repaired the changed
    // entry but disturbed another one fails too.
    EXPECT_EQ(c.ErrorMessages, first.ErrorMessages);
    EXPECT_EQ(c.WarningMessages, first.WarningMessages);
}

// Ties the catalogue to the run type step: ComputeRunType has to fill the session's catalogue
// again, even if it already holds something. A caller may therefore read the messages after that
// step without calling InitCheckerMessages itself.
TEST(CheckerMessages, TheRunTypeDerivationRefillsTheCatalogue) {
    Session session;
    // Slot 0 belongs to code 3000. It is written before any fill has been called by the test, so a
    // newly built Session must already have this slot. The marker differs from the real text, so
    // the final check can only pass if the slot is written again.
    session.runs.catalogue.ErrorMessages[0] = "changed";
    // Called on a session with no input data set, so the refill must not depend on any being
    // loaded.
    ComputeRunType(session);
    // A separate catalogue filled directly serves as the reference. Copying the session's own
    // catalogue earlier would not do, because nothing in this test has filled it before
    // ComputeRunType runs.
    CheckerCatalogue fresh;
    InitCheckerMessages(fresh);
    // Comparing the full container shows that the step performs the complete fill of the error
    // texts and does not merely reset the one slot changed above.
    EXPECT_EQ(session.runs.catalogue.ErrorMessages, fresh.ErrorMessages);
}

}  // namespace
}  // namespace korva
