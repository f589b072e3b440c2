// "Junction Information": the one screen of a bifurcation point, its ID and seven comment lines.
#pragma once

#include "screens/ScreenModel.h"

namespace korva {

class JunctionScreen : public ScreenModel {
public:
    static constexpr const char* kFormName = "JCTfrmJunction";
    static constexpr int kCommentLines = 7;

    explicit JunctionScreen(Session& session);

    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Junction Information"; }
    int GoToNumber() const override { return 36; }
    std::string HelpTopic() const override { return "html/korv4ilq.htm"; }
    CloseClass Closing() const override { return CloseClass::StoreAndReturn; }

    // Next and Previous both store the element and return to the schematic.
    NavTarget NextTarget() const override { return NavTarget::StoreElement(); }
    NavTarget PreviousTarget() const override { return NavTarget::StoreElement(); }

    static const std::string& CommentName(int i) { return CommentLineName(i); }
};

}  // namespace korva
