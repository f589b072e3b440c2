#include "plots/HydrographPlot.h"

#include <algorithm>
#include <fstream>

#include "Session.h"
#include "files/FileIo.h"
#include "network/ResultViews.h"
#include "services/ColorList.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

constexpr std::array<int, 3> kCurveColors{kColorPSHydrograph, kColorOutflowHydrograph,
                                          kColorASHydrograph};

HydrographViewItems Items(const char* a, const char* b, const char* c) {
    HydrographViewItems items;
    const std::array<const char*, 3> captions{a, b, c};
    for (std::size_t i = 0; i < 3; ++i) {
        items[i].visible = captions[i] != nullptr;
        items[i].checked = items[i].visible;
        items[i].caption = captions[i] ? captions[i] : "Hyd " + std::to_string(i + 1);
    }
    return items;
}

}  // namespace

HydrographViewItems HydrographItemsFor(const std::string& letter, const std::string& digit) {
    if (letter == "A") return Items("PSH", nullptr, nullptr);
    if (letter == "B" || letter == "C" || letter == "E")
        return digit == "3" ? Items("PSH", "SDH", "FBH") : Items(nullptr, "SDH", "FBH");
    if (letter == "D") return Items("PSH", "SDH", "FBH");
    if (letter == "H") {
        if (digit == "4") return Items(nullptr, nullptr, "Q47");
        if (digit == "5") return Items("PSH", nullptr, "Q47");
        if (digit == "6") return Items(nullptr, "Sec", "Q47");
        return Items("PSH", "Sec", "Q47");
    }
    if (letter == "F" || letter == "G" || letter == "I" || letter == "J")
        return Items("Storm", nullptr, nullptr);
    return PlainHydrographItems();
}

HydrographViewItems PlainHydrographItems() {
    return Items("Hyd 1", "Hyd 2", "Hyd 3");
}

PlotStyle HydrographPlotStyle() {
    PlotStyle style;
    style.clearWhenEmpty = true;
    return style;
}

bool HydrographPlot::Load(Session& session, const std::string& path, int slot) {
    if (Trim(path).empty()) return false;
    std::string name = path;
    if (!FileExistsNoCase(name)) name = AlternativePath(path, runNumber);
    const std::optional<std::string> found = ResolveNoCase(name);
    std::string error;
    ElementHydrographFile read;
    if (!found || !FileExistsNoCase(*found)) {
        error = "File not found: " + name;
    } else if (!std::ifstream(*found, std::ios::binary)) {
        error = "Cannot read " + *found;
    } else if (!ParseElementHydrographFile(graphs::FileText::OfFile(*found), read, error)) {
        error = *found + ": " + error;
    }
    if (!error.empty()) {
        session.messages().Warn("Error Message", "Load File Error: " + error);
        return false;
    }
    file = std::move(read);
    elementName = slot != 0 && session.network.IsLive(slot) ? session.network.Node(slot).tooltip
                                                            : "Hydrograph";
    for (std::size_t h = 0; h < 3; ++h) {
        const ElementHydrograph& hyd = file.hydrographs[h];
        runoffText[h] = hyd.runoffIsDepth && !hyd.cut ? RoundToDecimals(hyd.runoff, 2) : std::string();
    }
    return true;
}

PlotPoint HydrographPlot::Point(int h, std::size_t k) const {
    const ElementHydrograph& hyd = file.hydrographs[static_cast<std::size_t>(h)];
    return {hyd.start + static_cast<double>(k) * hyd.increment, hyd.discharges[k]};
}

bool HydrographPlot::FindMinMax(PlotView& view) {
    if (Count(0) + Count(1) + Count(2) == 0) return false;
    for (int h = 0; h < 3; ++h) {
        if (Count(h) == 0 || !items[static_cast<std::size_t>(h)].checked) continue;
        const PlotPoint p = Point(h, 0);
        view.xmin = p.x;
        view.ymin = p.y;
        break;
    }
    view.xmax = view.xmin;
    view.ymax = view.ymin;
    for (int h = 0; h < 3; ++h) {
        if (!items[static_cast<std::size_t>(h)].checked) continue;
        for (std::size_t k = 0; k < Count(h); ++k) {
            const PlotPoint p = Point(h, k);
            TakeIn(view, p);
        }
    }
    return true;
}

std::string HydrographPlot::RunoffLegend(int h) const {
    const std::string& runoff = runoffText[static_cast<std::size_t>(h)];
    return runoff.empty() ? std::string() : " " + runoff + " w/s in.";
}

