// A plot picture as data: what a plot window draws, item by item, each in the user scale that
// was in force when it was drawn (the picture's top-left and bottom-right corners in user
// units; either axis may run backwards). A canvas of the Qt layer paints a scene into any box;
// tests read it without a display.
#pragma once

#include <string>
#include <vector>

#include "plots/ClippedSegment.h"
#include "plots/PlotScaling.h"

namespace korva {

// A user scale: the units at the picture's left, top, right and bottom edges.
struct PictureScale {
    double left = 0, top = 0, right = 100, bottom = 100;
    // Both axes span a finite, nonzero width.
    bool Valid() const;
    // The share (0 at the left or top edge, 1 at the right or bottom edge) of a user point.
    double FractionX(double x) const { return (x - left) / (right - left); }
    double FractionY(double y) const { return (y - top) / (bottom - top); }
    // The user point at a share of the picture.
    double AtFractionX(double f) const { return left + f * (right - left); }
    double AtFractionY(double f) const { return top + f * (bottom - top); }
    bool operator==(const PictureScale&) const = default;
};

// The 0 to 100 scale of titles and axis titles.
inline constexpr PictureScale kLayoutScale{0, 0, 100, 100};

// A part of the picture, in shares of its width and height: a picture inside the picture
// (a legend box) maps its own scale onto it and clips to `clip`.
struct PictureArea {
    double left = 0, top = 0, right = 1, bottom = 1;
    bool operator==(const PictureArea&) const = default;
};

enum class LineStyle { Solid, Dash, Dot, DashDot };

struct PlotFont {
    double points = 8.25;
    bool bold = false;
    bool operator==(const PlotFont&) const = default;
};

// Where a text stands against its point: left edge or centre; top or foot.
enum class TextAlign { Left, Center };
enum class TextBaseline { Top, Bottom };
// What a text is to the painter, which knows the texts' sizes: the vertical axis's title keeps
// clear of that axis's tick numbers.
enum class TextRole { Plain, VerticalTitle, VerticalTick };

struct SceneItem {
    enum class Kind { Line, Box, FilledBox, Text };
    Kind kind = Kind::Line;
    PictureScale scale;
    PictureArea area;
    PictureArea clip;
    // A line from (x1, y1) to (x2, y2); a box by two corners; a text at (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int color = 0;  // red + 256 green + 65536 blue
    LineStyle style = LineStyle::Solid;
    int width = 1;
    std::string text;
    PlotFont font;
    TextAlign align = TextAlign::Left;
    TextBaseline baseline = TextBaseline::Top;
    TextRole role = TextRole::Plain;
};

struct PlotScene {
    int background = 0xFFFFFF;
    std::vector<SceneItem> items;
    // The data scale in force after the drawing: the scale mouse positions arrive in.
    PictureScale finalScale;
    void Clear(int backgroundColor) {
        background = backgroundColor;
        items.clear();
    }
};

// Draws into a scene as a picture box is drawn on: a current scale, colour, line style and
// width, and font.
class SceneBuilder {
  public:
    explicit SceneBuilder(PlotScene& scene) : scene_(scene) {}

    PlotScene& Scene() { return scene_; }
    void SetScale(const PictureScale& scale) { scale_ = scale; }
    const PictureScale& Scale() const { return scale_; }
    // The part of the picture that the scale maps onto, and to which drawing is clipped.
    void SetArea(const PictureArea& area, const PictureArea& clip) {
        area_ = area;
        clip_ = clip;
    }
    void SetColor(int color) { color_ = color; }
    int Color() const { return color_; }
    void SetStyle(LineStyle style) { style_ = style; }
    void SetWidth(int width) { width_ = width; }
    void SetFont(const PlotFont& font) { font_ = font; }
    const PlotFont& Font() const { return font_; }
    void SetTextRole(TextRole role) { role_ = role; }

    void Line(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2);
    void FilledBox(double x1, double y1, double x2, double y2);
    void Text(double x, double y, const std::string& text, TextAlign align = TextAlign::Left,
              TextBaseline baseline = TextBaseline::Top);
    // A data segment clipped to the view, drawn upright (y at ymin + ymax - y), with the area
    // below it down to the view's lower edge painted when `fill` is set.
    void ClippedSegment(double x1, double y1, double x2, double y2, const PlotView& clip,
                        bool fill);

  private:
    SceneItem Item(SceneItem::Kind kind) const;

    PlotScene& scene_;
    PictureScale scale_;
    PictureArea area_;
    PictureArea clip_;
    int color_ = 0;
    LineStyle style_ = LineStyle::Solid;
    int width_ = 1;
    PlotFont font_;
    TextRole role_ = TextRole::Plain;
};

}  // namespace korva
