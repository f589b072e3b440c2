// The third step of the store check (StoreCheck.h): the box, cell or list item of the held block's
// reading that showed each field that changed or went (StoreFields), and whether the element
// opened again still shows it there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "elements/StoreReading.h"

namespace korva::storecheck {

struct FieldChanged;

// Boxes of options that share one field of the records (ScreenModel::OptionsSharingAField): the
// screen, as it stands of itself, and the option the box belongs to ("" where it belongs to none).
std::pair<const ScreenModel*, std::string> SharingOf(const StoreReadings& r, const ScreenBox& box);
// The option of those sharing the box's field that the element opened again chooses, where it
// is another than the box's: the field holds that option's value, or none.
std::optional<FieldSharingOption> OtherOptionAgain(const StoreReadings& r, const ScreenBox& box);
// The box of another option sharing its field that the element opened again shows `text` in,
// read back as that option's value (a watershed length without its slope read as a time of
// concentration); none where it shows it in no such box.
std::optional<ScreenBox> ReadAsOtherOption(const StoreReadings& r, const ScreenBox& box, const std::string& text);

// What showed a field of the held block.
struct FieldBoxes {
    // The boxes, cells and list items of the held block's reading that show the field's value.
    std::vector<ScreenBox> same;
    // Of them (or of all, for a value a box shows converted), those the field gives their value:
    // the one that shows it where no other field or box can, else those that show another once
    // the field holds what it is stored with.
    std::vector<ScreenBox> gives;
    // The options, check boxes and lists of the held reading that the field, holding what it is
    // stored with, turns: it is a choice's code where there are any.
    std::vector<BlockReading::Selection> turned;
    // Past the readings the check may make: `gives` are the boxes that show the value.
    bool bounded = false;
};

class BoxFinder {
  public:
    explicit BoxFinder(const StoreReadings& readings) : r_(readings) {}

    FieldBoxes Of(const FieldChanged& field);
    // A material's item of the held block as the item of the number the material has now (none
    // where it was deleted); any other box as it is.
    ScreenBox StoredItem(ScreenBox box) const;
    // Whether the element opened again shows in a box what the held block gave it, as a value of
    // its own (not what the screen shows of itself, an offer from another element among it).
    bool ShowsAgain(const ScreenBox& box) const;
    // Whether the box shows a value of the held block: not a box of an option sharing a field that
    // the held block does not choose (the time of concentration the reading fills from column 41
    // beside a watershed length and slope).
    bool OfChosenOption(const ScreenBox& box) const;

  private:
    // The boxes that show the field's value, in the order of the held reading's values.
    std::vector<ScreenBox> Showing(const FieldChanged& field);
    // The boxes the field gives its value, found by readings of the held block changed in it.
    void Gives(const FieldChanged& field, FieldBoxes& boxes);
    // Whether `readings` more readings of the held block stay within the bound.
    bool MayRead(int readings);

    const StoreReadings& r_;
    // The held values by what they give (ValueKey), each with where it stands among the held
    // reading's values; those a box shows as its record writes it after a prefix (a fill's
    // detachment rate after its minus sign); the words of the held block by their values. Each
    // field changed looks them up, whatever the block's size.
    bool indexed_ = false;
    std::unordered_map<std::string, std::vector<std::size_t>> valuesByKey_;
    std::vector<std::pair<std::size_t, std::string_view>> writtenAfterPrefix_;
    std::optional<std::unordered_map<std::string, int>> heldWords_;
    // The held block's reading with the screens the user was shown shown in turn.
    std::optional<BlockReading> heldShown_;
    // The readings of the held block changed field by field cost a reading of the block each: past
    // some tens of MB read so (a block far larger than the screens write, many of whose fields
    // changed), the fields left are judged by the boxes that show their values alone.
    static constexpr std::size_t kReadingBytes = std::size_t{32} << 20;
    std::size_t readingBytesLeft_ = kReadingBytes;
};

}  // namespace korva::storecheck
