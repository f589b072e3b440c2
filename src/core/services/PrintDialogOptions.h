// What a print command asks of the print dialog and what the dialog hands back: the dialog's
// flags and the page range, whose setters keep Min <= FromPage <= ToPage <= Max.
#pragma once

namespace korva {

// The dialog's flags.
inline constexpr int kPrintSelection = 1;    // the Selection choice is (to be) chosen
inline constexpr int kPrintPageNums = 2;     // the page-range choice is (to be) chosen
inline constexpr int kPrintNoSelection = 4;  // the Selection choice is disabled
inline constexpr int kPrintToFile = 32;      // the output goes to a file

class PrintDialogOptions {
public:
    int flags = 0;

    int Min() const { return min_; }
    int Max() const { return max_; }
    int FromPage() const { return from_; }
    int ToPage() const { return to_; }

    // Each setter stores the value (0 for a negative one) and moves the others so that the
    // order holds: the ones that must not be below it are raised to it, the ones that must not
    // be above it are lowered to it.
    void SetMin(int value);
    void SetMax(int value);
    void SetFromPage(int value);
    void SetToPage(int value);

    // The range the dialog returned, stored as it came.
    void SetChosenRange(int from, int to) {
        from_ = from;
        to_ = to;
    }

    // The options every graph window prints with: the page-range choice, no Selection choice,
    // pages from 1.
    static PrintDialogOptions ForPicture() {
        PrintDialogOptions o;
        o.flags = kPrintPageNums | kPrintNoSelection;
        o.SetMin(1);
        return o;
    }

private:
    int min_ = 0;
    int max_ = 0;
    int from_ = 0;
    int to_ = 0;
};

}  // namespace korva
