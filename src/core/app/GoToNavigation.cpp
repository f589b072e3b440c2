#include "app/GoToNavigation.h"

#include "Session.h"
#include "app/GoToState.h"
#include "app/ScreenTables.h"
#include "elements/HydrographRecords.h"
#include "elements/SaveDispatcher.h"

namespace korva {

namespace {

// The steps of the screen being left; false when it keeps the user.
bool LeaveCurrent(Session& session, int current) {
    ScreenModel* screen = session.screens.Find(ScreenForm(current));
    return !screen || screen->BeforeLeave(LeaveBy::GoTo);
}

}  // namespace

GoToMove GoToClick(Session& session, int index) {
    const int current = session.goTo.CurrentScreen;
    const bool elementScreen = current != kGlobalDataItem && current != kHomeScreenItem && current != kSchematicItem;
    auto stay = [&] { return GoToMove{ScreenForm(current), {}}; };
    auto refuseUnconverted = [&] {
        session.messages().Warn("Data Check", "Constant time increment must be selected.");
        return stay();
    };
    if (index == kSchematicItem && elementScreen) {
        // The element is stored on the way: a hydrograph table in the variable layout cannot
        // be, so it keeps the user as it does for every other screen.
        if (!CanLeaveScreen(session, current)) return refuseUnconverted();
        if (!LeaveCurrent(session, current)) return stay();
        UpdateElementRecords(session, session.network.CurrIndex, session.elements.CurrentElementType);
        return {"frmTopoModel", {}};
    }
    if (index == 12) {
        // The table is about to be filled again: what is on it is kept first.
        if (current == 12) LeaveCurrent(session, current);
        const int slot = FirstNeededSlot(session.hydrographs);
        session.hydrographs.CurrentHydrographSlot = slot;
        if (slot > 0) LoadHydrographTable(session, session.hydrographs.HydrographSlotText[static_cast<std::size_t>(slot)]);
    }
    if (current == kGlobalDataItem && !LeaveCurrent(session, current)) return stay();
    if (index == current || index == 0) return {};
    if (!CanLeaveScreen(session, current)) return refuseUnconverted();
    if (current != kGlobalDataItem && !LeaveCurrent(session, current)) return stay();
    session.goTo.SetCurrentScreen(index);
    return {ScreenForm(index), ScreenForm(current)};
}

}  // namespace korva
