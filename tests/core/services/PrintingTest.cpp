#include <gtest/gtest.h>

#include "services/ListingPrint.h"
#include "services/PageFit.h"
#include "services/PrintDialogOptions.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

TEST(PrintDialogOptions, TheSettersKeepThePageRangeInOrder) {
    PrintDialogOptions o;
    o.SetMin(1);
    EXPECT_EQ(o.Min(), 1);
    EXPECT_EQ(o.FromPage(), 1);
    EXPECT_EQ(o.ToPage(), 1);
    EXPECT_EQ(o.Max(), 1);

    PrintDialogOptions p;
    p.SetMax(5);
    p.SetFromPage(7);
    EXPECT_EQ(p.FromPage(), 7);
    EXPECT_EQ(p.ToPage(), 7);
    EXPECT_EQ(p.Max(), 7);
    p.SetToPage(3);
    EXPECT_EQ(p.FromPage(), 3);
    EXPECT_EQ(p.ToPage(), 3);
    EXPECT_EQ(p.Max(), 7);

    PrintDialogOptions q;
    q.SetMin(-4);
    q.SetMax(-1);
    q.SetFromPage(-2);
    q.SetToPage(-9);
    EXPECT_EQ(q.Min() + q.Max() + q.FromPage() + q.ToPage(), 0);

    const PrintDialogOptions picture = PrintDialogOptions::ForPicture();
    EXPECT_EQ(picture.flags, 6);
    EXPECT_EQ(picture.Max(), 1);
}

struct FitCase {
    const char* what;
    double sourceWidth, sourceHeight, pageWidth, pageHeight;
    double x, y, width, height;
};

