#include "henchmen_rooms.h"

#include "entry_rooms.h"

namespace {
constexpr uint16_t kBoulderPile = 3092, kBarrelPile = 3348;
// The slaves: the piece that places them and the two pieces of their
// picture, where a whip's crack makes them yell.
constexpr uint16_t kSlavesPlace = 4040, kSlavesLeft = 4297, kSlavesRight = 4298;
constexpr uint32_t kSlavesHue = 0xB08060;
// A key hook's two halves (of "Basic Stuff").
constexpr uint16_t kHookLeft = 1304, kHookRight = 1305;
constexpr int16_t kMarkers = 8;
constexpr uint32_t kBoulderGrey = 0x707070, kBarrelWood = 0x8A5A2A;

// A room of the castle's size with a floor along its bottom and nothing
// else, the rows given in place.
RoomPlan FloorRoom(const char* name, const char* floorRow, const char* markerRow) {
    std::vector<const char*> front(14, "s............................s");
    front[0] = "ssssssssssssssssssssssssssssss";
    front[12] = floorRow;
    front[13] = "ffffffffffffffffffffffffffffff";
    std::vector<const char*> stamps(14, "..............................");
    stamps[12] = markerRow;
    return {.name = name,
            .columns = 30,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = front,
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Henchman Piles"},
            .stamps = stamps,
            .ownLegend = {}};
}
}  // namespace

std::vector<SamplePieceSet> HenchmenRoomPieceSets() {
    // A tinted layer-4 piece without a mask at (column, row) of its set.
    const auto scenery = [](const char* what, int16_t column, int16_t row, uint32_t hue, int variant) {
        return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kTinted, .mask = kNoMask,
                           .prop = 1, .layer = 4, .hue = hue, .variant = variant};
    };
    return {{.name = "Henchman Piles",
             .basePiece = kBoulderPile,
             .piecesH = 1,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {scenery("boulder pile", 0, 0, kBoulderGrey, 0), scenery("barrel pile", 0, 1, kBarrelWood, 1)}},
            {.name = "Slaves",
             .basePiece = kSlavesPlace,
             .piecesH = 3,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {scenery("slaves' place", 0, 0, kSlavesHue, 2), scenery("slaves, left", 1, 1, kSlavesHue, 3),
                        scenery("slaves, right", 2, 1, kSlavesHue, 4)}}};
}

// Reached from "Guard Post" by a doorway beside the start, whose door link
// names the post: the whip henchman stands right of three slaves and lashes
// them while the hero is away, or the hero when he comes near. A key hook
// at the left of the slaves' ground: at the keyhole that drops its weight
// this time the slaves shake their heads at a hero standing there.
RoomPlan SlavePit() {
    RoomPlan room = FloorRoom("Slave Pit",  //
                              "s.@.d........................s",
                              "..............................");
    room.front[9] = "s...d........................s";
    room.front[10] = "s...d.........P121212........s";
    room.front[11] = "s...d.......hH.121212........s";
    room.stamps[11] = "...q.................W........";
    room.doorExits = 1;
    room.doorExitNames = {"Guard Post"};
    room.pieceSets = {"Basic Stuff", "Slaves"};
    room.ownLegend = {
        {'P', kSlavesPlace, 4}, {'1', kSlavesLeft, 4}, {'2', kSlavesRight, 4},
        {'h', kHookLeft, 4},    {'H', kHookRight, 4},
        {'W', 1031, kMarkers},  // the whip henchman
    };
    return room;
}

// Between "Guard Post" on the left and "Kitchen" on the right. The rock
// thrower has his boulders on his left and throws them to the right; the
// brewery henchman has his barrels on his right, throws them to the left,
// and the mace at his left is at hand when the hero comes near. High on the
// right a ledge keeps a watching hero out of the way of what they throw:
// the hero starts on it and looks down on them before he drops to the floor.
RoomPlan Quarry() {
    RoomPlan room = FloorRoom("Quarry",  //
                              "(......o..............*......)",
                              "........r...........mw........");
    room.front[7] = "s.........................@..s";
    room.front[8] = "s......................ffff..s";
    room.front[11] = "(............................)";
    room.sideExits = {"Guard Post", "Kitchen"};
    room.ownLegend = {
        {'o', kBoulderPile, 4}, {'*', kBarrelPile, 4},
        {'r', 1543, kMarkers},  // the rock thrower
        {'w', 1032, kMarkers},  // the brewery henchman
        {'m', 11, kMarkers},    // the mace
    };
    return room;
}

// Between "Quarry" on the left and "Action Room" on the right. The cook
// stands in the middle of his kitchen and throws knives toward
// the middle of the view. A hero falling out of "Lift Hall" slides in
// from the marker near the right wall, facing left.
RoomPlan Kitchen() {
    RoomPlan room = FloorRoom("Kitchen",  //
                              "(.@..........................)",
                              "...............k..............");
    room.front[9] = "s.........................V..s";
    room.front[11] = "(............................)";
    room.sideExits = {"Quarry", "Action Room"};
    room.pieceSets.push_back("Slide Markers");
    room.ownLegend = {{'k', 1288, kMarkers},  // the cook
                      SlideInLeftMarker()};
    return room;
}


// Guards at their posts, one screen wide, the hero coming in from "Quarry"
// on the right. On the ledge a guard patrols between a wall at his head's
// height and the ledge's drop. Below, a guard walks between a pounder and the
// hero and shoots when the hero stands level with him; a guard generator at
// the left edge opens guard doors, and its guards' arrows strike the barrier
// between them and the rest of the room. Behind the wall that turns the
// ledge guard, a nook floored level with the ledge: arrows shot at a hero
// standing there stick in that wall. A doorway on the floor, left of where
// the hero comes in, leads into "Slave Pit". The floor about the start is
// marked safe: the guards raise their crossbows at him there but shoot only
// once he steps off it; and a low step beside the doorway turns the floor
// guards before they reach him.
RoomPlan GuardPost() {
    return {.name = "Guard Post",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssss",
                      "s..................s",
                      "s..................s",
                      "s..................s",
                      "s...............s..s",
                      "s...............s..s",
                      "s.........fffffffffs",
                      "s..................s",
                      "s..................s",
                      "s.............d....s",
                      "s..\\..........d....s",
                      "s..|..........d..@.)",
                      "...E..........dk...)",
                      "ffffffffffffffffffff"},
            .sideExits = {"", "Quarry"},
            .doorExits = 1,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Barriers"},
            .doorExitNames = {"Slave Pit"},
            .stamps = {"....................",
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       ".............G......",
                       "....................",
                       "....................",
                       "....................",
                       "......P.............",
                       "....................",
                       ".............q......",
                       "g........G......SS..",
                       "...................."},
            .ownLegend = {
                {'G', 268, kMarkers},    // a guard
                {'g', 268, kMarkers},    // at the edge: a guard generator
                {'P', 10051, kMarkers},  // a pounder, falling to the floor
                {'\\', 285, 4},          // the barrier, top
                {'|', 541, 4},           // its middle
                {'E', 797, 4},           // its bottom
                {'S', 3084, kMarkers},   // where the hero is never shot
            }};
}
