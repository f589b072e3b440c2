// Reading numbers, letters and option letters out of the columns of a control record.
#pragma once

#include <string>
#include <string_view>

namespace vetra {

// The number in columns first..last (1-based) of a record: digits, "." and the signs count,
// every other character is skipped; the value is held in single precision after each step.
// Columns beyond the record read as blanks; an empty or blank field gives 0.
float XGET(std::string_view record, int first, int last);

// True when any column first..last holds the letter (exact, case-sensitive).
bool GOOPTION(std::string_view record, int first, int last, char letter);

// A number truncated toward zero to the 16-bit range the checker's integers have.
int ToInteger(float value);

// Column c (1-based) of a record; a blank beyond its end.
char Column(std::string_view record, int column);

// Columns first..last of a record, as far as the record reaches.
std::string_view Columns(std::string_view record, int first, int last);

// Columns first..last of a record with the blanks beyond its end: always last - first + 1
// characters.
std::string PaddedColumns(std::string_view record, int first, int last);

// True when every column first..last is a blank.
bool IsBlank(std::string_view record, int first, int last);

}  // namespace vetra
