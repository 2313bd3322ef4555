#include "activation_rooms.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "cellar_room.h"
#include "engine/data/plist_tag.h"

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr int16_t kMarkers = 8, kPictures = 4, kRopes = 4, kWalls = 3, kHolders = 2, kSurface = 6;
// The Crypt's gallery: a rope through a platform ("Pest Run") over rope
// middles ("Basic Stuff"), water and a tree ("Hazard Pools"), and the
// mutants' rope guide and exit stamps.
constexpr uint16_t kRopeThroughPlatform = 1664, kRopeMiddle = 276, kPoolWater = 0x2A00, kPoolTree = 0x2A02;
constexpr uint16_t kRopeGuide = 3341, kMutantExit = 3601;
// Where a walking broom turns back.
constexpr uint16_t kBroomTurn = 2311;
// The pests' drop point at a ledge's end and their exit.
constexpr uint16_t kDropPoint = 3342, kPestExit = 3600;
const char* const kBack = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
const char* const kNoStamps = "..............................";

// A room walled all round, with side exits in the three rows over its
// floor; `rows` replaces the rows it names.
std::vector<const char*> Hall(std::initializer_list<std::pair<int, const char*>> rows) {
    std::vector<const char*> front(kRows, "s............................s");
    front.front() = "ssssssssssssssssssssssssssssss";
    front.back() = "ffffffffffffffffffffffffffffff";
    for (int row = 10; row < 13; row++) front[size_t(row)] = "(............................)";
    for (const auto& [row, text] : rows) front[size_t(row)] = text;
    return front;
}

// Layer-8 stamps over the front, in the rows named.
std::vector<const char*> Stamps(std::initializer_list<std::pair<int, const char*>> rows) {
    std::vector<const char*> stamps(kRows, kNoStamps);
    for (const auto& [row, text] : rows) stamps[size_t(row)] = text;
    return stamps;
}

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

// A rat generator of two on every skill, a nest of three with its own
// delays, and on the platform a nest of two whose rats set off right, each
// to pass one or two ropes before it climbs down.
void MenagerieParams(PlistTag* params) {
    EverySkill(Params(params, 10, 11)->FindDictionary("Generator", 1), "Count", 2);
    PlistTag* nest = Params(params, 12, 11)->FindDictionary("Generator", 1);
    EverySkill(nest, "Count", 3);
    EverySkill(nest, "Min Delay", 4);
    EverySkill(nest, "Max Delay", 6);
    PlistTag* ropeNest = Params(params, 17, 4)->FindDictionary("Generator", 1);
    ropeNest->NewLong("Direction", 1);
    ropeNest->NewLong("Ropes", 2);
    EverySkill(ropeNest, "Count", 2);
}

// The note's text and the timed elixir's delay.
void ArmouryParams(PlistTag* params) {
    Params(params, 24, 2)->NewString("Note", "The armour fits whoever finds it.");
    EverySkill(Params(params, 14, 11)->FindDictionary("Timing", 1), "Delay", 10);
}

// A mutant generator at the left edge, and a guard with a generator.
void CryptParams(PlistTag* params) {
    EverySkill(Params(params, 0, 9)->FindDictionary("Generator", 1), "Count", 2);
}
void BarracksParams(PlistTag* params) {
    EverySkill(Params(params, 14, 11)->FindDictionary("Generator", 1), "Count", 1);
}
}  // namespace

