// Message boxes: the one route by which the program tells the user something or asks a
// question. The Qt layer shows real boxes; tests answer by script and record what was shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    // A box whose text names records of a file, each on a line of its own as it stands there:
    // the box shows those lines in a fixed-pitch font, so that their columns line up. The
    // title and text are as Show takes them; `records` are looked for in the text in their
    // order, and one the text does not hold as a whole line is passed over.
    virtual MessageAnswer ShowWithRecords(const std::string& title, const std::string& text,
                                          const std::vector<std::string>& records, MessageIcon icon,
                                          MessageButtons buttons) {
        (void)records;
        return Show(title, text, icon, buttons);
    }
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
