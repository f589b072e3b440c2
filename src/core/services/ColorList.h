// The colour list: the one palette of the environment, 21 colours in which every picture is
// drawn (background, foreground, the curves and fills of the graphs, ten material colours).
// Each colour is red + 256 green + 65536 blue. The start-up defaults are replaced by the
// colours the user saved (settings section "ColorList", keys "0" to "20", decimal texts);
// colours picked one by one and Restore Defaults are saved there, a list read from a file
// lasts for the run only.
#pragma once

#include <array>
#include <string>

#include "elements/ElementStore.h"

namespace korva {

class SettingsStore;

inline constexpr int kColorEntries = 21;
using ColorTable = std::array<int, kColorEntries>;

// The entries by what they colour.
enum ColorEntry : int {
    kColorBackground = 0,  // the main window, the schematic and the graph pictures
    kColorForeground = 1,  // frames, axes, titles and text of the graphs
    kColorASProfile = 2,
    kColorASErosion = 3,
    kColorInflowHydrograph = 4,
    kColorOutflowHydrograph = 5,
    kColorASHydrograph = 6,
    kColorPSHydrograph = 7,
    kColorBarrier = 8,
    kColorTopsoilFill = 9,
    kColorGeneralFill = 10,
    kColorMaterial1 = 11,  // materials 1 to 10 are entries 11 to 20
};

constexpr int RgbColor(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
constexpr int RedOf(int color) { return color & 0xFF; }
constexpr int GreenOf(int color) { return (color >> 8) & 0xFF; }
constexpr int BlueOf(int color) { return (color >> 16) & 0xFF; }

inline constexpr const char* kColorListSection = "ColorList";

// A material as the colour legend names it.
struct LegendMaterialName {
    std::string description;
    std::string headcutIndex;
};

class ColorList {
public:
    ColorList();

    static ColorTable StartUpDefaults();
    // The defaults of Restore Defaults: the start-up ones with the barrier in (238, 43, 15).
    static ColorTable RestoredDefaults();

    // The colour of an entry (0 to 20); black outside the list.
    int Color(int entry) const;
    const ColorTable& Table() const { return table_; }
    // The 16 custom colours the colour dialog offers: entries 0 to 15 as they were when the
    // list was last loaded or restored.
    const std::array<int, 16>& CustomColors() const { return custom_; }

    // Start-up: the defaults, each replaced by the saved colour of its key. A saved text that
    // is not a whole number from 0 to 16777215 leaves the default.
    void LoadColors(const SettingsStore& settings);
    // A colour picked for one entry: kept and saved under the entry's key.
    void SetPicked(int entry, int color, SettingsStore& settings);
    // Restore Defaults: the restored defaults, the custom colours rebuilt, all 21 saved.
    void RestoreDefaults(SettingsStore& settings);
    // A whole list read from a colour-list file: for this run only, nothing saved.
    void SetAll(const ColorTable& table) { table_ = table; }

    // The form name of the window that last opened the colour-list editor; kept after the
    // editor closes until the next opener sets it.
    std::string callerName;
    // How many materials the legend may name, and their names: set when the legend is drawn
    // for the material graph window, kept for the run.
    int LegendMaterialCount = 0;
    std::array<LegendMaterialName, 13> LegendMaterialNames{};

private:
    void RebuildCustomColors();

    ColorTable table_{};
    std::array<int, 16> custom_{};
};

}  // namespace korva
