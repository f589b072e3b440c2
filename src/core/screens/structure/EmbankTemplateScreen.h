// "Embankment Template Data": the crown, the top width (or "Computed"), the side slopes, the
// wave berm and the stability berms of the embankment: none, a single berm on each face (width
// and height) or multiple berms (width and the maximum vertical increment).
#pragma once

#include <string>

#include "screens/structure/StructureScreen.h"

namespace korva {

class EmbankTemplateScreen : public StructureScreen {
  public:
    static constexpr const char* kFormName = "STRfrmEmbankTemplate";

    explicit EmbankTemplateScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string_view Caption() const override { return "Embankment Template Data"; }
    int GoToNumber() const override { return 11; }
    std::string HelpTopic() const override { return "html/shel79ym.htm"; }
    bool* LoadedFlag() override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmCenterlineProfile"); }

  protected:
    void OnLoad() override { BermLayout(); }
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void BermLayout();
    void HeightLayout();
};

}  // namespace korva
