#include "activation_rooms.h"

#include <string>

#include "cellar_room.h"
#include "engine/data/plist_tag.h"

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr int16_t kMarkers = 8, kPictures = 4, kWalls = 3, kHolders = 2, kSurface = 6;
const char* const kBack = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
const char* const kNoStamps = "..............................";

int32_t CellOf(int16_t column, int16_t row) { return int32_t(row) * kColumns + column; }

PlistTag* Params(PlistTag* params, int16_t column, int16_t row) {
    return params->FindDictionary(std::to_string(CellOf(column, row)).c_str(), 1);
}

// Each skill's dictionary of a group, with the same value under `key`.
void EverySkill(PlistTag* group, const char* key, int32_t value) {
    for (const char* skill : {"Beginner", "Intermediate", "Advanced"})
        group->FindDictionary(skill, 1)->NewLong(key, value);
}

RoomPlan Room(const char* name, std::vector<const char*> front, const char* leftRoom, const char* rightRoom) {
    return {.name = name,
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, kBack),
            .front = std::move(front),
            .sideExits = {leftRoom, rightRoom},
            .doorExits = 0,
            .skyMap = "Castle Sky"};
}

// A rat generator of two on every skill, and a nest of three with its own
// delays.
void MenagerieParams(PlistTag* params) {
    EverySkill(Params(params, 7, 11)->FindDictionary("Generator", 1), "Count", 2);
    PlistTag* nest = Params(params, 12, 11)->FindDictionary("Generator", 1);
    EverySkill(nest, "Count", 3);
    EverySkill(nest, "Min Delay", 4);
    EverySkill(nest, "Max Delay", 6);
}

// The note's text and the timed elixir's delay.
void ArmouryParams(PlistTag* params) {
    Params(params, 24, 2)->NewString("Note", "The armour fits whoever finds it.");
    EverySkill(Params(params, 14, 11)->FindDictionary("Timing", 1), "Delay", 10);
}

// A mutant generator at the left edge, and a guard with a generator.
void CryptParams(PlistTag* params) { EverySkill(Params(params, 0, 9)->FindDictionary("Generator", 1), "Count", 2); }
void BarracksParams(PlistTag* params) {
    EverySkill(Params(params, 14, 11)->FindDictionary("Generator", 1), "Count", 1);
}
}  // namespace

RoomPlan Menagerie() {
    RoomPlan room = Room("Menagerie",
                         {
                             "ssssssssssssssssssssssssssssss",
                             "s.B...C...D.........LY.......s",
                             "s............................s",
                             "s...K.........P..............s",
                             "s............................s",
                             "s..ffff.....ffff.....ffff....s",
                             "s............................s",
                             "s.......W..............M.....s",
                             "s............................s",
                             "s.<.......................>..s",
                             "(.H....J.....................)",
                             "(..R...G....N....S..T...F..U.)",
                             "(.@....Q.....Z...............)",
                             "ffffffffffffffffffffffffffffff",
                         },
                         "Armoury", "Ante Room");
    // The 1281 stalactite is shifted 32 pixels left, over the 1025 one.
    room.stamps = {".....................9........", kNoStamps, kNoStamps, kNoStamps, kNoStamps,
                   kNoStamps, kNoStamps, kNoStamps, kNoStamps, kNoStamps, kNoStamps, kNoStamps,
                   kNoStamps, kNoStamps};
    room.ownLegend = {
        {'B', 256, kMarkers},  {'C', 512, kMarkers},  {'D', 768, kMarkers},   // bats by tier
        {'R', 257, kMarkers},                                               // a rat; at 'G' with a generator
        {'G', 257, kMarkers},  {'N', 265, kMarkers},                        // rat nest
        {'S', 258, kMarkers},  {'T', 514, kMarkers},                        // snakes
        {'W', 259, kMarkers},  {'F', 1547, kMarkers},                       // crows
        {'M', 260, kMarkers},  {'P', 261, kMarkers},  {'U', 262, kMarkers}, // mosquito, spider, grub
        {'K', 271, kMarkers},  {'Q', 1296, kMarkers},                       // book, bottles
        {'L', 1025, kMarkers}, {'Y', 1281, kMarkers}, {'9', 3344, kMarkers},  // stalactites, offset
        {'H', 1545, kMarkers}, {'J', 1546, kMarkers},                       // holes
        {'Z', 1035, kMarkers}, {'<', 2566, kMarkers}, {'>', 2567, kMarkers},  // swarm and its zone
    };
    room.pieceParams = MenagerieParams;
    return room;
}

