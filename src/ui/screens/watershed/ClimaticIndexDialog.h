// "Climatic Index": picks a state, a county and a station of the installed climatic-index
// table and shows the station's index. Modal to the watershed data screen that opened it, so it
// never outlives the element being edited.
#pragma once

#include <QDialog>

#include "screens/watershed/ClimaticIndexLookup.h"

class QComboBox;
class QLabel;

namespace korva {

class ClimaticIndexDialog : public QDialog {
    Q_OBJECT
  public:
    ClimaticIndexDialog(ClimaticIndexLookup lookup, QWidget* parent);

    // The index shown (or "Not Found"): what OK hands back.
    QString Result() const;
    ClimaticIndexLookup& Lookup() { return lookup_; }

  private:
    void Render();

    ClimaticIndexLookup lookup_;
    QComboBox* state_ = nullptr;
    QComboBox* county_ = nullptr;
    QComboBox* station_ = nullptr;
    QLabel* output_ = nullptr;
    bool rendering_ = false;
};

}  // namespace korva
