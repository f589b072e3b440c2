// "Auxiliary Spillway (AS) Crest": the analysis of the auxiliary spillway, the data format of
// its geometry (templates or direct coordinates, which also turns run type "B" into "C" and
// back), the crest (tie-in station, how the crest is set and up to four crests, or the
// retardance class and crest length of a precomputed rating) and the barrier station. Its
// options choose which auxiliary-spillway screens follow and which records the writer emits.
//
// The two tabs of the form are "Options" (tab 0) and "Crest Data" (tab 1): each can be shown
// or hidden, one is current. The layout passes of load and activation and RefreshLayout decide
// what is shown, enabled and selected; a screen that was loaded but never shown keeps the
// result of its load pass, which the writer reads.
#pragma once

#include <array>
#include <string>

#include "screens/TabStrip.h"
#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

class AuxCrestScreen : public AuxChainScreen {
  public:
    static constexpr const char* kFormName = "STRfrmAScrest";
    static constexpr int kOptionsTab = 0;
    static constexpr int kCrestTab = 1;

    explicit AuxCrestScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    // Where the checker's fields lie: FieldsAtFault.cpp beside this file.
    FieldPlace FieldAtFault(const CheckerField& fault) override;
    void RevealControl(const std::string& name) override;
    std::string_view Caption() const override { return "Auxiliary Spillway (AS) Crest"; }
    int GoToNumber() const override { return 2; }
    std::string HelpTopic() const override;
    bool* LoadedFlag() override;

    NavTarget NextTarget() const override;
    NavTarget PreviousTarget() const override;
    std::string EnterOn(const std::string& name) override;

    bool TabShown(int tab) const { return tabs_.Shown(tab); }
    int CurrentTab() const { return tabs_.Current(); }
    // The user picks a tab: a shown tab becomes current.
    void PickTab(int tab);
    // Typing any key in the crest-length list moves the focus on; returns where.
    std::string CrestListKey();
    // The data format the end of a reading chooses (the letter follows as a click would).
    void ChooseFormat(bool direct);
    // The analysis of a new structure: the first one the layout offers, as showing the screen
    // would select it.
    void SelectFirstOffered();
    // The block held the precomputed rating in the rating form (as the template writes it for
    // an exit given by a fixed point), which holds no retardance class or crest length: the list
    // items the reading left are noted. While both stay so, the record keeps that form.
    void NotePrecomputedRatingForm();
    bool KeepsPrecomputedRatingForm() const;

    // The layout procedure the option clicks and both passes end with.
    void RefreshLayout();

  protected:
    // Leaving the outlet under run type "C" with no analysis drops the screens of the auxiliary
    // spillway and of the embankment, by Next as by every other way out.
    bool LeaveStep() override;
    void ResetMembers() override;
    void DefineRules() override;
    void OnLoad() override;
    std::string OnActivate() override;
    void OnClick(const std::string& name) override;

  private:
    void LayoutPass(bool activation);
    void CrestBlock(bool activation);
    void AnalysisCaptions();
    void FrameFourByLetter();
    void ShowTab(int tab, bool shown);
    // The data format frame, enabled while shown.
    void ShowFrameFour(bool shown);
    // The options tab alone, in front.
    void OptionsTabOnly();
    void SetCurrentTab(int tab);
    void ShowFromTable();
    std::string FocusCrestTab();
    std::string FocusAfterCrestOption();
    std::string SelectedAnalysis() const;
    // The first of the three analyses in view (nullptr: none).
    const char* FirstOfferedAnalysis() const;
    // The element's records chose "No Auxiliary Spillway Analysis": it stays offered.
    bool NoAnalysisHeld() const;
    void KeepHeldNoAnalysisInView();

    TabStrip tabs_{{"tabOptions", "tabCrest"}, {"fraOptions", "fraCrest"}, kOptionsTab};
    // The retardance class and crest length items a precomputed rating read in the rating form
    // was left with (-1: the block held no such rating).
    int ratingFormClass_ = -1;
    int ratingFormLength_ = -1;
};

}  // namespace korva
