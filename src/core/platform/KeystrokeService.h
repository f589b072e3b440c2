// Synthetic keystrokes: a key string (services/KeyString.h) delivered as ordinary keyboard
// input to the widget that has the focus when each key arrives, after the sending handler has
// returned. No handler waits for them.
#pragma once

#include <string>

namespace korva {

class KeystrokeService {
public:
    virtual ~KeystrokeService() = default;
    virtual void SendKeys(const std::string& keyString) = 0;
};

}  // namespace korva
