// Building control files for the checker tests and reading back what the checker posted.
#pragma once

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Checker.h"
#include "Console.h"

namespace vetra::test {

// A record laid out by columns: Rec("WSDATA").At(21, "75") puts 75 from column 21.
class Rec {
  public:
    explicit Rec(std::string_view keyword) : text_(keyword) {}
    Rec& At(int column, std::string_view field) {
        const size_t start = static_cast<size_t>(column) - 1;
        std::string out = text_.substr(0, std::min(start, text_.size()));
        out.resize(start, ' ');
        out.append(field);
        if (text_.size() > out.size()) out.append(text_, out.size());
        text_ = std::move(out);
        return *this;
    }
    operator std::string() const { return text_; }

  private:
    std::string text_;
};

inline std::string Header(std::string_view runType = "B3", std::string_view date = "01/01/2005",
                          std::string_view id = "TESTWS") {
    return Rec("KORVA").At(11, date).At(21, id).At(31, "CHECKER TEST").At(71, runType);
}

struct Element {
    int Kind = 1;
    int Slot = 1;
    std::vector<std::string> Records;
    std::string Id = "E1";
};

inline std::string OpeningMarker(int kind) {
    return Rec("SAVMOV    101  ").At(16, kind <= 2 ? "1" : "2").At(71, std::to_string(kind));
}

inline std::string ClosingMarker(int slot, std::string_view id) {
    return Rec("SAVMOV    2    101  ").At(21, std::to_string(slot)).At(41, id);
}

// The lines of a whole control file: header, separator, each element framed by its markers,
// ENDJOB and ENDRUN.
inline std::vector<std::string> ControlLines(const std::string& header,
                                             const std::vector<Element>& elements,
                                             bool endRun = true) {
    std::vector<std::string> lines = {header, "SAVMOV    0    101"};
    for (const Element& e : elements) {
        lines.push_back(OpeningMarker(e.Kind));
        lines.insert(lines.end(), e.Records.begin(), e.Records.end());
        lines.push_back(ClosingMarker(e.Slot, e.Id));
    }
    lines.push_back("ENDJOB");
    if (endRun) lines.push_back("ENDRUN");
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Runs the checker on a text with a closed console input; the console output is kept.
struct CheckRun {
    explicit CheckRun(const std::string& text) {
        std::istringstream in;
        Console console(in, out);
        result = CheckControlText(text, console);
    }
    explicit CheckRun(const std::vector<std::string>& lines) : CheckRun(JoinLines(lines)) {}
    std::ostringstream out;
    CheckResult result;
};

// A message as "code element screen row field word item value", the word without trailing
// blanks and the value with three decimals.
inline std::string Describe(const Message& m) {
    std::string word = m.Word;
    while (!word.empty() && word.back() == ' ')
        word.pop_back();
    char value[64];
    std::snprintf(value, sizeof value, "%.3f", static_cast<double>(m.Value));
    return std::to_string(m.Code) + " " + std::to_string(m.ElementNumber) + " " +
           std::to_string(m.Screen) + " " + std::to_string(m.Row) + " " + std::to_string(m.Field) +
           " " + word + " " + std::to_string(m.DataItem) + " " + value;
}

inline std::vector<std::string> Describe(const std::vector<Message>& messages) {
    std::vector<std::string> out;
    for (const Message& m : messages)
        out.push_back(Describe(m));
    return out;
}

// The messages about records first..last (1-based record numbers).
inline std::vector<std::string> MessagesAbout(const CheckResult& result, int first, int last) {
    std::vector<std::string> out;
    for (const Message& m : result.Messages) {
        if (m.Record >= first && m.Record <= last) out.push_back(Describe(m));
    }
    return out;
}

// The messages with the given codes, in posting order.
inline std::vector<std::string> MessagesWithCodes(const CheckResult& result,
                                                  const std::vector<int>& codes) {
    std::vector<std::string> out;
    for (const Message& m : result.Messages) {
        for (int c : codes) {
            if (m.Code == c) out.push_back(Describe(m));
        }
    }
    return out;
}

// A structure at the outlet (slot 1) whose own records draw no message: WSDATA and PDIRECT,
// then the given records, then a GO,DESIGN record. The given records start at record 6.
// A structure-table row: elevation, surface area, PS discharge, AS discharge, storage.
inline std::string Row(std::string_view e, std::string_view a = "", std::string_view p = "",
                       std::string_view q = "", std::string_view s = "") {
    return Rec("").At(21, e).At(31, a).At(41, p).At(51, q).At(61, s);
}

// The rows between a STRUCTURE head record and ENDTABLE.
inline std::vector<std::string> Table(std::vector<std::string> rows,
                                      std::string head = "STRUCTURE S1") {
    rows.insert(rows.begin(), std::move(head));
    rows.push_back("ENDTABLE");
    return rows;
}

inline constexpr int kSnippetStart = 6;

inline std::string QuietWsdata() {
    return Rec("WSDATA").At(11, "1B ").At(21, "75").At(31, "2.5").At(41, "1.5");
}

inline std::string QuietPdirect() {
    return Rec("PDIRECT")
        .At(11, "0.5")
        .At(21, "5.0")
        .At(31, "8.0")
        .At(41, "10.0")
        .At(51, "12.0")
        .At(61, "9.0");
}

inline std::vector<std::string> StructureWith(const std::vector<std::string>& records,
                                              std::string_view runType = "B3",
                                              std::string goRecord = "") {
    Element e;
    e.Records = {QuietWsdata(), QuietPdirect()};
    e.Records.insert(e.Records.end(), records.begin(), records.end());
    e.Records.push_back(goRecord.empty() ? std::string(Rec("GO,DESIGN").At(61, "1000")) : goRecord);
    return ControlLines(Header(runType), {e});
}

// The messages about the given records when they stand in the quiet structure.
inline std::vector<std::string> SnippetMessages(const std::vector<std::string>& records,
                                                std::string_view runType = "B3") {
    CheckRun run(StructureWith(records, runType));
    return MessagesAbout(run.result, kSnippetStart,
                         kSnippetStart + static_cast<int>(records.size()) - 1);
}

using Lines = std::vector<std::string>;

}  // namespace vetra::test
