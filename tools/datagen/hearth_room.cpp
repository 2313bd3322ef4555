#include "hearth_room.h"

#include "set_builder.h"

namespace {

constexpr int16_t kColumns = 20, kRows = 14;
constexpr uint8_t kHearthLayer = 4;
constexpr uint32_t kHearthStone = 0x6A5A4A, kCaveDark = 0x201810;

// The closed fireplace: two pieces over three; open, its first column shows
// the cave's mouth.
constexpr uint16_t kHearthTop = 7782, kHearthBottom = 8038;
constexpr uint16_t kOpenTop = 8809, kOpenBottom = 9065;

}  // namespace

std::vector<SamplePieceSet> HearthRoomPieceSets() {
    using enum PieceArt;
    return {
        SetBuilder("Hearth", kHearthTop, 3, 2)
            .AddRun(kHearthTop, 2, "fireplace's top", kTinted, kHearthStone, kWallMask, kHearthLayer)
            .AddRun(kHearthBottom, 3, "fireplace", kTinted, kHearthStone, kWallMask, kHearthLayer)
            .Done(),
        SetBuilder("Open Hearth", kOpenTop, 1, 2)
            .Add({kOpenTop, kOpenBottom}, "the cave's mouth behind the fireplace", kMarker, kCaveDark, kNoMask,
                 kHearthLayer)
            .Done(),
    };
}

// The floor is row 13; the fireplace fills rows 10 and 11 at columns 14 to
// 16 (its top two columns wide) over a hearth stone a cell high, stone behind and above it, where a
// fireball thrown from the floor meets it. The hero starts at column 4.
RoomPlan HearthRoom() {
    return {.name = "Hearth Room",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssss", "s..................s", "s..................s",
                      "s..................s", "s..................s", "s..................s",
                      "s..................s", "s..................s", "s..................s",
                      "s.............ssssss", "s.............12ssss", "s.............456sss",
                      "s...@.........ssssss", "ffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Hearth", "Open Hearth"},
            .ownLegend = {{'1', kHearthTop, kHearthLayer},
                          {'2', kHearthTop + 1, kHearthLayer},
                          {'4', kHearthBottom, kHearthLayer},
                          {'5', kHearthBottom + 1, kHearthLayer},
                          {'6', kHearthBottom + 2, kHearthLayer}}};
}
