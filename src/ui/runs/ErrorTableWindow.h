// "Integrity Check" (frmErrorTable): the checker's messages of the open control file, one row
// each with the element, the message text and the screen; a double click (or Edit > Element)
// opens the element on the screen at fault and walks to the field.
#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QMdiSubWindow;
class QTableView;
class QTableWidget;

namespace korva {

class MainWindow;
class Session;
struct ErrorRowAction;
struct CheckerField;

class ErrorTableWindow : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load: the empty table, the minimum size and the registry.
    explicit ErrorTableWindow(MainWindow& main);
    ~ErrorTableWindow() override;

    QMdiSubWindow* SubWindow() const { return sub_; }
    QTableWidget* Grid() const { return grid_; }
    // The Number column, which stays in place over the grid's left edge while the other columns
    // scroll sideways.
    QTableView* NumberColumn() const { return numbers_; }
    QAction* Action(const QString& name) const;

    // The table from the session's error table.
    void Refresh();
    void ShowWindow();
    void HideWindow();
    // A double click on data row r (1-based), and Edit > Element on the current row.
    void OpenRow(int r);
    void OpenCurrentRow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the focus on the field at fault of the shown screen.
    void WalkToField(const std::string& form, const CheckerField& fault);
    void BuildTable();
    void FitColumns();
    void FitRow(int r, int height);
    void BuildNumberColumn();
    void PlaceNumberColumn();

    MainWindow& main_;
    Session& session_;
    QPointer<QMdiSubWindow> sub_;
    QTableWidget* grid_ = nullptr;
    QTableView* numbers_ = nullptr;
};

}  // namespace korva
