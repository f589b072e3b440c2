// "Import Element" (frmElementLevel): asks for a control file, lists its elements of the
// current element's kind, previews the records of the one picked and copies them into the
// current element.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "network/ElementImport.h"

class QLabel;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;

namespace korva {

class Session;

class ImportElementDialog : public QWidget {
    Q_OBJECT
  public:
    // `showSchematic` brings the schematic back when the dialog is left.
    ImportElementDialog(Session& session, QMdiArea* area, std::function<void()> showSchematic);

    // Starts (or brings forward) the import for an element of kind 1-3; a dialog that was not
    // open asks for the file at once.
    void Start(int targetKind);
    bool IsOpen() const;

    // "&Open": asks for a file and lists its elements.
    void Open();
    // "&OK", "&Cancel", "E&xit".
    void Ok();
    void Cancel();

    QListWidget* List() const { return list_; }
    QPlainTextEdit* Preview() const { return preview_; }
    QMdiSubWindow* SubWindow() const { return sub_; }
    const ImportScan& Scan() const { return scan_; }
    int SelectedEntry() const { return selectedEntry_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillList();
    void ShowElementLines(int row);
    void Unload();

    Session& session_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> sub_;
    std::function<void()> showSchematic_;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    ImportScan scan_;
    std::string controlFileName_;
    int targetKind_ = 0;
    // The table index of each list row (empty while the list holds the placeholder).
    std::vector<int> entries_;
    int selectedEntry_ = -1;
    bool open_ = false;
};

}  // namespace korva
