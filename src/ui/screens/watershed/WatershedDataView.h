// The "Watershed Data" screen, with its climatic-index lookup.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class WatershedDataView : public WatershedView {
    Q_OBJECT
  public:
    WatershedDataView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    // "Look Up": the climatic-index lookup, modal to this screen.
    void LookUp();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace korva
