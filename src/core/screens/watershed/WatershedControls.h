// The standard distributions shared by the rainfall and storm rainfall screens.
#pragma once

#include <string>
#include <vector>

#include "screens/Control.h"

namespace korva::watershed {

// The five standard distributions of the rainfall and storm screens' lists.
inline std::vector<std::string> StandardDistributions() {
    return {"BELM 6 hr", "BELM 24 hr Type I", "BELM 24 hr Type I A", "BELM 24 hr Type II",
            "BELM 24 hr Type III"};
}
// The distribution code and the duration of list entry 0-4.
inline const char* DistributionCode(int index) {
    static const char* codes[] = {"", "TYPE1", "TYPE1A", "TYPE2", "TYPE3"};
    return index >= 0 && index <= 4 ? codes[index] : "";
}
inline const char* DistributionDuration(int index) {
    return index == 0 ? "6" : "24";
}

}  // namespace korva::watershed
