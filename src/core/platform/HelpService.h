// Help pages: every Help button and Help menu opens its topic through this service.
#pragma once

#include <string>

namespace korva {

class HelpService {
public:
    virtual ~HelpService() = default;
    // Shows a topic page such as "html/shel6uht.htm"; a missing topic shows the index.
    virtual void ShowTopic(const std::string& topic) = 0;
    // Shows the table of contents.
    virtual void ShowContents(const std::string& topic) = 0;
    // Shows a document that ships beside the program (the release notes): with the desktop's
    // own viewer, or in the help window when the desktop has none.
    virtual void ShowDocument(const std::string& path) = 0;
};

}  // namespace korva
