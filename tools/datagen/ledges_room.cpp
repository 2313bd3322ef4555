/*
 * Holds the plan of one room of stepped floors and passes it to the shared room writer and
 * checker. Both go through LedgesRoom, so the check compares against the very plan that was
 * written, and it needs the package written beforehand.
 */
#include "ledges_room.h"

#include "castle_rooms.h"
#include "engine/levels/level.h"
#include "levels_package.h"

// Columns are 32 pixels wide; the floors' tops lie at v 416 (the ground),
// 384 (the ledge), 352 (the platform and the middle floor) and 320 (the
// high floor).
const RoomPlan& LedgesRoom() {
    static const char* const kBackWall = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
    // Used for rows 2 to 4 of the back, making windows three cells high.
    static const char* const kWindows = "bbbbbbwwwwbbbbbbbbbbbbbwwwwbbbbbbbbwwwbb";
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A top lies at its row times 32: row 10 gives 320. The gap at columns 22 to 24 drops
    // from there to row 13, 96 pixels.
    static const RoomPlan plan = {
        .name = "Ledges",
        .columns = 40,
        .rows = 14,
        .back = {kBackWall, kBackWall, kWindows, kWindows, kWindows, kBackWall, kBackWall, kBackWall, kBackWall,
                 kBackWall, kBackWall, kBackWall, kBackWall, kBackWall},
        .front = {
            "ssssssssssssssssssssssssssssssssssssssss",
            "s......................................s",
            "s......................................s",
            "s......................................s",
            "s......................................s",
            "s......................................s",
            "s......................................s",
            "s......................................s",
            "s.........t................t...........s",
            "s......................................s",
            "s.ccc.........ssssssss...sssss.........s",
            "s...........ffssssssss...sssssssss.....s",
            "s.@......sssssssssssss...sssssssss...kks",
            "sffffffffsssssssssssssfffsssssssssfffffs",
        },
        .sideExits = {},
        .doorExits = 0,
        .skyMap = "Castle Sky"};
    return plan;
}

void WriteLedgesRoom(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    WriteRoom(LedgesRoom(), &package, builtInCryptKEY, problems);
}

// Must use the same key as the writing.
void CheckLedgesRoom(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    CheckRoom(LedgesRoom(), &package, nullptr, builtInCryptKEY, problems);
}
