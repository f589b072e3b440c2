// The colour and font dialogs.
#pragma once

#include <array>
#include <optional>

#include "platform/TextFont.h"

namespace korva {

class PickerService {
public:
    virtual ~PickerService() = default;
    // The colour dialog, opened in full with `initial` selected and the 16 custom colours
    // offered (each red + 256 green + 65536 blue). Returns the colour chosen, or -1 when the
    // user cancelled. Custom colours defined in the dialog are not kept.
    virtual int PickColor(int initial, const std::array<int, 16>& customColors) = 0;
    // The font dialog preset with `initial`; nothing when the user cancelled.
    virtual std::optional<TextFont> PickFont(const TextFont& initial) = 0;
};

}  // namespace korva
