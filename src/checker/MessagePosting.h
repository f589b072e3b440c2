// Posting a numbered message about a record.
#pragma once

#include <string_view>

#include "RunState.h"

namespace vetra {

// Posts a message about record recNo; its element number is that of the element holding the
// record (0 outside every element).
void POSTMSG(RunState& s, std::string_view word, float value, int dataItem, int screen, int row,
             int field, int recNo, int code);

// A message about the record in hand, its arguments in the column order of the message
// tables: code, control word, screen, row, field, data item, value.
void PostHere(RunState& s, int code, std::string_view word, int screen, int row, int field,
              int item, float value);

// The same with the record in hand's own keyword as the control word.
void PostOwn(RunState& s, int code, int screen, int row, int field, int item, float value);

}  // namespace vetra
