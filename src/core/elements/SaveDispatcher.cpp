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

bool StoreElementUnchanged(Session& session, int slot) {
    if (slot < 1 || slot > kMaxElements || !session.network.IsLive(slot)) return false;
    const int kind = BaseKind(session.network.Node(slot).kind);
    const ElementKindHandlers& handlers = HandlersOf(kind);
    if (!handlers.reader || !handlers.writer) return false;
    session.network.Select(slot);
    session.elements.CurrentElementType = kind;
    LoadElementRecords(session, slot, kind);
    UpdateElementRecords(session, slot, kind);
    return true;
}

const char* FirstScreenOf(int kind) { return HandlersOf(kind).firstScreen; }

}  // namespace korva
