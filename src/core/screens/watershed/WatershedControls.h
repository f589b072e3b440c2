// Short ways to declare the controls of the watershed screens' models.
#pragma once

#include <string>
#include <vector>

#include "screens/Control.h"

namespace korva::watershed {

inline Control TextBox(const std::string& name, int maxLength = 0,
                       const std::string& container = {}) {
    Control c;
    c.name = name;
    c.maxLength = maxLength;
    c.container = container;
    return c;
}

inline Control Label(const std::string& name, const std::string& caption,
                     const std::string& container = {}) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.caption = caption;
    c.container = container;
    return c;
}

inline Control Option(const std::string& name, const std::string& caption, const std::string& group,
                      bool selected, const std::string& container = {}) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Option;
    c.caption = caption;
    c.group = group;
    c.value = selected;
    c.container = container;
    return c;
}

inline Control Frame(const std::string& name, const std::string& caption,
                     const std::string& container = {}) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Frame;
    c.caption = caption;
    c.container = container;
    return c;
}

inline Control List(const std::string& name, std::vector<std::string> items, int index,
                    const std::string& container = {}) {
    Control c;
    c.name = name;
    c.kind = ControlKind::ComboBox;
    c.items = std::move(items);
    c.listIndex = index;
    c.container = container;
    return c;
}

inline Control Button(const std::string& name, const std::string& caption,
                      const std::string& container = {}) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.caption = caption;
    c.container = container;
    return c;
}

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
