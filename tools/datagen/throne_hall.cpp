#include "throne_hall.h"

#include "set_builder.h"

namespace {
constexpr int16_t kColumns = 24, kRows = 14;
constexpr uint8_t kWallStones = 2, kFloorStones = 3, kStamps = 8;
constexpr uint32_t kCracked = 0x8A7A6A, kBroken = 0x4A4038, kStand = 0xA08050;

// Pieces the game knows by their global numbers: the stones that break as
// the throne topples (floor 13875, wall 13877, each over two cells) and
// what they break into (13363 to 13366); the trophy stand.
constexpr uint16_t kThrone = 13359, kBrokenStones = 13363, kFloorStone = 13875, kWallStone = 13877;
constexpr uint16_t kTrophyStand = 17869, kTrophy = 10, kWindLoop = 1555;
// The pull chain (of "Basic Stuff") and the switch channel it fires from the
// stamp above it, which every cracked stone carries too: each pull breaks
// the first whole one and rocks the throne, the fifth brings it down. The
// helmet's marker, which the game sets on the standing throne.
constexpr uint16_t kChain = 794, kChannel0 = 1802, kHelmet = 8610;
constexpr uint16_t kFirstTreasure = 3920, kTreasures = 20;
constexpr int16_t kTreasureLayer = 4;

// The legend with the treasures' characters added: 0xC0 and on.
std::vector<PieceLegend> TreasureLegend(std::vector<PieceLegend> legend) {
    for (uint16_t i = 0; i < kTreasures; i++)
        legend.push_back({char(0xC0 + i), uint16_t(kFirstTreasure + i), kTreasureLayer});
    return legend;
}
}  // namespace

std::vector<SamplePieceSet> ThroneHallPieceSets() {
    using enum PieceArt;
    return {
        SetBuilder("Throne Stones", kBrokenStones, 4, 3)
            .Add({kFloorStone, kFloorStone + 1}, "cracked floor stone", kTinted, kCracked, kPlatformMask, kFloorStones)
            .Add({kWallStone, kWallStone + 1}, "cracked wall stone", kMarker, kCracked, kNoMask, kWallStones)
            .Add({kBrokenStones, kBrokenStones + 1}, "broken floor stone", kTinted, kBroken, kPlatformMask,
                 kFloorStones)
            .Add({kBrokenStones + 2, kBrokenStones + 3}, "broken wall stone", kMarker, kBroken, kNoMask, kWallStones)
            .Done(),
        SetBuilder("Trophy Stand", kTrophyStand, 1, 1)
            .Add({kTrophyStand}, "trophy stand", kMarker, kStand, kNoMask, kWallStones)
            .Done(),
    };
}

RoomPlan ThroneHall() {
    return {.name = "Throne Hall",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssss",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s..t................t..s",
                "s......................s",
                "s..........WVWVWVWV....s",
                "s......c...............s",
                // the twenty treasures' pictures along the floor
                "s\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3.Us",
                "fffffffffffffffFGfffffff",
            },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Throne Stones", "Trophy Stand", "Treasures"},
            .stamps = {
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                ".......1...1.1.1.1......",
                "...................h....",
                "...@............T.....aw",
                "...............1........",
            },
            .ownLegend = TreasureLegend({
                {'F', kFloorStone, kFloorStones},
                {'G', uint16_t(kFloorStone + 1), kFloorStones},
                {'W', kWallStone, kWallStones},
                {'V', uint16_t(kWallStone + 1), kWallStones},
                {'U', kTrophyStand, kWallStones},
                {'T', kThrone, kStamps},
                {'a', kTrophy, kStamps},
                {'w', kWindLoop, kStamps},
                {'c', kChain, 4},
                {'1', kChannel0, kStamps},
                {'h', kHelmet, kStamps},
            })};
}