RoomPlan Armoury() {
    RoomPlan room = Room("Armoury",
                         {
                             "ssssssssssssssssssssssssssssss",
                             "s............................s",
                             "s..1..2..3..4..5..6..7..8....s",
                             "s.ffffffffffffffffffffffff...s",
                             "s............................s",
                             "s..A...B...k.......K.........s",
                             "s............................s",
                             "s..E.F.G.H.......I...J.......s",
                             "s............................s",
                             "s..ffff.....................Os",
                             "(............................)",
                             "(..X..Y..V....2.....h........)",
                             "(.@.....Q....................)",
                             "ffffffffffffffffffffffffffffff",
                         },
                         "Crypt", "Menagerie");
    // Markers over cells whose front holds a holder or a torch bracket.
    room.stamps = {kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   "...........C..................",
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   "...M..S.......................",
                   kNoStamps,
                   kNoStamps};
    room.ownLegend = {
        {'1', 1, kMarkers},     {'2', 2, kMarkers},     {'3', 3, kMarkers},     {'4', 4, kMarkers},
        {'5', 5, kMarkers},     {'6', 6, kMarkers},     {'7', 7, kMarkers},     {'8', 8, kMarkers},
        {'A', 14, kMarkers},    {'B', 15, kMarkers},    {'C', 16, kMarkers},     // torches
        {'k', 3104, kHolders},                                                   // a torch bracket
        {'K', 1052, kPictures},                                                  // a candle
        {'E', 8610, kMarkers},  {'F', 8611, kMarkers},  {'G', 8612, kMarkers},  {'H', 8613, kMarkers},
        {'I', 9795, kMarkers},  {'J', 9796, kMarkers},                           // fire jets
        {'O', 13360, kMarkers},                                                  // elixir generator
        {'X', 1306, kPictures}, {'Y', 1564, kPictures},                          // weapon holders
        {'M', 11, kMarkers},    {'S', 12, kMarkers},    {'V', 13, kMarkers},     // mace, shovel, hammer
        {'h', 8608, kMarkers},  {'Q', 3586, kMarkers},                           // sword, boat
    };
    room.pieceParams = ArmouryParams;
    return room;
}

RoomPlan Crypt() {
    RoomPlan room = Room("Crypt",
                         {
                             "ssssssssssssssssssssssssssssss",
                             "s............................s",
                             "s..P.............Z...Z.......s",
                             "s............................s",
                             "s..ffffff....................s",
                             "s............................s",
                             "s..A....C....E....G..........s",
                             "s............................s",
                             "s........ffffffff............s",
                             "s............................s",
                             "(.......................B....)",
                             "(...M.....Mh.....R....R......)",
                             "(.@..........................)",
                             "ffffffffffffffffffffffffffffff",
                         },
                         "Barracks", "Armoury");
    room.ownLegend = {
        {'M', 267, kMarkers},   {'U', 267, kMarkers},                          // mutants; 'U' a generator
        {'h', 17866, kWalls},   {'P', 1034, kMarkers},  {'Z', 2310, kMarkers},  // hovering, parachutes
        {'A', 1027, kMarkers},  {'C', 1028, kMarkers},  {'E', 1029, kMarkers},  {'G', 1294, kMarkers},
        {'R', 269, kMarkers},   {'B', 270, kMarkers},                          // brooms, bucket
    };
    // The edge generator in the wall of the left column, and the hovering
// mutant's marker over its layer-3 piece.
    room.stamps = {kNoStamps, kNoStamps, kNoStamps, kNoStamps, kNoStamps, kNoStamps, kNoStamps,
                   kNoStamps, kNoStamps, "U.............................", kNoStamps,
                   "...........M..................", kNoStamps, kNoStamps};
    room.pieceParams = CryptParams;
    return room;
}

RoomPlan Barracks() {
    RoomPlan room = Room("Barracks",
                         {
                             "ssssssssssssssssssssssssssssss",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s..ffffff..........ffffff....s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "(............................)",
                             "(G....C.......G......W..H....)",
                             "(.@..........................)",
                             "ffffffffffffffffffffffffffffff",
                         },
                         "Water", "Crypt");
    room.ownLegend = {
        {'G', 268, kMarkers},   // guards, one at the edge and one with a generator
        {'C', 1030, kMarkers},  // a crossbow guard
        {'W', 1031, kMarkers},  // the whip henchman
        {'H', 1287, kMarkers},  // the shovel henchman
    };
    room.pieceParams = BarracksParams;
    return room;
}

RoomPlan WaterRoom() {
    RoomPlan room = Room("Water",
                         {
                             "ssssssssssssssssssssssssssssss",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "(............................)",
                             "(............................)",
                             "(.@.......GGGGGGGG...........)",
                             "ffffffffff~~~~~~~~ffffffffffff",
                         },
                         "Tangled Roots", "Barracks");
    room.ownLegend = {{'G', 15932, kSurface}};  // glints over the water
    room.pieceSets = {"Water"};
    return room;
}

RoomPlan TangledRoots() {
    RoomPlan room = Room("Tangled Roots",
                         {
                             "ssssssssssssssssssssssssssssss",
                             "s.rr...rr....rr.....rr...rr..s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................s",
                             "s............................)",
                             "s.................g..........)",
                             "s.@..........................)",
                             "ffffffffffffffffffffffffffffff",
                         },
                         "", "Water");
    room.stamps = {kNoStamps,
                   "..RL...RL....RL.....RL...RL...",
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps,
                   kNoStamps};
    room.ownLegend = {
        {'R', 1548, kMarkers},   // roots that drop leaves and grubs
        {'L', 1549, kMarkers},   // roots that drop leaves only
        {'g', 5852, kWalls},     // the moon gate, shut
    };
    room.pieceSets = {"Tangled Roots"};
    return room;
}