// The rats' way through the room's right half: from the nest on the right
// platform over two ropes that hang down to a ledge, off the ledge's right
// end, which is a drop point, and along the floor to the exit stamp by the
// room's right side. The floor's creatures, holes and generator lie from
// column 8 on, the snakes on the middle platform and the bats under the
// ceiling of the room's right half, away from where a hero arrives at the
// start and by either side: they come at him across the room, in his
// sight, and a hero standing at the start lives ten seconds and more.
RoomPlan Menagerie() {
    RoomPlan room = Room("Menagerie",
                         Hall({
                             {1, "s............B..C...LY...D...s"},
                             {3, "s...K.........P..............s"},
                             {4, "s............ST..n...........s"},
                             {5, "s..ffff.....ffff.ff|ff|fff...s"},
                             {6, "s..................:..:......s"},
                             {7, "s.......W..........:..:M.....s"},
                             {8, "s..................:..:......s"},
                             {9, "s.<...............ffffffff>..s"},
                             {10, "(.......H.J..................)"},
                             {11, "(........RG.N...........F..U.)"},
                             {12, "(.@.......Q..Z...............)"},
                         }),
                         "Armoury", "Ante Room");
    // The 1281 stalactite is shifted 32 pixels left, over the 1025 one.
    room.stamps = Stamps({{0, ".....................9........"},
                          {9, ".........................v...."},
                          {12, "............................e."}});
    room.pieceSets = {"Basic Stuff", "Pest Run"};
    room.ownLegend = {
        {'B', 256, kMarkers},  {'C', 512, kMarkers},  {'D', 768, kMarkers},  // bats by tier
        {'R', 257, kMarkers},                                                // a rat; at 'G' with a generator
        {'G', 257, kMarkers},  {'N', 265, kMarkers},                         // rat nest
        {'S', 258, kMarkers},  {'T', 514, kMarkers},                         // snakes
        {'W', 259, kMarkers},  {'F', 1547, kMarkers},                        // crows
        {'M', 260, kMarkers},  {'P', 261, kMarkers},  {'U', 262, kMarkers},  // mosquito, spider, grub
        {'K', 271, kMarkers},  {'Q', 1296, kMarkers},                        // book, bottles
        {'L', 1025, kMarkers}, {'Y', 1281, kMarkers}, {'9', 3344, kMarkers},  // stalactites, offset
        {'H', 1545, kMarkers}, {'J', 1546, kMarkers},                         // holes
        {'Z', 1035, kMarkers}, {'<', 2566, kMarkers}, {'>', 2567, kMarkers},  // swarm and its zone
        {'n', 265, kMarkers},                                                 // the ropes' rat nest
        {'|', kRopeThroughPlatform, kRopes}, {':', kRopeMiddle, kRopes},
        {'v', kDropPoint, kMarkers}, {'e', kPestExit, kMarkers},
    };
    room.pieceParams = MenagerieParams;
    return room;
}

RoomPlan Armoury() {
    RoomPlan room = Room("Armoury",
                         Hall({
                             {2, "s..1..2..3..4..5..6..7..8....s"},
                             {3, "s.ffffffffffffffffffffffff...s"},
                             {5, "s..A...B...k.......K.........s"},
                             {7, "s..E.F.G.H.......I...J.......s"},
                             {9, "s..ffff.....................Os"},
                             {11, "(..X..Y..V....2.....h........)"},
                             {12, "(.@.....Q....................)"},
                         }),
                         "Crypt", "Menagerie");
    // Markers over cells whose front holds a holder or a torch bracket.
    room.stamps = Stamps({{5, "...........C.................."}, {11, "...M..S......................."}});
    room.ownLegend = {
        {'1', 1, kMarkers},     {'2', 2, kMarkers},     {'3', 3, kMarkers},    {'4', 4, kMarkers},
        {'5', 5, kMarkers},     {'6', 6, kMarkers},     {'7', 7, kMarkers},    {'8', 8, kMarkers},
        {'A', 14, kMarkers},    {'B', 15, kMarkers},    {'C', 16, kMarkers},  // torches
        {'k', 3104, kHolders},                                                // a torch bracket
        {'K', 1052, kPictures},                                               // a candle
        {'E', 8610, kMarkers},  {'F', 8611, kMarkers},  {'G', 8612, kMarkers}, {'H', 8613, kMarkers},
        {'I', 9795, kMarkers},  {'J', 9796, kMarkers},                        // fire jets
        {'O', 13360, kMarkers},                                               // elixir generator
        {'X', 1306, kPictures}, {'Y', 1564, kPictures},                       // weapon holders
        {'M', 11, kMarkers},    {'S', 12, kMarkers},    {'V', 13, kMarkers},  // mace, shovel, hammer
        {'h', 8608, kMarkers},  {'Q', 3586, kMarkers},                        // sword, boat
    };
    room.pieceParams = ArmouryParams;
    return room;
}

