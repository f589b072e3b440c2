// Names for the cases of a parameterised test. Each case describes itself through a PrintTo
// beside its type; that text is what a failure prints as the case, and, cut down to letters,
// digits and underscores, the case's name in the test list, in CTest and in every log. A
// description met before in the same table gets "_2", "_3", ... so that names stay unique.
//
//     void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " at " << c.decimals; }
//     INSTANTIATE_TEST_SUITE_P(Examples, RoundToDecimalsTest, testing::Values(...), CaseNames());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace korva::test {

// A test name from a description: every run of characters other than letters and digits
// becomes one underscore, none is left at either end, and the sign of a negative number is
// the word "minus".
inline std::string CaseName(const std::string& description) {
    std::string name;
    bool gap = false;
    auto word = [&](const std::string& w) {
        if (gap && !name.empty()) name += '_';
        name += w;
        gap = false;
    };
    for (std::size_t i = 0; i < description.size(); ++i) {
        const auto c = static_cast<unsigned char>(description[i]);
        const bool sign = c == '-' && i + 1 < description.size() &&
                          (std::isdigit(static_cast<unsigned char>(description[i + 1])) || description[i + 1] == '.');
        if (sign) {
            gap = true;
            word("minus");
            gap = true;
        } else if (std::isalnum(c)) {
            word(std::string(1, static_cast<char>(c)));
        } else {
            gap = true;
        }
    }
    return name.empty() ? "case" : name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: names each case by its description.
// gtest makes a new generator for every case, once per case and per test of the suite, in the
// table's order, so the names given so far are kept per case type, and a case named before at
// its place in the table keeps its name for the suite's other tests.
struct CaseNames {
    template <typename T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        static std::set<std::string> issued;
        static std::map<std::pair<std::size_t, std::string>, std::string> named;
        const std::string base = CaseName(testing::PrintToString(info.param));
        const auto before = named.find({info.index, base});
        if (before != named.end()) return before->second;
        std::string name = base;
        for (int n = 2; issued.count(name) != 0; ++n) name = base + "_" + std::to_string(n);
        issued.insert(name);
        named[{info.index, base}] = name;
        return name;
    }
};

}  // namespace korva::test
