// Where a picture lands on a printed page, in one of two ways. Fitted: the picture keeps its
// proportions and is made as large as the page less one inch of width and one inch of height
// allows; it stands 0.75 inch from the left and 0.5 inch from the top of the page's usable area
// (no offset where the picture is too small for it), and a picture whose height decides its
// size is centred across the page instead. At its own size: in the top-left corner of the
// usable area, as large as on screen.
#pragma once

#include <optional>

namespace korva {

struct PageFit {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The box in twips (1440 to the inch) for a picture of sourceWidth by sourceHeight (on screen,
// any unit) on a usable page of pageWidth by pageHeight twips. Nothing when the picture or the
// page has no area.
std::optional<PageFit> FitToPage(double sourceWidth, double sourceHeight, double pageWidth, double pageHeight);

// The box in twips for a picture of width by height twips printed at its own size in the
// top-left corner of a usable page of pageWidth by pageHeight twips. A picture larger than the
// page is made smaller, keeping its proportions, so that no part of it falls off the paper.
// Nothing when the picture or the page has no area.
std::optional<PageFit> AtOwnSize(double width, double height, double pageWidth, double pageHeight);

}  // namespace korva
