// "Select Hydrograph": the list of hydrographs a file holds, one of which an import takes.
// Closing the window without OK chooses nothing.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace korva {

class HydrographSelectDialog : public QDialog {
    Q_OBJECT
  public:
    HydrographSelectDialog(const std::vector<std::string>& entries, QWidget* parent);

    QListWidget* List() const { return list_; }
    // The entry picked by OK, nothing when the window was closed.
    std::optional<int> Choice() const;

    // Shows the window modally over `parent` and returns the entry picked.
    static std::optional<int> Choose(const std::vector<std::string>& entries, QWidget* parent);

  private:
    QListWidget* list_ = nullptr;
};

}  // namespace korva
