#include "elements/SaveDispatcher.h"

#include "Session.h"
#include "elements/ElementKinds.h"

namespace korva {

void UpdateElementRecords(Session& session, int slot, int kind) {
    const ElementKindHandlers& handlers = HandlersOf(kind);
    if (!handlers.writer) return;
    if (slot < 1 || slot > kMaxElements) return;
    handlers.writer(session, slot);
    int icon = session.network.CurrIndex;
    if (icon >= 1 && icon <= kMaxElements) {
        session.network.Node(icon).tooltip =
            ElementTypeName(kind) + " : " + session.elements.ElementID[static_cast<std::size_t>(slot)];
    }
}

bool LoadElementRecords(Session& session, int slot, int kind) {
    const ElementKindHandlers& handlers = HandlersOf(kind);
    if (!handlers.reader || slot < 1 || slot > kMaxElements) return false;
    // The reader works on a copy: the element text stays as it is until the element is stored.
    std::string text = session.elements.ElementText[static_cast<std::size_t>(slot)];
    handlers.reader(session, text);
    return true;
}

const char* FirstScreenOf(int kind) { return HandlersOf(kind).firstScreen; }

}  // namespace korva
