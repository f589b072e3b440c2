// The simulator's hydrograph output of a run (extension DHY), as the hydrograph import reads
// it: a hydrograph header record has "3" in column 1 and the hydrograph number in columns 2-5;
// the record after it holds the base time in columns 12-22; the data records follow, each with
// "5" in column 1, the time in columns 2-12 and the discharge in columns 13-23.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korva {

// A header record: "3" in column 1 and columns 2-12 not all blank.
bool IsRunHydrographHeader(const std::string& line);

struct RunHydrographScan {
    // The first record whose keyword is "HYD": the file holds a hydrograph table, which is read
    // as a hydrograph file is (-1 when there is none). Headers after it are not looked for.
    long hydLine = -1;
    // The numbers of the header records before it, in file order.
    std::vector<std::string> numbers;
};
RunHydrographScan ScanRunHydrographs(const std::vector<std::string>& lines);

// The hydrographs the import offers (1, 3, 5, 7 and 9), in this order, among the numbers
// found; a number is compared whole.
struct RunHydrographChoice {
    std::string number;
    std::string label;
};
std::vector<RunHydrographChoice> RunHydrographChoices(const std::vector<std::string>& numbers);

struct RunHydrograph {
    // Times (hours after the base time) and discharges (as read), at most 5000 rows.
    std::vector<std::pair<std::string, std::string>> rows;
};

enum class RunHydrographStatus { Ok, NotFound, Failed };

// Reads the hydrograph of the given number: the data records after its header, while their
// times increase. NotFound when no header carries the number; Failed when a time is no number
// or the file ends inside the header.
RunHydrographStatus ReadRunHydrograph(const std::vector<std::string>& lines,
                                      const std::string& number, RunHydrograph& out);

// The difference of two decimal texts, as exact as their decimals allow, in the tables' number
// text; false when either is no number.
bool DecimalDifference(const std::string& a, const std::string& b, std::string& out);

}  // namespace korva
