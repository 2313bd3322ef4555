#include "room_boss_sheets.h"

#include <cstdint>
#include <iterator>

#include "game/core/frame_registry.h"
#include "game_sheets.h"
#include "layout_files.h"

namespace {

struct BossSheet {
    const char* name;
    int16_t width, height;
    GridLayout layout;
};

// Every frame of an action in one cell size, row after row from (4, 4),
// within 320 x 240.
const BossSheet kBossSheets[] = {
    {"Enemies/Dragon", 320, 240, {"Dragon", 57, 58, {4, 4}, 96, 56, 3}},
    {"Enemies/Wizard", 320, 240, {"Wizard", 354, 358, {4, 4}, 40, 56, 7}},
    {"Enemies/Witch", 320, 240, {"Witch", 351, 353, {4, 4}, 48, 64, 6}},
    {"Objects/Skull Jaw", 128, 80, {"Skull Jaw", 297, 297, {4, 4}, 112, 72, 1}},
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
