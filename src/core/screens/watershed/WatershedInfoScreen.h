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
    // A structure's entered hydrographs chosen with none entered, which its records would read
    // back as the rainfall.
    bool TakeBackChoiceNotHeld(ChoiceTakenBack& taken) override;
    // Beside entered hydrographs an area in acres may be stored in square miles.
    bool StoresConverted(std::string_view option) const override {
        return option == "optAcre" && Value("optEnterHydrograph");
    }
    // The design class is the whole job's.
    bool ShowsJobValue(std::string_view box) const override { return box == "cmbDesignClass"; }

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
    // A drainage area that a record gives in square miles without a unit of its own (the
    // entered-hydrograph WSDATA form, a storm HYD record), as the record holds it: the box shows
    // it in the screen's unit. Under "Acres" (run type "H" selects it) that is the same area in
    // acres, as the shortest decimal text of at most 15 significant digits, whole whatever the
    // box takes when typed; a text that is no number stays as it stands. While the box and the
    // unit stay as shown, the area is still the square miles read (SetDrainageArea).
    void ShowSquareMilesRead(const std::string& squareMiles);

    // The unit ("AC" or "") and the drainage area that a WSDATA record's columns 18-19 and 31-40
    // carry: the box in the screen's unit, but the square miles read where the box still shows
    // them as ShowSquareMilesRead did, in acres that those ten columns cannot carry whole.
    struct RecordArea {
        std::string unit;
        std::string area;
    };
    RecordArea AreaOfRecord() const;
    // The focus left an option button (the areal-correction options set the climate zone).
    void OptionLeft(const std::string& name);

    static const std::string& CommentName(int i) { return CommentLineName(i); }

    // The drainage area in square miles (public member of the form).
    std::string drainageArea;

  protected:
    // Every way out stores the design class, as Next does.
    bool LeaveStep() override;
    // Next goes on, for entered hydrographs, to the first hydrograph slot the run type needs,
    // which the hydrograph table shows; with none the user is told and stays.
    bool MoveOn(bool walking) override;
    void ResetMembers() override;
    void DefineRules() override;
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
    // An area read in square miles that the box shows in acres no record's ten columns carry
    // whole (or not at all, being no number): the box and unit as shown, and the square miles.
    struct SquareMilesKept {
        AreaSource shown;
        std::string squareMiles;
        bool kept = false;
    };
    SquareMilesKept squareMilesKept_;
};

}  // namespace korva
