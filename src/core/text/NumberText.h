// Number texts: every conversion between numbers and the texts of records, boxes and cells.
//
// None of these depend on the process locale: records always use "." as the decimal point.
#pragma once

#include <string>
#include <string_view>

namespace korva {

// Rounds to `decimals` decimals, half away from zero, and cuts the text after the last kept
// decimal. When the rounded value is whole no decimal point is written ("2" for 1.995 at 2
// decimals); otherwise the result has exactly `decimals` decimals ("2.00" for 2).
std::string RoundToDecimals(double value, int decimals);

// Converts a whole text to a number (blanks at both ends ignored; sign, digits, one decimal
// point, exponent). Anything else, an empty text or an out-of-range value gives 0.
double SafeToDouble(std::string_view text);

// Like SafeToDouble, but tells whether the text was a number at all.
bool TryParseDouble(std::string_view text, double& value);

// Whether two texts give the same value: the same text but for blanks at either end, or the same
// number written otherwise ("3.2" and "3.20"). A sign tells apart what the number is ("-0", a
// fill's detachment rate, beside "0", a percent clay).
bool SameValue(std::string_view a, std::string_view b);

// The number a text begins with: blanks skipped, an optional sign, digits with an optional
// decimal point and an optional exponent; reading stops at the first character that cannot
// continue the number. 0 when the text does not begin with a number ("12ab" reads 12).
double LeadingNumber(std::string_view text);

// Plain decimal text of a value with at most `significant` significant digits, never in
// exponent form, no trailing zeros, a leading zero before the point of a value below 1
// ("0.5", "-1.25", "2"). This is the standard number-to-text conversion of the records.
std::string DecimalText(double value, int significant = 15);

// The number text of boxes and cells: a blank before a value of zero or more and a minus
// sign before a negative one, no zero before the decimal point (" .15625", " 1", "-.5").
std::string NumberText(double value);

}  // namespace korva
