/*
 * Computes the box of a printed picture from plain numbers; neither function keeps state, and both
 * turn away zero, negative and NaN sizes before they divide.
 */
#include "services/PageFit.h"

#include <algorithm>

namespace korva {

namespace {

constexpr double kInch = 1440;
constexpr double kLeftMargin = 1080;
constexpr double kTopMargin = 720;
constexpr double kCentredMinimum = 720;

}  // namespace

std::optional<PageFit> FitToPage(double sourceWidth, double sourceHeight, double pageWidth, double pageHeight) {
    if (!(sourceWidth > 0) || !(sourceHeight > 0) || !(pageWidth > 0) || !(pageHeight > 0)) return std::nullopt;
    const double aspect = sourceWidth / sourceHeight;
    double pw = pageWidth;
    double ph = pageHeight;
    // One inch off the width and one off the height, when the page is larger than that.
    if (pw > kInch && ph > kInch) {
        pw -= kInch;
        ph -= kInch;
    }
    PageFit fit;
    // On a 12240 by 15840 page, 10800 by 14400 is left: a 4:3 picture becomes 10800 by 8100, and a
    // 1:2 picture 7200 by 14400 with x at 2520.
    if (aspect >= pw / ph) {
        // Relatively wider than the page: the width decides.
        fit.width = pw;
        fit.height = pw / aspect;
        if (fit.width > kLeftMargin) fit.x = kLeftMargin;
        if (fit.height > kTopMargin) fit.y = kTopMargin;
    } else {
        fit.height = ph;
        fit.width = ph * aspect;
        if (fit.height > kTopMargin) fit.y = kTopMargin;
        if (fit.width > kLeftMargin) fit.x = std::max(kCentredMinimum, (pageWidth - fit.width) / 2);
    }
    return fit;
}

std::optional<PageFit> AtOwnSize(double width, double height, double pageWidth, double pageHeight) {
    if (!(width > 0) || !(height > 0) || !(pageWidth > 0) || !(pageHeight > 0)) return std::nullopt;
    // The 1.0 keeps a small picture from being enlarged; 20000 by 10000 on a 12240 by 15840 page
    // is scaled by 0.612 to 12240 by 6120.
    const double shrink = std::min({1.0, pageWidth / width, pageHeight / height});
    return PageFit{0, 0, width * shrink, height * shrink};
}

}  // namespace korva
