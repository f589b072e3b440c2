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
};

}  // namespace korva
