// The windows of the common services that live beside the main window: the program's printer,
// the text viewer (loaded on first use, unloaded by its Exit), the colour-list editor
// (registered with the screen host as "frmUpdateColors") and the print preview.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <memory>

namespace korva {

class ColorListEditor;
class MainWindow;
class PaintedPicture;
class PrintPreviewWindow;
class ProgramPrinter;
class TextViewer;

class ServiceWindows : public QObject {
    Q_OBJECT
public:
    explicit ServiceWindows(MainWindow& main);
    ~ServiceWindows() override;

    ProgramPrinter& Printer() { return *printer_; }

    // The text viewer, loaded when it is not, shown and brought to the front.
    TextViewer& ShowTextViewer();
    // The text viewer while it is loaded; nullptr otherwise.
    TextViewer* Viewer() const;

    // The colour-list editor while it is loaded; nullptr otherwise.
    ColorListEditor* ColorEditor() const;

    // Print Preview of a graph window: the preview window (loaded on first use, kept while it
    // is open) takes the size of the graph window and shows where the picture lands on paper.
    void ShowPrintPreview(const PaintedPicture& picture, const QString& caption, const QSize& ownerSize);
    PrintPreviewWindow* Preview() const;

    // The main window's and the schematic's background: entry 0 of the colour list.
    void ApplyBackground();

private:
    ColorListEditor& EnsureColorEditor();

    MainWindow& main_;
    std::unique_ptr<ProgramPrinter> printer_;
    QPointer<TextViewer> viewer_;
    QPointer<ColorListEditor> colorEditor_;
    QPointer<PrintPreviewWindow> preview_;
};

}  // namespace korva
