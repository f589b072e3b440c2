/*
 * Keeps the page range in order by moving the other three values up or down to the one being set,
 * which is itself changed only from negative to 0.
 */
#include "services/PrintDialogOptions.h"

namespace korva {

namespace {

void Raise(int& other, int v) {
    if (other < v) other = v;
}

void Lower(int& other, int v) {
    if (other > v) other = v;
}

int NotNegative(int value) { return value > 0 ? value : 0; }

}  // namespace

void PrintDialogOptions::SetMin(int value) {
    const int v = NotNegative(value);
    min_ = v;
    Raise(from_, v);
    Raise(to_, v);
    Raise(max_, v);
}

void PrintDialogOptions::SetFromPage(int value) {
    const int v = NotNegative(value);
    from_ = v;
    Raise(to_, v);
    Raise(max_, v);
    Lower(min_, v);
}

void PrintDialogOptions::SetToPage(int value) {
    const int v = NotNegative(value);
    to_ = v;
    Raise(max_, v);
    Lower(from_, v);
    Lower(min_, v);
}

// With a range of 3 to 9, SetMax(5) leaves FromPage at 3 and lowers ToPage to 5.
void PrintDialogOptions::SetMax(int value) {
    const int v = NotNegative(value);
    max_ = v;
    Lower(to_, v);
    Lower(from_, v);
    Lower(min_, v);
}

}  // namespace korva
