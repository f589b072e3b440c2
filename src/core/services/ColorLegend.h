// The legend of the colour-list editor: 21 rows from the top, a swatch and a label for each
// entry, in legend units (0, 0) to (120, 125), X to the right and Y downwards. Entry e fills
// the box from (3, 6 + 5e) to (5, 10 + 5e); its label starts at (5, 6.5 + 5e). A double click
// picks the entry whose row it hits.
#pragma once

#include <string>

#include "elements/ElementStore.h"
#include "services/ColorList.h"

namespace korva {

inline constexpr double kLegendWidth = 120;
inline constexpr double kLegendHeight = 125;

// The label of an entry. The material rows (11 to 20) name the materials that the legend may
// name, as " description (head-cut index, 5 characters)"; otherwise " Material k". For the
// result graph and the material graph windows the names are the legend's own; for every
// other opener they are the material records of the structure, through the material order.
std::string LegendLabel(int entry, const ColorList& colors, const MaterialStore& materials);

// What drawing the legend sets for its opener: for the result graph and material graph
// windows the legend's own names are emptied, and for the material graph window they are
// filled from the material records (slot k for material k) and the count set.
void PrepareLegendMaterials(ColorList& colors, const MaterialStore& materials);

// The Y of a press as the legend keeps it: rounded to the nearest whole number, halves to
// the even one.
double LegendPressY(double y);
// The entry whose row a double click at (x, y) hits: 3 <= x <= 20 and 6 + 5e <= y <= 10 + 5e;
// -1 for none.
int LegendEntryAt(double x, double y);

// Whether a form name is one of the windows that open the colour-list editor.
bool IsColorEditorOpener(const std::string& formName);

}  // namespace korva
