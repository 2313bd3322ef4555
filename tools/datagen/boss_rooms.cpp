#include "boss_rooms.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {
constexpr int16_t kColumns = 30;
constexpr int16_t kMarkers = 8;
constexpr int16_t kWalls = 3;
constexpr uint16_t kTentacle = 1295, kGargoyle = 1291, kWarthog = 1033;
constexpr uint16_t kJetUp = 9795, kJetDown = 9796;
constexpr uint16_t kAnySwitch = 1810;
constexpr uint16_t kFallIntoDungeon = 2573;
constexpr uint16_t kMusicUnderground = 2318;
constexpr uint16_t kGateTopLeft = 3150, kGateTopRight = 3151, kGateLeft = 3406, kGateRight = 3407;

const char* const kBack = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
const char* const kEmptyStamps = "..............................";

// A walled room of these many rows, stone along its top and the rows given
// in place.
std::vector<const char*> Walled(int16_t rows, std::initializer_list<std::pair<int, const char*>> given) {
    std::vector<const char*> front(std::size_t(rows), "s............................s");
    front[0] = "ssssssssssssssssssssssssssssss";
    for (const auto& [row, text] : given) front[std::size_t(row)] = text;
    return front;
}

RoomPlan BossRoom(const char* name, std::vector<const char*> front, std::vector<const char*> stamps,
                  std::vector<const char*> sideExits, std::vector<const char*> pieceSets,
                  std::vector<PieceLegend> legend) {
    const auto rows = int16_t(front.size());
    return {.name = name,
            .columns = kColumns,
            .rows = rows,
            .back = std::vector<const char*>(std::size_t(rows), kBack),
            .front = std::move(front),
            .sideExits = std::move(sideExits),
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = std::move(pieceSets),
            .stamps = std::move(stamps),
            .ownLegend = std::move(legend)};
}
}  // namespace

// Fifteen rows: the floor the hero walks on is row 13, as in the rooms
// beside it, and below its planks lies the water of the moat, seven cells
// wide: the tentacle's cell in the middle and three on each side, the
// stretch it surfaces along. On a ledge at the left end a gate on the
// any-switch stamp shuts off an alcove; the room's tune comes from its
// music stamp.
RoomPlan Moat() {
    std::vector<const char*> stamps(15, kEmptyStamps);
    stamps[1] = ".M............................";
    stamps[7] = "....A.........................";
    stamps[14] = "..............T...............";
    return BossRoom("Moat",
                    Walled(15, {{7, "s...GH.......................s"},
                                {8, "s...IJ.......................s"},
                                {9, "s...IJ.......................s"},
                                {10, "(ffffff......................)"},
                                {11, "(............................)"},
                                {12, "(..........................@.)"},
                                {13, "ffffffffffffffffffffffffffffff"},
                                {14, "sssssssssss~~~~~~~ssssssssssss"}}),
                    std::move(stamps), {"Gargoyle Bridge", "Hog Run"}, {"Gates", "Water"},
                    {{'G', kGateTopLeft, kWalls},
                     {'H', kGateTopRight, kWalls},
                     {'I', kGateLeft, kWalls},
                     {'J', kGateRight, kWalls},
                     {'A', kAnySwitch, kMarkers},
                     {'T', kTentacle, kMarkers},
                     {'M', kMusicUnderground, kMarkers}});
}

// The warthog charges along a platform that ends in a ledge at its left
// and a wall at its right, through a fire jet breathing up from the
// platform and under one breathing down onto it; the hero's way is the
// floor below.
RoomPlan HogRun() {
    std::vector<const char*> stamps(14, kEmptyStamps);
    stamps[5] = "................D.............";
    stamps[8] = "........U...W.................";
    return BossRoom("Hog Run",
                    Walled(14, {{6, "s....................s.......s"},
                                {7, "s....................s.......s"},
                                {8, "s....................s.......s"},
                                {9, "s...fffffffffffffffffs.......s"},
                                {10, "(............................)"},
                                {11, "(............................)"},
                                {12, "(..........................@.)"},
                                {13, "ffffffffffffffffffffffffffffff"}}),
                    std::move(stamps), {"Moat", "Watch Hall"}, {},
                    {{'W', kWarthog, kMarkers}, {'U', kJetUp, kMarkers}, {'D', kJetDown, kMarkers}});
}

// The floor's planks bridge the room but for a pit three cells wide near
// its left wall; what falls through it lands in "Dungeon". The gargoyle
// waits out of sight. Beyond the pit the left edge leads on to "Dragon's
// Lair".
RoomPlan GargoyleBridge() {
    std::vector<const char*> stamps(14, kEmptyStamps);
    stamps[1] = "...............Y..............";
    stamps[2] = "...............Z..............";
    return BossRoom("Gargoyle Bridge",
                    Walled(14, {{10, "(............................)"},
                                {11, "(............................)"},
                                {12, "(...................@........)"},
                                {13, "fff...ffffffffffffffffffffffff"}}),
                    std::move(stamps), {"Dragon's Lair", "Moat"}, {},
                    {{'Y', kGargoyle, kMarkers}, {'Z', kFallIntoDungeon, kMarkers}});
}
