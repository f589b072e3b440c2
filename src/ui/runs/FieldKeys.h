// Keystrokes that move the focus on a screen by themselves: the error table walks from a
// screen's first field to the field at fault with Tab and Enter keys.
#pragma once

namespace korva {

// Queues `tabs` Tab keys and then, when `enter`, one Enter key, each delivered to whichever
// control has the focus when it arrives; the caller does not wait for them.
void SendTabKeys(int tabs, bool enter);

}  // namespace korva
