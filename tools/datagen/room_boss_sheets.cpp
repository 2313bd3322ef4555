#include "room_boss_sheets.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game_sheets.h"
#include "layout_files.h"

namespace {

struct BossSheet {
    const char* name;
    int16_t width, height;
    GridLayout layout;
};

// The bucket that hangs in the dragon's lair takes the dragon's sheet, and
// the water it pours too: under the dragon, the bucket tipping (7 frames,
// wood), the water falling out of it (5, blue) and the poured column's 16-px
// segments (4: the top, two middles and the base; pale blue).
struct BucketFamily {
    int16_t action;
    int8_t frames;
    Point origin;  // (v, h)
    int16_t width, height;
    int8_t colour;
};
constexpr BucketFamily kBucketFamily[] = {
    {54, 7, {124, 4}, 32, 32, 6},
    {55, 5, {160, 4}, 32, 48, 2},
    {56, 4, {160, 180}, 32, 16, 5},
};

std::vector<OwnCell> BucketCells() {
    std::vector<OwnCell> cells;
    for (const BucketFamily& family : kBucketFamily)
        for (int8_t step = 0; step < family.frames; step++) {
            const auto left = int16_t(family.origin.h + step * family.width);
            cells.push_back(OwnCell{family.action, step,
                                    Rect{family.origin.v, left, int16_t(family.origin.v + family.height),
                                         int16_t(left + family.width)},
                                    family.colour});
        }
    return cells;
}
const std::vector<OwnCell> kBucketCells = BucketCells();

// Every frame of an action in one cell size, row after row from (4, 4),
// within 320 x 240.
const BossSheet kBossSheets[] = {
    {"Enemies/Dragon", 320, 240, {"Dragon", 54, 58, {4, 4}, 96, 56, 3, kBucketCells, 0, 57}},
    {"Enemies/Wizard", 320, 240, {"Wizard", 354, 358, {4, 4}, 40, 56, 7}},
    {"Enemies/Witch", 320, 240, {"Witch", 351, 353, {4, 4}, 48, 64, 6}},
    {"Objects/Skull Jaw", 128, 80, {"Skull Jaw", 297, 297, {4, 4}, 112, 72, 1}},
    // The throne that topples, drawn upright: its one frame.
    {"Objects/Black Knight's Throne", 80, 112,
     {"Black Knight's Throne", action::bkthrone, action::bkthrone, {4, 4}, 64, 96, 1}},
};

}  // namespace

void WriteRoomBossSheets(const std::string& dataFolder, std::string* problems) {
    SetupFrames();
    for (const BossSheet& sheet : kBossSheets)
        if (!WriteGridSheet(dataFolder, sheet.name, sheet.width, sheet.height, sheet.layout))
            *problems += std::string("could not write \"") + sheet.name + "\"\n";
}

void CheckRoomBossSheets(const std::string& dataFolder, std::string* problems) {
    SetupFrames();
    for (const BossSheet& sheet : kBossSheets)
        CheckGridSheet(dataFolder, sheet.name, sheet.width, sheet.height, sheet.layout, problems);
}
