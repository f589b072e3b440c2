// The views of the auxiliary-spillway screens of the template road: the crest and analysis
// screen with its two tabs, the cross section, the lengths, and the inlet and exit templates.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class AuxCrestView : public WatershedView {
    Q_OBJECT
  public:
    AuxCrestView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class AuxCrossView : public WatershedView {
    Q_OBJECT
  public:
    AuxCrossView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

class AuxLengthView : public WatershedView {
    Q_OBJECT
  public:
    AuxLengthView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

class AuxInTemplateView : public WatershedView {
    Q_OBJECT
  public:
    AuxInTemplateView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
    void PressPlot() override;
};

class AuxExitTmpView : public WatershedView {
    Q_OBJECT
  public:
    AuxExitTmpView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
};

}  // namespace korva
