#include "screens/auxspillway/AuxChainScreen.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "text/NumberText.h"

namespace korva {

NavTarget AuxChainScreen::OutputOptionsOrStore() const {
    return IsRoot() ? NavTarget::Show("STRfrmOutputOption") : NavTarget::StoreElement();
}

void AuxChainScreen::SelectFromCode(const std::string& option) {
    if (!Value(option)) Select(option);
}

double TypedNumber(std::string_view text) {
    const double v = LeadingNumber(text);
    if (v != 0.0) return v;
    // Zero also stands for a number out of range: tell an overflow from a true zero.
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    std::size_t end = pos;
    bool digits = false;
    bool point = false;
    while (end < text.size()) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++end;
    }
    if (!digits || end >= text.size() || (text[end] != 'E' && text[end] != 'e')) return v;
    std::size_t e = end + 1;
    bool minus = false;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) minus = text[e++] == '-';
    long exponent = 0;
    bool any = false;
    while (e < text.size() && text[e] >= '0' && text[e] <= '9') {
        if (exponent < 100000) exponent = exponent * 10 + (text[e] - '0');
        any = true;
        ++e;
    }
    if (!any || minus) return v;  // an exponent that underflows reads as zero
    // The mantissa is not zero and the value overflowed.
    bool nonZero = false;
    for (std::size_t i = pos; i < end; ++i)
        if (text[i] >= '1' && text[i] <= '9') nonZero = true;
    if (!nonZero) return v;
    const double inf = std::numeric_limits<double>::infinity();
    return negative ? -inf : inf;
}

std::string MessageNumber(double value) {
    const double largest = std::numeric_limits<double>::max();
    if (std::isnan(value)) value = 0;
    if (value > largest) value = largest;
    if (value < -largest) value = -largest;
    return NumberText(value);
}

FieldRule NumberRule(std::function<bool(double)> refused, std::string message, std::vector<std::string> chain,
                     KeyFilter keys) {
    // The typed text read again: a number too large for a double is out of every range.
    FieldCheck check = RefuseWhen(std::move(refused), std::move(message));
    FieldRule rule = FieldRule::Chain(std::move(chain), [check](double, const std::string& text) {
        return check(TypedNumber(text), text);
    });
    rule.keys = std::move(keys);
    return rule;
}

}  // namespace korva
