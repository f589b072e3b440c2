// "Watershed Information": the first screen of a subwatershed and of a structure's own
// drainage area. The sub-watershed ID, the design class (root structure only), the drainage
// area with its unit, seven comment lines, and whether the runoff is given by rainfall (with
// or without areal correction) or by entered hydrographs. Its Next decides the route through
// the element's screens.
#pragma once

#include <string>

#include "screens/watershed/WatershedScreen.h"

namespace korva {

class WatershedInfoScreen : public WatershedScreen {
  public:
    static constexpr const char* kFormName = "WSDfrmWatershedInfo";
    static constexpr int kCommentLines = 7;

    explicit WatershedInfoScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Watershed Information"; }
    int GoToNumber() const override { return 31; }
    std::string HelpTopic() const override { return "html/shel19k4.htm"; }
    CloseClass Closing() const override { return CloseClass::StoreAndReturn; }

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override { return NavTarget::StoreElement(); }
    bool BeforeLeave(LeaveBy by) override;

    // Stores the design class (structures) and the drainage area in square miles.
    void UpdateDesignClass();
    // Stores the drainage area in square miles alone, by the unit rule.
    void UpdateDrainageArea();
    // The drainage area in square miles that the entered-hydrograph WSDATA record carries: the
    // value last stored, worked out again when the area or its unit changed since.
    std::string CurrentDrainageArea();
    // The reader's drainage area in square miles, as the element's record holds it; it belongs
    // to the area and unit the screen shows at this moment.
    void SetDrainageArea(const std::string& squareMiles);
    // The focus left an option button (the areal-correction options set the climate zone).
    void OptionLeft(const std::string& name);

    static const std::string& CommentName(int i) { return CommentLineName(i); }

    // The drainage area in square miles (public member of the form).
    std::string drainageArea;

  protected:
    void ResetMembers() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnListChanged(const std::string& name) override;

  private:
    struct AreaSource {
        std::string text;
        bool squareMile = false;
        bool acre = false;
        bool operator==(const AreaSource&) const = default;
    };
    AreaSource CurrentAreaSource() const;
    static std::string SquareMiles(const AreaSource& source);

    AreaSource areaSource_;
    bool areaKnown_ = false;
};

}  // namespace korva
