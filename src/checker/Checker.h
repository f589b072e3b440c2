// The checker's run over one control file: the counting pass, the element set-up loops, the
// main pass that gives each record to the check of its control word, and the end of the run.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"
#include "MessageList.h"
#include "RunState.h"

namespace vetra {

// How a run ended.
enum class RunEnd {
    EndRun,              // the ENDRUN record: the message file is written
    EndOfRecords,        // the records ran out before ENDRUN: nothing is written
    InvalidControlWord,  // a line with an unknown control word: nothing is written
    GoRecordError,       // an element not ended by a GO record: written when messages exist
    OlderProgram,        // the older program's version record: nothing is written
};

// Receives the message file's text when the run writes it; returns false when it could not
// be stored (the caller, which knows the file, reports that).
using MessageFileSink = std::function<bool(std::string_view text)>;

struct CheckResult {
    RunEnd End = RunEnd::EndOfRecords;
    std::vector<Message> Messages;  // every message posted, in order
    bool MessageFileWritten = false;
    std::string MessageFileText;
    FileCounts Counts;
};

// Checks a control file given as its text. Console texts go to the console; where the
// checker waits for Enter it reads one line of the console's input.
CheckResult CheckControlText(std::string_view text, Console& console,
                             const MessageFileSink& sink = {});

}  // namespace vetra
