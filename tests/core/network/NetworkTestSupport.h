// Helpers of the network tests: fixtures, a one-line description of a network, and building
// networks by the schematic's own commands.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Session.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/NetworkCommands.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"

namespace korva::test {

inline std::string NetworkFixturePath(const std::string& name) {
    return std::string(KORVA_TEST_DATA_DIR) + "/network/" + name;
}

inline std::string ReadFixture(const std::string& name) {
    std::optional<std::string> bytes = ReadFileBytes(NetworkFixturePath(name));
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

// Every element in use, by slot: "slot:K<parent[children]id", K the kind letter (S W R J),
// lower case for a collapsed element; "*" after the kind marks the current element.
inline std::string Shape(const Session& s) {
    static const char letters[] = "?SWRJ";
    std::string out;
    const ElementTree& t = s.network;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!t.IsLive(slot)) continue;
        const ElementNode& n = t.Node(slot);
        char k = letters[BaseKind(n.kind)];
        if (n.kind > 4) k = static_cast<char>(k - 'A' + 'a');
        if (!out.empty()) out += ' ';
        out += std::to_string(slot) + ':' + k;
        if (n.state == 'C') out += '*';
        out += '<' + std::to_string(n.parent) + '[';
        bool first = true;
        for (int c : t.Children(slot)) {
            if (!first) out += ',';
            out += std::to_string(c);
            first = false;
        }
        out += ']' + s.elements.ElementID[static_cast<std::size_t>(slot)];
    }
    return out;
}

// Adds an element of `kind` next to `at` (made current first, unless 0), upstream or downstream,
// as the schematic does; its slot, 0 when none was added.
inline int AddElementNextTo(Session& session, int kind, int at, bool upstream) {
    ElementTree& t = session.network;
    if (at != 0) t.Select(at);
    t.AddUpstream = upstream;
    const int before = t.NumImages;
    AddElement(session, kind);
    if (t.NumImages == before) return 0;
    // The new slot is the one whose serial is highest.
    int slot = 0;
    unsigned best = 0;
    for (int s = 1; s <= kMaxElements; ++s)
        if (t.IsLive(s) && t.Node(s).serial > best) {
            best = t.Node(s).serial;
            slot = s;
        }
    return slot;
}

// A control-file text opened as the file commands open it, in a session of its own over recording
// fakes, and one of its elements opened on its screens as the schematic's Edit Element opens it.
struct OpenedControlFile {
    explicit OpenedControlFile(const std::string& text) : session(fakes.Get()) {
        opened = ReadControlFileText(session, text) &&
                 GenerateTopoGraph(session, session.project.ControlFileText, false);
    }
    // The slot of the element with the ID, 0 when there is none.
    int SlotOf(const std::string& id) const {
        for (int s = 1; s <= kMaxElements; ++s)
            if (session.network.IsLive(s) && session.elements.ElementID[static_cast<std::size_t>(s)] == id) return s;
        return 0;
    }
    // Opens the element in `slot` on its screens.
    void Edit() {
        session.network.Select(slot);
        session.elements.CurrentElementType = BaseKind(session.network.Node(slot).kind);
        LoadElementRecords(session, slot, session.elements.CurrentElementType);
    }
    const std::string& Block() const { return session.elements.ElementText[static_cast<std::size_t>(slot)]; }
    const std::string& Id() const { return session.elements.ElementID[static_cast<std::size_t>(slot)]; }

    FakeServices fakes;
    Session session;
    bool opened = false;
    int slot = 0;
};

// A session over recording fakes.
class NetworkTest : public testing::Test {
  protected:
    NetworkTest() : session(fakes.Get()) {}

    // Opens a control-file text as the file commands do.
    bool Open(std::string text) { return GenerateTopoGraph(session, text, false); }
    bool OpenFixture(const std::string& name) {
        std::string error;
        if (!LoadControlFileText(session, NetworkFixturePath(name), &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return GenerateTopoGraph(session, session.project.ControlFileText, false);
    }

    // Saves to a file and returns the bytes written.
    std::string Save() {
        std::string path = scratch.File("network-save.KCF");
        std::string error;
        EXPECT_TRUE(SaveControlFile(session, path, &error)) << error;
        return ReadFileBytes(path).value_or("");
    }

    // Adds an element next to `at` (made current first), upstream or downstream.
    int Add(int kind, int at = 0, bool upstream = true) { return AddElementNextTo(session, kind, at, upstream); }

    // Gives an element a record text and an ID.
    void Fill(int slot, const std::string& id, const std::string& text) {
        session.elements.ElementID[static_cast<std::size_t>(slot)] = id;
        session.elements.ElementText[static_cast<std::size_t>(slot)] = text;
    }

    FakeServices fakes;
    Session session;
    ScratchDir scratch;
};

}  // namespace korva::test
