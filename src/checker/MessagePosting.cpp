/*
 * Turns a message code, a table position and a value into a Message and adds it to the run's list.
 * PostOwn supplies the control word from the record in hand, PostHere supplies that record's
 * number, and both end in POSTMSG, which builds the entry.
 */
#include "MessagePosting.h"

#include <string>

#include "ElementLookup.h"
#include "FieldReaders.h"

namespace vetra {

void POSTMSG(RunState& s, std::string_view word, float value, int dataItem, int screen, int row,
             int field, int recNo, int code) {
    Message m;
    m.Code = code;
    m.ElementNumber = ELEMENTNO(s, recNo);
    m.Screen = screen;
    m.Row = row;
    m.Field = field;
    // At most ten characters are kept; a shorter or empty word is taken as it is.
    m.Word = std::string(word.substr(0, 10));
    m.DataItem = dataItem;
    m.Value = value;
    m.Record = recNo;
    s.Messages.Add(std::move(m));
}

void PostHere(RunState& s, int code, std::string_view word, int screen, int row, int field,
              int item, float value) {
    POSTMSG(s, word, value, item, screen, row, field, s.CurrentRecord, code);
}

void PostOwn(RunState& s, int code, int screen, int row, int field, int item, float value) {
    PostHere(s, code, Columns(Record(s, s.CurrentRecord), 1, 10), screen, row, field, item, value);
}

}  // namespace vetra
