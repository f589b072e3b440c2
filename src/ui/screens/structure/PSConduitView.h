// The "Principal Spillway: Conduit" screen: the "Inlet" and "Conduit" pages, whose fields and
// labels stand where the model's layout of the spillway type puts them.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class PSConduitView : public WatershedView {
    Q_OBJECT
  public:
    PSConduitView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

  protected:
    void AfterRender() override;

  private:
    void PickTab(int tab);
};

}  // namespace korva
