// Message boxes: the one route by which the program tells the user something or asks a
// question. The Qt layer shows real boxes; tests answer by script and record what was shown.
#pragma once

#include <optional>
#include <string>

namespace korva {

enum class MessageIcon { None, Information, Exclamation, Question, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A box with its buttons; `defaultButton` names, by its answer, the button that Enter
    // presses (none: the first button). Overrides repeat the same default.
    virtual MessageAnswer Show(const std::string& title, const std::string& text, MessageIcon icon,
                               MessageButtons buttons,
                               std::optional<MessageAnswer> defaultButton = std::nullopt) = 0;
    // The refusal sound of a key that a box does not take.
    virtual void Beep() = 0;
    // An input box: a prompt over a text box that holds `preset`, OK and Cancel. The text
    // confirmed, or nothing when the box was cancelled (or cannot be shown).
    virtual std::optional<std::string> Ask(const std::string& /*title*/, const std::string& /*prompt*/,
                                           const std::string& /*preset*/) {
        return std::nullopt;
    }

    // An OK box with the exclamation icon.
    void Warn(const std::string& title, const std::string& text) {
        Show(title, text, MessageIcon::Exclamation, MessageButtons::Ok);
    }
};

// The title a box without its own title shows.
inline constexpr const char* kApplicationTitle = "Korva2005";

}  // namespace korva
