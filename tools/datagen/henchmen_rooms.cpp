#include "henchmen_rooms.h"

namespace {
constexpr uint16_t kBoulderPile = 3092, kBarrelPile = 3348;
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
    using enum PieceArt;
    return {{.name = "Henchman Piles",
             .basePiece = kBoulderPile,
             .piecesH = 1,
             .piecesV = 2,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {{.what = "boulder pile", .column = 0, .row = 0, .art = kTinted, .mask = kNoMask, .prop = 1,
                         .layer = 4, .hue = kBoulderGrey},
                        {.what = "barrel pile", .column = 0, .row = 1, .art = kTinted, .mask = kNoMask, .prop = 1,
                         .layer = 4, .hue = kBarrelWood, .variant = 1}}}};
}

// Between "Guard Post" on the left and "Kitchen" on the right. The hero
// starts at the left. The rock thrower has his boulders on his
// left and throws them to the right; the brewery henchman has his barrels
// on his right, throws them to the left, toward the hero, and the mace at
// his left is at hand when the hero comes near. High on the right a ledge
// keeps a watching hero out of the way of what they throw.
RoomPlan Quarry() {
    RoomPlan room = FloorRoom("Quarry",  //
                              "(.@....o..............*......)",
                              "........r...........mw........");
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
// the middle of the view.
RoomPlan Kitchen() {
    RoomPlan room = FloorRoom("Kitchen",  //
                              "(.@..........................)",
                              "...............k..............");
    room.front[11] = "(............................)";
    room.sideExits = {"Quarry", "Action Room"};
    room.ownLegend = {{'k', 1288, kMarkers}};  // the cook
    return room;
}


// Guards at their posts, one screen wide, the hero coming in from "Quarry"
// on the right. On the ledge a guard patrols between a wall at his head's
// height and the ledge's drop. Below, a guard walks between a pounder and the
// hero and shoots when the hero stands level with him; a guard generator at
// the left edge opens guard doors, and its guards' arrows strike the barrier
// between them and the rest of the room.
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
                      "s.........fffffff..s",
                      "s..................s",
                      "s..................s",
                      "s..................s",
                      "s..\\...............s",
                      "s..|...............)",
                      "...E.............@.)",
                      "ffffffffffffffffffff"},
            .sideExits = {"", "Quarry"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Barriers"},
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
                       "....................",
                       "g........G..........",
                       "...................."},
            .ownLegend = {
                {'G', 268, kMarkers},    // a guard
                {'g', 268, kMarkers},    // at the edge: a guard generator
                {'P', 10051, kMarkers},  // a pounder, falling to the floor
                {'\\', 285, 4},          // the barrier, top
                {'|', 541, 4},           // its middle
                {'E', 797, 4},           // its bottom
            }};
}