// Each case through a placement function: the box the picture gets on the page.
template <class Place, std::size_t N>
void ExpectPlaces(Place place, const FitCase (&cases)[N]) {
    for (const FitCase& c : cases) {
        const auto fit = place(c.sourceWidth, c.sourceHeight, c.pageWidth, c.pageHeight);
        ASSERT_TRUE(fit) << c.what;
        EXPECT_DOUBLE_EQ(fit->x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(fit->y, c.y) << c.what;
        EXPECT_DOUBLE_EQ(fit->width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(fit->height, c.height) << c.what;
    }
}

TEST(PageFit, PicturesLandInsideTheMarginsOfThePage) {
    constexpr double in = 1440;
    const FitCase cases[] = {
        // Printable area 8 by 10.5 inches: 7 by 3.5 inches, 0.75 inch in and 0.5 inch down.
        {"twice as wide as high", 2, 1, 8 * in, 10.5 * in, 0.75 * in, 0.5 * in, 7 * in, 3.5 * in},
        {"tall: the height decides, centred", 1, 2, 8 * in, 10.5 * in, 1.625 * in, 0.5 * in, 4.75 * in, 9.5 * in},
        // A page not larger than an inch is used whole; small prints get no offsets.
        {"page of one inch", 2, 1, in, 2000, 1080, 0, in, 720},
        {"tiny print", 4, 1, 1000, 5000, 0, 0, 1000, 250},
    };
    ExpectPlaces(FitToPage, cases);
    // A picture of height 0, or a page without area, cannot be fitted.
    EXPECT_FALSE(FitToPage(10, 0, 8000, 8000));
    EXPECT_FALSE(FitToPage(10, 10, 0, 8000));
}

TEST(PageFit, APictureAtItsOwnSizeStandsInTheCornerAndShrinksOnlyToFit) {
    constexpr double in = 1440;
    const FitCase cases[] = {
        {"fits", 6000, 3000, 8 * in, 10.5 * in, 0, 0, 6000, 3000},
        {"too wide", 16 * in, 4 * in, 8 * in, 10.5 * in, 0, 0, 8 * in, 2 * in},
        {"too high", 4 * in, 21 * in, 8 * in, 10.5 * in, 0, 0, 2 * in, 10.5 * in},
    };
    ExpectPlaces(AtOwnSize, cases);
    EXPECT_FALSE(AtOwnSize(10, 0, 8000, 8000));
}

TEST(ListingPrint, LinesPerPageHoldTwoBack) {
    EXPECT_EQ(ListingLinesPerPage(10), 18);
    EXPECT_EQ(ListingLinesPerPage(7), 26);
    EXPECT_EQ(ListingLinesPerPage(66.7), 0);  // three lines less two is too few
    EXPECT_EQ(ListingLinesPerPage(50), 2);
    EXPECT_EQ(ListingLinesPerPage(0), 0);
}

TEST(ListingPrint, PagesCutAtLineEndsWithTheRestOnALastPage) {
    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ListingPages("a\r\nb\r\nc", 2), (Pages{{"a", "b"}, {"c"}}));
    // A text that ends with a line end and fills whole pages: the last page holds nothing but
    // its number.
    EXPECT_EQ(ListingPages("a\r\nb\r\n", 2), (Pages{{"a", "b"}, {""}}));
    EXPECT_EQ(ListingPages("a\nb\nc\n", 2), (Pages{{"a", "b"}, {"c", ""}}));
    EXPECT_EQ(ListingPages("one line", 5), (Pages{{"one line"}}));
}

TEST(ListingPrint, EachCopyIsNumberedFromPageOne) {
    test::FakePrinter printer;
    printer.lineHeight = 50;  // two lines a page
    printer.copies = 2;
    EXPECT_EQ(PrintListing(printer, "1\n2\n3", {}), PrintOutcome::Printed);
    ASSERT_EQ(printer.pages.size(), 4u);
    EXPECT_EQ(printer.pages[0].number, 1);
    EXPECT_EQ(printer.pages[1].number, 2);
    EXPECT_EQ(printer.pages[2].number, 1);
    EXPECT_EQ(printer.pages[3].lines, std::vector<std::string>{"3"});
    EXPECT_EQ(printer.jobs, 1);
    EXPECT_EQ(printer.ended, 1);
}

TEST(ListingPrint, NothingIsPrintedForAnEmptyTextOrAHugeFont) {
    test::FakePrinter printer;
    EXPECT_EQ(PrintListing(printer, "", {}), PrintOutcome::NothingPrinted);
    printer.lineHeight = 80;
    EXPECT_EQ(PrintListing(printer, "text", {}), PrintOutcome::NothingPrinted);
    EXPECT_EQ(printer.jobs, 0);
    // A printer that cannot tell the copies prints one.
    printer.lineHeight = 10;
    printer.copies = 0;
    EXPECT_EQ(PrintListing(printer, "text", {}), PrintOutcome::Printed);
    EXPECT_EQ(printer.pages.size(), 1u);
}

TEST(ListingPrint, AFailingPrinterIsReportedAndTheJobEnded) {
    test::FakePrinter printer;
    printer.lineHeight = 50;
    printer.failAtPage = 2;
    EXPECT_EQ(PrintListing(printer, "1\n2\n3\n4", {}), PrintOutcome::Failed);
    EXPECT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.ended, 1);
}

TEST(ListingPrint, TheViewerPrintsTheSelectionOnlyWhenTheDialogChoseIt) {
    test::FakePrinter printer;
    // Nothing selected: the Selection choice is disabled and the whole text printed.
    EXPECT_EQ(PrintViewerText(printer, "whole", "", {}), PrintOutcome::Printed);
    EXPECT_EQ(printer.dialogFlags.back(), kPrintNoSelection);
    EXPECT_EQ(printer.pages.back().lines, std::vector<std::string>{"whole"});
    // Text selected: the dialog opens with Selection chosen.
    EXPECT_EQ(PrintViewerText(printer, "whole", "sel", {}), PrintOutcome::Printed);
    EXPECT_EQ(printer.dialogFlags.back(), kPrintSelection);
    EXPECT_EQ(printer.pages.back().lines, std::vector<std::string>{"sel"});
    printer.returnedFlags = 0;
    PrintViewerText(printer, "whole", "sel", {});
    EXPECT_EQ(printer.pages.back().lines, std::vector<std::string>{"whole"});
    // A cancelled dialog prints nothing, whatever it was asked.
    printer.confirm = false;
    const std::size_t before = printer.pages.size();
    EXPECT_EQ(PrintViewerText(printer, "whole", "", {}), PrintOutcome::Cancelled);
    EXPECT_EQ(printer.pages.size(), before);
}

}  // namespace
}  // namespace korva
