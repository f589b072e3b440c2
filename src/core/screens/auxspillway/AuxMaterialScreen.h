// "Auxiliary Spillway Material Properties and Coordinates" (STRfrmMaterial): the auxiliary
// spillway's in-place materials, up to ten, each with its properties and a boundary line of up
// to 21 points (station above elevation, one point per grid column). The screen shows one
// material at a time; the material store (MaterialStore) holds them all, and the screen stores
// the material it shows before it shows another and before it is left, whichever way.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/GridCellEditing.h"
#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

struct MaterialRecord;

class AuxMaterialScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmMaterial";
    static constexpr int kPoints = 21;

    explicit AuxMaterialScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // The material shown, by the number it was read as.
    TableRecords RecordsOfTable(std::string_view grid) const override;
    const GridCellEditing* CellEditingOf(std::string_view grid) const override {
        return grid == "grdTable" ? &editing : nullptr;
    }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    std::string FormAtFault(const CheckerField& fault) const override;
    static constexpr const char* kCaption = "Auxiliary Spillway Material Properties and Coordinates";
    std::string_view Caption() const override { return kCaption; }
    int GoToNumber() const override { return 7; }
    std::string HelpTopic() const override { return "html/shel1nou.htm"; }
    bool* LoadedFlag() override;
    CloseClass Closing() const override { return CloseClass::RefuseAndPrevious; }
    // The boxes show one material of the store.
    bool ShowsOneOfMany() const override { return true; }
    // Percent clay or a detachment rate, in one field of the material's row.
    std::vector<FieldSharingOption> OptionsSharingAField() const override {
        return {{"optPercent", {"txtPercent"}}, {"optDetach", {"txtDetach"}}};
    }
    // The values of a material as the store question names them (each box's caption, the points
    // by the table's row and number) beside its text, those that are not empty. Both erodibility
    // values are among them: the one its option does not choose keeps its text, hidden, and is
    // not written.
    std::vector<std::pair<std::string, std::string>> ValuesOf(const MaterialRecord& m) const;
    // Whether the material, shown, has the erodibility option chosen.
    static bool Chooses(const MaterialRecord& m, std::string_view option);
    // A value of ValuesOf as the material's row writes it: a detachment rate after a minus sign.
    std::string ValueAsWritten(const std::pair<std::string, std::string>& value) const;
    // The keyword of the record that holds a value of ValuesOf, by its caption: the description
    // and the points in the material's coordinate table, the properties in the material table.
    const char* RecordOf(std::string_view caption) const;

    NavTarget NextTarget() const override { return NavTarget::Show("STRfrmTopAndGen"); }
    NavTarget PreviousTarget() const override { return NavTarget::Show("STRfrmAuxCross"); }

    GridModel& Table() { return Grid("grdTable"); }
    // The number of the material shown (lblNo).
    int Shown() const;

    // The store procedures: material n shown from the store, the screen emptied as material 1,
    // the material shown stored as material n (points without a station and an elevation are
    // dropped, so that the boundary has no gap).
    void ShowMaterial(int n);
    void ClearMaterialScreen();
    void StoreMaterial(int n);
    // Stores the material shown when the screen shows one; the record writer calls it, so that
    // no way of leaving the element loses what was typed.
    void StoreShownMaterial();

    // The material buttons; each returns the control that gets the focus ("" stays). The
    // screen checks no point: one with an elevation and no station is stored as typed, and the
    // checker reports it.
    std::string AddMaterial();
    std::string InsertMaterial();
    std::string DeleteMaterial();
    std::string NextMaterial();
    std::string PreviousMaterial();
    // Plot: stores the material shown.
    void Plot();

    // Empties the boxes and the grid (no part of the program calls it).
    void EraseMaterial();

    // The material plot showed the materials (set by Plot's caller from the plot window).
    bool dataOK = false;

    GridCellEditing editing;
    static GridEditRules EditRules();

  protected:
    // Every way out stores the material shown.
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;
    void OnLeft(const std::string& name) override;

  private:
    void SetErodibilityBoxes();
    void SetButtons();
    // The fills given as in-place materials follow theirs as material `n` is inserted or deleted
    // (`count` materials before; `description` that of the one deleted).
    void FillsFollow(int n, bool inserted, int count, std::string_view description = {});

    // The screen shows a material of the store (false until the first activation, so that a
    // screen loaded by the reader never stores its empty boxes over material 1).
    bool showing_ = false;
};

}  // namespace korva