// A stone step two columns wide before the block: a standing jump from the
// floor lands on it clear of the block's face, and a second one from there
// reaches the block's top, which no jump from the floor does. Beyond the
// block the strip before the pool is kept clear of brooms, so that a hero
// who comes down there has room to run at the pool and jump it.
RoomPlan Crypt() {
    RoomPlan room = Room("Crypt",
                         Hall({
                             {2, "s..P.............Z...Z.......s"},
                             {4, "s..ffffff....................s"},
                             {6, "s..A....C....E....G.....M....s"},
                             {7, "s...................ff|fff|ffs"},
                             {8, "s........ffffffff.....:...:..s"},
                             {9, "s.....................:...:..s"},
                             {10, "(............M..........B....)"},
                             {11, "(...M.....Mh.sss....R.R......)"},
                             {12, "(.@........sssss..........Y..)"},
                             {13, "ffffffffffffffffffWWffffffffff"},
                         }),
                         "Barracks", "Armoury");
    room.ownLegend = {
        {'M', 267, kMarkers},  {'U', 267, kMarkers},                          // mutants; 'U' a generator
        {'h', 17866, kWalls},  {'P', 1034, kMarkers}, {'Z', 2310, kMarkers},  // hovering, parachutes
        {'A', 1027, kMarkers}, {'C', 1028, kMarkers}, {'E', 1029, kMarkers},
        {'G', 1294, kMarkers}, {'R', 269, kMarkers},  {'B', 270, kMarkers},  // brooms, bucket
        {'|', kRopeThroughPlatform, kRopes},  {':', kRopeMiddle, kRopes},
        {'W', kPoolWater, kWalls}, {'Y', kPoolTree, kWalls},
        {'q', kRopeGuide, kMarkers}, {'e', kMutantExit, kMarkers}, {'t', kBroomTurn, kMarkers},
    };
    // The edge generator in the wall of the left column; the hovering
    // mutant's marker over its layer-3 piece; over the gallery on the right,
    // the rope guide above the right-hand rope and the no-climb stamp on the
    // left-hand rope's top; the mutants' exit at the floor's right end, and
    // three columns short of it the stamp where the brooms beyond the pool
    // turn back, so that they keep clear of a hero coming in by the right
    // side from "Armoury".
    room.stamps = Stamps({{6, "..........................q..."},
                          {7, "......................Z......."},
                          {9, "U............................."},
                          {11, "...........M.................."},
                          {12, ".........................t..e."}});
    room.pieceSets = {"Hazard Pools", "Basic Stuff", "Pest Run"};
    room.pieceParams = CryptParams;
    return room;
}

RoomPlan Barracks() {
    RoomPlan room = Room("Barracks",
                         Hall({
                             {4, "s..ffffff..........ffffff....s"},
                             {11, "(G....C.......G......W.......)"},
                             {12, "(.@....................VH....)"},
                         }),
                         "Water", "Crypt");
    room.ownLegend = {
        {'G', 268, kMarkers},   // guards, one at the edge and one with a generator
        {'C', 1030, kMarkers},  // a crossbow guard
        {'W', 1031, kMarkers},  // the whip henchman
        {'H', 1287, kMarkers},  // the shovel henchman, standing on the floor
        {'V', 12, kMarkers},    // his shovel, at his feet
    };
    room.pieceParams = BarracksParams;
    return room;
}

// Two pools in the floor, plain water and water that glints, each two cells
// wide with ground between them for a run-up: a running jump clears either.
RoomPlan WaterRoom() {
    RoomPlan room = Room("Water",
                         Hall({
                             {12, "(.@..........................)"},
                             {13, "ffffffff~~ffffffGGffffffffffff"},
                         }),
                         "Tangled Roots", "Barracks");
    room.ownLegend = {{'G', kGlintingWater, kSurface}};  // water that glints
    room.pieceSets = {"Water", "Water Glints"};
    return room;
}

RoomPlan TangledRoots() {
    RoomPlan room = Room("Tangled Roots",
                         Hall({
                             {1, "s.rr...rr....rr.....rr...rr..s"},
                             {10, "(............................)"},
                             {11, "(.................g..........)"},
                             {12, "(.@..........................)"},
                         }),
                         "Action Room", "Water");
    room.stamps = Stamps({{1, "..RL...RL....RL.....RL...RL..."}});
    room.ownLegend = {
        {'R', 1548, kMarkers},  // roots that drop leaves and grubs
        {'L', 1549, kMarkers},  // roots that drop leaves only
        {'g', 5852, kWalls},    // the moon gate, shut
    };
    room.pieceSets = {"Tangled Roots"};
    return room;
}
