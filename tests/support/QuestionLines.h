// How the tests read a store question's text: its own sentences apart from the lines that name a
// value, a row or a record.
#pragma once

#include <string>
#include <string_view>

namespace korva::test {

// Whether a line of a store question is one of the question's own sentences, which name nothing:
// its heading ("The screens of …", "Storing the … puts in"), what follows the heading ("and values
// that are not stored:"), a screen's heading, what Yes does to the records and the values, the
// question and its answers, and how many more a list holds.
inline bool QuestionsOwnLine(std::string_view line) {
    for (std::string_view own : {"The screens of", "Storing the ", "On the \"", "and ", "Store the element",
                                 "Yes stores", "of its stored", "(and ", "A row is stored"})
        if (line.starts_with(own)) return true;
    return line.empty() || (line.starts_with("The ") && (line.find(" stored without") != std::string_view::npos ||
                                                         line.find(" stored with ") != std::string_view::npos));
}

}  // namespace korva::test