void HydrographPlot::AdjustStyle(PlotStyle& style) const {
    // The frame is 1 wide and the picture 1 + left + right. A text that starts `start` frame
    // widths right of the frame and takes `width` of the picture ends within the picture, with
    // a small gap, once right >= (start + gap + width * (1 + left)) / (1 - width). The tick
    // numbers start an eighth of the frame left of it: they stand clear of a title column
    // taking `titleWidth` of the picture once left - 1/8 >= titleWidth * (1 + left + right).
    // The two margins depend on each other; a few rounds settle them. Each keeps the graph at
    // least half of the picture.
    constexpr double kGap = 0.02;
    constexpr double kTicksLeft = 1.0 / 8;
    const PlotMargins base = style.margins;
    PlotMargins m = base;
    for (int round = 0; round < 4; ++round) {
        const double inner = 1 + m.left;
        auto need = [inner](double start, double width) {
            if (width <= 0) return 0.0;
            return std::min((start + kGap + width * inner) / std::max(1 - width, 0.1), inner);
        };
        m.right = std::max({base.right, need(0.07, captionWidth), need(0.01, runoffWidth)});
        if (titleWidth > 0 && titleWidth < 1) {
            const double left = (kTicksLeft + titleWidth * (1 + m.right)) / (1 - titleWidth);
            m.left = std::max(base.left, std::min(left, 1 + m.right));
        }
    }
    style.margins = m;
}

void HydrographPlot::DrawGraph(SceneBuilder& picture, const PlotFrame& frame) {
    const PlotView& v = frame.view;
    const double dx = v.Width(), dy = v.Height();
    int shown = 0;
    for (int h = 0; h < 3; ++h) {
        const HydrographViewItem& item = items[static_cast<std::size_t>(h)];
        if (!item.checked) continue;
        ++shown;
        picture.SetColor(frame.Color(kCurveColors[static_cast<std::size_t>(h)]));
        picture.SetStyle(LineStyle::Solid);
        for (std::size_t k = 1; k < Count(h); ++k) {
            const PlotPoint a = Point(h, k - 1), b = Point(h, k);
            picture.ClippedSegment(a.x, a.y, b.x, b.y, v, false);
        }
        // The legend entry in the right margin, in hundredths of the frame from its top right.
        picture.SetWidth(1);
        auto across = [&](double hundredths) { return v.xmax + hundredths * dx / 100; };
        auto down = [&](double hundredths) { return v.ymin + hundredths * dy / 100; };
        const double row = 1 + 6.0 * (shown + h);
        picture.Line(across(1), down(row), across(6), down(row));
        picture.Text(across(7), down(row - 3), item.caption);
        if (!runoffText[static_cast<std::size_t>(h)].empty())
            picture.Text(across(1), down(row + 2), RunoffLegend(h));
    }
}

std::string HydrographPlot::DrainageAreaLine() const {
    return "Drainage Area: " + file.drainageAreaText + " sq.mi.";
}

void HydrographPlot::DrawLabel(SceneBuilder& picture, const PlotFrame& frame) {
    DrawTableAxisTitles(picture, "Time (hrs)", kHydrographYTitle, frame.Color(kColorForeground),
                        picture.Font());
    const double c = static_cast<double>(file.drainageAreaText.size());
    double x = 40 - c / 2;
    // The frame's sides on the 0 to 100 layout scale the line is placed on. Where the line would
    // run past the right side into the legend it ends a small gap inside it instead; a frame
    // too narrow for the whole line takes it from its left side in a font small enough to fit.
    const double left = 100 * frame.dataScale.FractionX(frame.view.xmin);
    const double right = 100 * frame.dataScale.FractionX(frame.view.xmax);
    constexpr double kGap = 1;
    const double width = 100 * drainageWidth;
    const double room = right - left - 2 * kGap;
    const PlotFont font = picture.Font();
    if (width > room && room > 0) {
        PlotFont smaller = font;
        // A little below the proportion: the widths of a font do not shrink quite evenly.
        smaller.points *= 0.95 * room / width;
        picture.SetFont(smaller);
        x = left + kGap;
    } else if (x + width > right - kGap) {
        x = std::max(left + kGap, right - kGap - width);
    }
    picture.Text(x, 8.5, DrainageAreaLine());
    picture.SetFont(font);
}

}  // namespace korva
