// The picture of a plot window ("GraphPic"): it keeps the image of the last drawing (a scene
// of the plot engine rendered at the picture's size), shows the zoom tool's rubber band over
// it and the pointer read-out ("txtLabel") in it, and passes the mouse to the window in the
// picture coordinates of the scene's data scale.
#pragma once

#include <QImage>
#include <QWidget>

#include "plots/PlotScene.h"
#include "plots/PlotTools.h"
#include "services/PaintedPicture.h"

class QLineEdit;

namespace korva {

// The screen font of a scene's font.
QFont FontOf(const PlotFont& font);
// Paints a scene into the box (0, 0)-(size) of a painter, in screen pixels of that size.
void PaintScene(QPainter& painter, const PlotScene& scene, const QSizeF& size);
// The box a text item of a scene takes in a picture of a size, before any move to keep a gap.
QRectF SceneTextBox(const SceneItem& item, const QSizeF& size);
// The gap, in pixels, that the vertical axis's title keeps from the tick numbers.
inline constexpr double kVerticalTitleGap = 6;
// Where the vertical axis's title is drawn so that it keeps clear of the tick numbers: moved
// left, as far as the picture's edge allows, and where that is not far enough (a very narrow
// picture) drawn smaller from that edge, a piece at x drawn at left + (x - from) * scale in a
// font `scale` times its size. A title that would be too small to read is not drawn.
struct VerticalTitlePlace {
    double shift = 0;
    double from = 0;
    double left = 0;
    double scale = 1;
    bool shown = true;
    double X(double x) const { return scale == 1 ? x - shift : left + (x - from) * scale; }
};
VerticalTitlePlace PlaceVerticalTitle(const PlotScene& scene, const QSizeF& size);
// A scene rendered into an image of a size, as the picture keeps it.
QImage RenderScene(const PlotScene& scene, const QSize& size);
// The pixel of a user point of an item's scale and area in a picture of a size.
QPointF ScenePixel(const PictureScale& scale, const PictureArea& area, double x, double y,
                   const QSizeF& size);

class PlotCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PlotCanvas(QWidget* parent = nullptr);

    // A new drawing: the scene is kept and rendered at the picture's size.
    void SetScene(const PlotScene& scene);
    const PlotScene& Scene() const { return scene_; }
    // The kept image (what the picture shows, without the band and the read-out).
    const QImage& Image() const { return image_; }

    // Picture coordinates of a point of the widget, and back (the scene's final scale).
    PlotPoint ToPicture(const QPointF& pixel) const;
    QPointF ToPixel(const PlotPoint& point) const;

    void ShowBand(const PlotPoint& from, const PlotPoint& to, int color);
    void HideBand();
    bool BandShown() const { return band_; }
    // The read-out just below the pointer.
    void ShowReadout(const QString& text, const PlotPoint& at, int textColor, int background);
    void HideReadout();
    QLineEdit* Readout() const { return readout_; }
    void SetToolCursor(PlotCursor cursor);

  signals:
    void pressed(MouseButton button, PlotPoint at);
    void moved(PlotPoint at);
    void released(MouseButton button, PlotPoint at);
    void doubleClicked();
    void clicked();
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Render();

    PlotScene scene_;
    QImage image_;
    QLineEdit* readout_ = nullptr;
    bool band_ = false;
    PlotPoint bandFrom_, bandTo_;
    int bandColor_ = 0;
};

// A plot picture as printing and the print preview take it: its scenes painted one under the
// other (the material graph prints its legend page under the graph).
class ScenePicture : public PaintedPicture {
  public:
    void Add(const PlotScene& scene, const QSize& size) { parts_.push_back({scene, size}); }
    QSizeF ScreenSize() const override;
    void Paint(QPainter& painter, const QRectF& box) const override;

  private:
    struct Part {
        PlotScene scene;
        QSize size;
    };
    std::vector<Part> parts_;
};

}  // namespace korva
