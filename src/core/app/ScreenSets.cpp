/*
 * Unloads the screens of one element type, or of the whole file, and resets the session state that
 * goes with them. UnloadingForms is set while screens unload, and the loaded flags are cleared by
 * hand beside their screens. The element functions then hide the GoTo items except the home
 * screen's. Those for watersheds and structures also clear job values and ReadFromBlock, so that
 * they do not carry over to the next element. CloseCurrentFile goes further and empties the
 * elements, network and job data.
 */
#include "app/ScreenSets.h"

#include <initializer_list>

#include "Session.h"

namespace korva {

namespace {

// Runs `unload` with UnloadingForms set, so that no screen refuses or stores itself again.
template <class F>
void WhileUnloading(Session& session, F unload) {
    // The earlier value is put back rather than false, so a caller that is already unloading keeps
    // its flag.
    bool was = session.project.UnloadingForms;
    session.project.UnloadingForms = true;
    unload();
    session.project.UnloadingForms = was;
}

}  // namespace

void HideAllScreens(Session& session) { session.goTo.HideAllScreens(); }

void UnloadJunctionForms(Session& session) {
    WhileUnloading(session, [&] { session.screens.Unload("JCTfrmJunction"); });
    // This leaves the flag false even when it was set on entry, which the restore in
    // WhileUnloading alone would not do.
    session.project.UnloadingForms = false;
    HideAllScreens(session);
}

void UnloadReachForms(Session& session) {
    WhileUnloading(session, [&] {
        for (const char* form : {"RCHfrmReachGraph", "RCHfrmCrossSection", "RCHfrmReachData", "RCHfrmReachInfo"})
            session.screens.Unload(form);
    });
    session.project.UnloadingForms = false;
    HideAllScreens(session);
}

void UnloadWatershedForms(Session& session) {
    WhileUnloading(session, [&] {
        session.screens.Unload("WSDfrmHydrographTable");
        session.screens.Unload("WSDfrmRainfall");
        // Unloading by form name does not clear this flag here, so each flag is reset next to its
        // screen. A screen added to this list that has a loaded flag needs the same.
        session.flags.RainfallLoaded = false;
        session.screens.Unload("STRfrmGraph");
        session.screens.Unload("WSDfrmRainfallTable");
        session.flags.RainfallTableLoaded = false;
        session.screens.Unload("WSDfrmStormRainfall");
        session.flags.StormRainfallLoaded = false;
        session.screens.Unload("WSDfrmWatershed");
        session.screens.Unload("WSDfrmWatershedInfo");
        session.screens.Unload("STRfrmPoolData");
    });
    session.project.UnloadingForms = false;
    HideAllScreens(session);
    // The letters the writer set under run type L end with its store, as a structure's do: the
    // next element stored under another run type must not write them.
    session.job.OutputOptionLetters.clear();
    ClearJobRecordValues(session.job);
    session.elements.ReadFromBlock = false;
}

void UnloadStructureForms(Session& session) {
    LoadedFlags& f = session.flags;
    struct Step {
        const char* form;
        bool* flag;
    };
    // Each step pairs a form with the loaded flag to clear after it; nullptr means there is no
    // flag to clear here. The table points into this session's flags, so it is built anew on each
    // call and cannot be static.
    const Step steps[] = {
        {"STRfrmOutputOption", nullptr},
        {"STRfrmPoolData", nullptr},
        {"STRfrmPSConduit", nullptr},
        {"STRfrmSpillwayType", nullptr},
        {"STRfrmStructureTable", &f.StructureTableLoaded},
        {"WSDfrmWatershedInfo", nullptr},
        {"WSDfrmWatershed", nullptr},
        {"WSDfrmRainfall", &f.RainfallLoaded},
        {"WSDfrmRainfallTable", &f.RainfallTableLoaded},
        {"WSDfrmStormRainfall", &f.StormRainfallLoaded},
        {"WSDfrmHydrographTable", nullptr},
        {"STRfrmAuxInTemplate", &f.AuxInTemplateLoaded},
        {"STRfrmAuxExitTmp", &f.AuxExitTmpLoaded},
        {"STRfrmAuxCross", &f.AuxCrossLoaded},
        {"STRfrmAuxLength", &f.AuxLengthLoaded},
        {"STRfrmAuxSurfCondition", &f.AuxSurfConditionLoaded},
        {"STRfrmAuxSurfProfile", &f.AuxSurfProfileLoaded},
        {"STRfrmCenterlineProfile", &f.CenterlineProfileLoaded},
        {"STRfrmEmbankTemplate", &f.EmbankTemplateLoaded},
        {"STRfrmMaterial", &f.MaterialLoaded},
        {"STRfrmTopAndGen", &f.TopAndGenLoaded},
        {"STRfrmValleyElev", &f.ValleyElevLoaded},
        {"STRfrmAScrest", &f.AScrestLoaded},
    };
    session.project.UnloadingForms = true;
    for (const Step& step : steps) {
        session.screens.Unload(step.form);
        if (step.flag) *step.flag = false;
    }
    session.job.OutputOptionLetters.clear();
    session.project.UnloadingForms = false;
    // Slots count from 1, and GoToClick takes slot 0 to mean that no hydrograph is needed. A slot
    // left marked would still count as needed for the next element.
    for (int i = 1; i <= 3; ++i) session.hydrographs.HydrographSlotNeeded[static_cast<std::size_t>(i)] = false;
    session.hydrographs.ClearTexts();
    HideAllScreens(session);
    ClearJobRecordValues(session.job);
    session.elements.ReadFromBlock = false;
}

void CloseCurrentFile(Session& session) {
    // The screens go first, while the elements and network they may refer to still exist; the data
    // is cleared afterwards.
    WhileUnloading(session, [&] { session.screens.UnloadAll(); });
    // A fresh LoadedFlags resets all the flags at once, so a flag added to the struct is covered
    // without a change here.
    session.flags = LoadedFlags{};
    JobValues& job = session.job;
    // The run type goes with the file: a new file has none until its design option is chosen.
    job.RunTypeLetter.clear();
    job.RunTypeDigit.clear();
    job.OutputOptionLetters.clear();
    job.ClimateZone.clear();
    job.DesignClass.clear();
    job.LastSdhRainfall = {};
    job.LastFbhRainfall = {};
    job.LastPmpRainfall.clear();
    ClearJobRecordValues(job);
    session.project.ControlFileText.clear();
    session.elements.Clear();
    session.tableFacts = StructureTableFacts{};
    // The material count restarts at 1, not 0.
    session.materials.MaterialCount = 1;
    session.network.Clear();
}

}  // namespace korva
