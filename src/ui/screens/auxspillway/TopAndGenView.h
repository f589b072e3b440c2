// The "Topsoil Fill and General Fill" screen: the fills' options on the first tab, the
// properties of an external topsoil fill and an external general fill on a tab each.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class TopAndGenView : public WatershedView {
    Q_OBJECT
  public:
    TopAndGenView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

  private:
    void PickTab(int tab);
};

}  // namespace korva
