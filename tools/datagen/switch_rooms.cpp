#include "switch_rooms.h"

#include <string>
#include <utility>

#include "castle_rooms.h"
#include "door_pieces.h"
#include "engine/levels/level.h"
#include "levels_package.h"

namespace {

// The pieces the game knows by their global numbers, each set placed so
// that its pieces get those numbers (a number n of a set with base b sits
// in column (n AND 0xFF) - (b AND 0xFF), row n / 256 - b / 256).
constexpr uint16_t kGates = 2894;          // the raised gate's edge; closed 3150 over 3406 below
constexpr uint16_t kBarriers = 284;        // open 284; closed 285 over 541 over 797
constexpr uint16_t kPlates = 2584;         // up 2584, down 2585
constexpr uint16_t kSecretDoors = 2632;    // closed 2632 over 2888
constexpr uint16_t kOpenSecretDoors = 136; // open 136 over 392
constexpr uint16_t kMoonGate = 5852;       // closed 3 x 3 from 5852, open 2 x 3 from 5855
constexpr uint16_t kLock = 2954, kFirstRandomDoor = 2058;
constexpr uint16_t kFirstSwitchStamp = 1802, kAnySwitchStamp = 1810;
constexpr uint16_t kLever = 1556, kChain = 794;
constexpr uint16_t kKeyHookLeft = 1304;  // its right half is the next piece (of "Basic Stuff")
// The winch gallery's mechanisms: a side gate (open 1870; closed 2126 over
// 2382 over 2638), a spike wall (1309 over 1565, of "Deadly Wall", whose
// first piece 1053 is what a sunk one leaves), a sliding platform's markers
// (retracted 2839, 2840; slid out 2841, 2842) and a rope winch (wound 28;
// of "Basic Stuff").
constexpr uint16_t kSideGates = 1870, kSpikeWall = 1053, kSlidingPlatform = 2839, kWoundWinch = 28;

SamplePiece Marked(const char* what, int16_t column, int16_t row, int16_t mask, uint8_t layer, uint32_t hue,
                   int variant) {
    return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kMarker, .mask = mask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = variant};
}

SamplePieceSet Set(const char* name, uint16_t base, int16_t columns, int16_t rows, std::vector<SamplePiece> pieces) {
    return {.name = name, .basePiece = base, .piecesH = columns, .piecesV = rows, .hidden = 0, .isPrivate = 0,
            .pieces = std::move(pieces)};
}

// The plan's letters; each stands for a legend character of its own,
// outside the ASCII range and the other rooms' own characters.
std::vector<PieceLegend> GatehouseLegend() {
    return {
        {'\xC1', 794, 4},                                // chain
        {'\xC2', 1556, 4},                               // lever
        {'\xC3', 3150, 3},                               // gate, top left
        {'\xC4', 3151, 3},                               // gate, top right
        {'\xC5', 3406, 3},                               // gate, below
        {'\xC6', 3407, 3},                               // gate, below right
        {'\xC7', 285, 4},                                // barrier, top
        {'\xC8', 541, 4},                                // barrier, middle
        {'\xC9', 797, 4},                                // barrier, bottom
        {'\xCA', kPlates, 4},                            // plate
        {'\xCB', kSecretDoors, 3},                       // secret door
        {'\xCC', uint16_t(kSecretDoors + 256), 3},       // its second row
        {'\xCD', kFirstSwitchStamp, 8},                  // channel 0
        {'\xCE', uint16_t(kFirstSwitchStamp + 1), 8},    // channel 1
        {'\xCF', uint16_t(kFirstSwitchStamp + 3), 8},    // channel 3
        {'\xD8', kBarriers, 4},                          // barrier, open
        {'\xD9', uint16_t(kFirstSwitchStamp + 2), 8},    // channel 2
    };
}

// Characters placed at (column, row) of a room's grid.
struct Placed {
    int16_t column, row;
    char symbol;
};
std::vector<std::string> Grid(int16_t rows, const std::string& top, const std::string& middle,
                              const std::string& bottom, std::initializer_list<Placed> placed) {
    std::vector<std::string> grid(size_t(rows), middle);
    grid.front() = top;
    grid.back() = bottom;
    for (const Placed& p : placed) grid[size_t(p.row)][size_t(p.column)] = p.symbol;
    return grid;
}
// The front of a room walled in stone on top and at the sides, on a floor.
std::vector<std::string> Walled(int16_t columns, int16_t rows, std::initializer_list<Placed> placed) {
    const std::string inside = 's' + std::string(size_t(columns - 2), '.') + 's';
    return Grid(rows, std::string(size_t(columns), 's'), inside, std::string(size_t(columns), 'f'), placed);
}
// A layer of nothing but what is placed.
std::vector<std::string> Only(int16_t columns, int16_t rows, std::initializer_list<Placed> placed) {
    const std::string empty(size_t(columns), '.');
    return Grid(rows, empty, empty, empty, placed);
}

std::vector<const char*> Rows(const std::vector<std::string>& grid) {
    std::vector<const char*> rows;
    for (const std::string& row : grid) rows.push_back(row.c_str());
    return rows;
}

}  // namespace

std::vector<SamplePieceSet> SwitchPieceSets() {
    constexpr uint32_t kGateHue = 0x605850, kBarrierHue = 0x4080E0, kStoneHue = 0x807060, kMoonHue = 0xB0B0D0;
    return {
        Set("Gates", kGates, 2, 3,
            {Marked("raised gate, left", 0, 0, kExitMask, 3, kGateHue, 1),
             Marked("raised gate, right", 1, 0, kNoMask, 3, kGateHue, 2),
             Marked("closed gate, top left", 0, 1, kExitMask, 3, kGateHue, 3),
             Marked("closed gate, top right", 1, 1, kNoMask, 3, kGateHue, 4),
             Marked("closed gate, left", 0, 2, kWallMask, 3, kGateHue, 5),
             Marked("closed gate, right", 1, 2, kWallMask, 3, kGateHue, 6)}),
        Set("Barriers", kBarriers, 2, 3,
            {Marked("open barrier", 0, 0, kNoMask, 4, kBarrierHue, 1),
             Marked("barrier, top", 1, 0, kWallMask, 4, kBarrierHue, 2),
             Marked("barrier, middle", 1, 1, kWallMask, 4, kBarrierHue, 3),
             Marked("barrier, bottom", 1, 2, kWallMask, 4, kBarrierHue, 4)}),
        Set("Plates", kPlates, 2, 1,
            {Marked("plate, up", 0, 0, kNoMask, 4, 0xA0A040, 1), Marked("plate, down", 1, 0, kNoMask, 4, 0x808030, 2)}),
        Set("Secret Doors", kSecretDoors, 3, 2,
            {Marked("secret door", 0, 0, kWallMask, 3, kStoneHue, 1),
             Marked("secret door, below", 0, 1, kWallMask, 3, kStoneHue, 2),
             Marked("wide secret door, left", 1, 0, kWallMask, 3, kStoneHue, 3),
             Marked("wide secret door, right", 2, 0, kWallMask, 3, kStoneHue, 4),
             Marked("wide secret door, below left", 1, 1, kWallMask, 3, kStoneHue, 5),
             Marked("wide secret door, below right", 2, 1, kWallMask, 3, kStoneHue, 6)}),
        Set("Open Secret Doors", kOpenSecretDoors, 3, 2,
            {Marked("open secret door", 0, 0, kNoMask, 3, 0x302820, 1),
             Marked("open secret door, below", 0, 1, kNoMask, 3, 0x302820, 2),
             Marked("open wide secret door, left", 1, 0, kNoMask, 3, 0x302820, 3),
             Marked("open wide secret door, right", 2, 0, kNoMask, 3, 0x302820, 4),
             Marked("open wide secret door, below left", 1, 1, kNoMask, 3, 0x302820, 5),
             Marked("open wide secret door, below right", 2, 1, kNoMask, 3, 0x302820, 6)}),
        // Closed, three by three: its lower rows bar the way. Open, two by
        // three beside where it stood closed.
        Set("Moon Gate", kMoonGate, 5, 3,
            {Marked("moon gate, top left", 0, 0, kNoMask, 3, kMoonHue, 1),
             Marked("moon gate, top", 1, 0, kNoMask, 3, kMoonHue, 2),
             Marked("moon gate, top right", 2, 0, kNoMask, 3, kMoonHue, 3),
             Marked("moon gate, left", 0, 1, kWallMask, 3, kMoonHue, 4),
             Marked("moon gate, middle", 1, 1, kWallMask, 3, kMoonHue, 5),
             Marked("moon gate, right", 2, 1, kWallMask, 3, kMoonHue, 6),
             Marked("moon gate, bottom left", 0, 2, kWallMask, 3, kMoonHue, 7),
             Marked("moon gate, bottom", 1, 2, kWallMask, 3, kMoonHue, 8),
             Marked("moon gate, bottom right", 2, 2, kWallMask, 3, kMoonHue, 9),
             Marked("open moon gate, top left", 3, 0, kNoMask, 3, kMoonHue, 10),
             Marked("open moon gate, top right", 4, 0, kNoMask, 3, kMoonHue, 11),
             Marked("open moon gate, left", 3, 1, kNoMask, 3, kMoonHue, 12),
             Marked("open moon gate, right", 4, 1, kNoMask, 3, kMoonHue, 13),
             Marked("open moon gate, bottom left", 3, 2, kNoMask, 3, kMoonHue, 14),
             Marked("open moon gate, bottom right", 4, 2, kNoMask, 3, kMoonHue, 15)}),
        Set("Side Gates", kSideGates, 1, 4,
            {Marked("open side gate", 0, 0, kNoMask, 4, kGateHue, 1),
             Marked("side gate, top", 0, 1, kWallMask, 4, kGateHue, 2),
             Marked("side gate, middle", 0, 2, kWallMask, 4, kGateHue, 3),
             Marked("side gate, bottom", 0, 3, kWallMask, 4, kGateHue, 4)}),
        // Retracted it is only a slot in the floor's edge; slid out, a floor.
        Set("Sliding Platform", kSlidingPlatform, 4, 1,
            {Marked("platform slot", 0, 0, kNoMask, 4, kStoneHue, 1),
             Marked("platform slot, right", 1, 0, kNoMask, 4, kStoneHue, 2),
             Marked("slid platform", 2, 0, kPlatformMask, 4, kStoneHue, 3),
             Marked("slid platform, right", 3, 0, kPlatformMask, 4, kStoneHue, 4)}),
    };
}

// East of "Arsenal", its right edge into "Action Room". From the left: the
// start, a chain on channel 0 that raises the gate beyond it, a lever on
// channel 1 that opens the barrier beyond it, a plate on channel 3 that
// slides the two-row secret door beyond it aside, and, past an open barrier,
// a plate on channel 2 that shuts the barrier behind the hero (stepped on
// again, it opens it).
const RoomPlan& Gatehouse() {
    constexpr int16_t kColumns = 36, kRows = 14;
    static const std::vector<std::string> front =
        Walled(kColumns, kRows,
             {{6, 11, '\xC1'},  {10, 10, '\xC3'}, {11, 10, '\xC4'}, {10, 11, '\xC5'}, {11, 11, '\xC6'},
              {10, 12, '\xC5'}, {11, 12, '\xC6'}, {15, 11, '\xC2'}, {19, 10, '\xC7'}, {19, 11, '\xC8'},
              {19, 12, '\xC9'}, {23, 12, '\xCA'}, {25, 10, '\xD8'}, {27, 11, '\xCB'}, {27, 12, '\xCC'},
              {30, 12, '\xCA'}, {35, 11, ')'}, {35, 12, ')'}, {0, 11, '('}, {0, 12, '('}});
    static const std::vector<std::string> stamps =
        Only(kColumns, kRows,
             {{2, 12, '@'}, {6, 10, '\xCD'}, {10, 10, '\xCD'}, {15, 11, '\xCE'}, {19, 10, '\xCE'}, {23, 12, '\xCF'},
              {25, 10, '\xD9'}, {27, 11, '\xCF'}, {30, 12, '\xD9'}});
    static const RoomPlan plan = {
        .name = "Gatehouse",
        .columns = kColumns,
        .rows = kRows,
        .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = Rows(front),
        .sideExits = {"Arsenal", "Action Room"},
        .doorExits = 0,
        .skyMap = "Castle Sky",
        .pieceSets = {"Basic Stuff", "Gates", "Barriers", "Plates", "Secret Doors", "Open Secret Doors"},
        .stamps = Rows(stamps),
        .ownLegend = GatehouseLegend()};
    return plan;
}

// Between "Doors" and "Computer Room": three levers on channels 0 to 2 that nothing
// else is tied to, so that their pulls count toward the combination, and a
// closed barrier under the any-switch stamp that the solved combination
// opens. The doorway at the start leads to the door at the far right of
// "Doors", which closes behind the hero.
const RoomPlan& PuzzleRoom() {
    constexpr int16_t kColumns = 24, kRows = 14;
    static const std::vector<std::string> front =
        Walled(kColumns, kRows,
             {{5, 11, '\xD0'}, {9, 11, '\xD0'}, {13, 11, '\xD0'}, {18, 10, '\xD1'}, {18, 11, '\xD2'},
              {18, 12, '\xD3'}, {23, 11, ')'}, {23, 12, ')'}, {0, 11, '('}, {0, 12, '('}, {2, 10, 'd'},
              {2, 11, 'd'}, {2, 12, 'd'}});
    static const std::vector<std::string> stamps =
        Only(kColumns, kRows,
             {{2, 12, '@'}, {1, 11, '1'}, {5, 11, '\xD4'}, {9, 11, '\xD5'}, {13, 11, '\xD6'}, {18, 10, '\xD7'}});
    static const RoomPlan plan = {
        .name = "Puzzle Room",
        .columns = kColumns,
        .rows = kRows,
        .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = Rows(front),
        .sideExits = {"Doors", "Computer Room"},
        .doorExits = 2,
        .skyMap = "Castle Sky",
        .pieceSets = {"Basic Stuff", "Barriers"},
        .doorExitNames = {"", "Doors"},
        .stamps = Rows(stamps),
        .ownLegend = {
            {'\xD0', kLever, 4},
            {'\xD1', 285, 4},  // barrier, top
            {'\xD2', 541, 4},  // middle
            {'\xD3', 797, 4},  // bottom
            {'\xD4', kFirstSwitchStamp, 8},
            {'\xD5', uint16_t(kFirstSwitchStamp + 1), 8},
            {'\xD6', uint16_t(kFirstSwitchStamp + 2), 8},
            {'\xD7', kAnySwitchStamp, 8},
        }};
    return plan;
}

// West of "Puzzle Room", its right edge leading there, and east of "Winch
// Gallery", its left edge leading there. From the left: the start, a key
// hook at head height that gives the key for the locked doors, two
// locked doors of which a random one takes the key, a lever on channel 0
// whose stamp also lies on the right half of the wide secret door beyond
// it, a moon gate barring the way to the right edge, and beyond the gate a
// door linked to the doorway of "Puzzle Room".
const RoomPlan& DoorsRoom() {
    constexpr int16_t kColumns = 34, kRows = 14;
    static const std::vector<std::string> front = [] {
        std::vector<std::string> grid = Walled(kColumns, kRows,
                                             {{3, 11, '\xE7'}, {4, 11, '\xF9'}, {15, 11, '\xE8'}, {18, 11, '\xE9'},
                                              {19, 11, '\xEA'}, {18, 12, '\xEB'}, {19, 12, '\xEC'}, {33, 11, ')'},
                                              {33, 12, ')'}, {0, 11, '('}, {0, 12, '('}});
        for (int16_t left : {5, 10, 31})
            for (int16_t row = 0; row < 3; row++)
                for (int16_t column = 0; column < 2; column++)
                    grid[size_t(10 + row)][size_t(left + column)] = char(0xE0 + 2 * row + column);
        for (int16_t row = 0; row < 3; row++)
            for (int16_t column = 0; column < 3; column++)
                grid[size_t(10 + row)][size_t(27 + column)] = char(0xF0 + 3 * row + column);
        return grid;
    }();
    static const std::vector<std::string> stamps =
        Only(kColumns, kRows,
             {{2, 12, '@'}, {6, 11, '\xE6'}, {11, 11, '\xE6'}, {5, 10, '\xED'}, {10, 10, '\xEE'},
              {15, 11, '\xEF'}, {19, 11, '\xEF'}, {30, 11, '1'}, {31, 10, 'd'}, {31, 11, 'd'}, {31, 12, 'd'}});
    static const RoomPlan plan = {
        .name = "Doors",
        .columns = kColumns,
        .rows = kRows,
        .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = Rows(front),
        .sideExits = {"Winch Gallery", "Puzzle Room"},
        .doorExits = 2,
        .skyMap = "Castle Sky",
        .pieceSets = {"Basic Stuff", "Doors & Windows", "Zorozu Basic", "Secret Doors", "Open Secret Doors", "Moon Gate"},
        .doorExitNames = {"", "Puzzle Room"},
        .stamps = Rows(stamps),
        .ownLegend = [] {
            std::vector<PieceLegend> legend;
            for (int i = 0; i < 6; i++) legend.push_back({char(0xE0 + i), kDoorFrame[i], 3});
            legend.push_back({'\xE6', kLock, 4});
            legend.push_back({'\xE7', kKeyHookLeft, 4});
            legend.push_back({'\xF9', uint16_t(kKeyHookLeft + 1), 4});
            legend.push_back({'\xE8', kLever, 4});
            legend.push_back({'\xE9', uint16_t(kSecretDoors + 1), 3});  // wide secret door, left
            legend.push_back({'\xEA', uint16_t(kSecretDoors + 2), 3});  // right
            legend.push_back({'\xEB', uint16_t(kSecretDoors + 257), 3});
            legend.push_back({'\xEC', uint16_t(kSecretDoors + 258), 3});
            legend.push_back({'\xED', kFirstRandomDoor, 8});
            legend.push_back({'\xEE', uint16_t(kFirstRandomDoor + 1), 8});
            legend.push_back({'\xEF', kFirstSwitchStamp, 8});
            for (int i = 0; i < 9; i++)
                legend.push_back({char(0xF0 + i), uint16_t(kMoonGate + i % 3 + 256 * (i / 3)), 3});
            return legend;
        }()};
    return plan;
}

// West of "Doors", its right edge leading there, and east of "Key Landing",
// its left edge leading there. From the left: the start,
// a lever on channel 1 and the side gate it raises, a chain on channel 2
// and the spike wall it sinks, a lever on channel 3 and the platform it
// slides out over a pit, and a plate on channel 4 under the rope winch it
// lets down.
const RoomPlan& WinchGallery() {
    constexpr int16_t kColumns = 36, kRows = 16;
    static const std::vector<std::string> front = [] {
        std::vector<std::string> grid =
            Walled(kColumns, kRows,
                   {{5, 11, '\x80'},  {8, 10, '\x81'},  {8, 11, '\x82'},  {8, 12, '\x83'}, {11, 11, '\x84'},
                    {16, 11, '\x85'}, {16, 12, '\x86'}, {19, 11, '\x80'}, {23, 13, '\x87'}, {24, 13, '\x88'},
                    {28, 12, '\x89'}, {31, 5, '\x8A'},  {35, 11, ')'},    {35, 12, ')'},
                    {0, 11, '('},     {0, 12, '('}});
        // The floor one row above the bottom, solid rock under it but for
        // the pit the platform slides over.
        for (int16_t row = 13; row < kRows; row++)
            for (int16_t column = 0; column < kColumns; column++)
                if (row == 13 ? column != 23 && column != 24 : row == kRows - 1 || column < 23 || column > 24)
                    grid[size_t(row)][size_t(column)] = row == 13 ? 'f' : 's';
        return grid;
    }();
    static const std::vector<std::string> stamps =
        Only(kColumns, kRows,
             {{2, 12, '@'},
              {5, 11, '\x8B'},
              {8, 10, '\x8B'},
              {11, 10, '\x8C'},
              {16, 11, '\x8C'},
              {19, 11, '\x8D'},
              {23, 13, '\x8D'},
              {28, 12, '\x8E'},
              {31, 5, '\x8E'}});
    static const RoomPlan plan = {
        .name = "Winch Gallery",
        .columns = kColumns,
        .rows = kRows,
        .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = Rows(front),
        .sideExits = {"Key Landing", "Doors"},
        .doorExits = 0,
        .skyMap = "Castle Sky",
        .pieceSets = {"Basic Stuff", "Plates", "Side Gates", "Deadly Wall", "Sliding Platform"},
        .stamps = Rows(stamps),
        .ownLegend = {
            {'\x80', kLever, 4},
            {'\x81', uint16_t(kSideGates + 256), 4},      // side gate, top
            {'\x82', uint16_t(kSideGates + 512), 4},      // middle
            {'\x83', uint16_t(kSideGates + 768), 4},      // bottom
            {'\x84', kChain, 4},
            {'\x85', uint16_t(kSpikeWall + 256), 4},      // spike wall, top
            {'\x86', uint16_t(kSpikeWall + 512), 4},      // bottom
            {'\x87', kSlidingPlatform, 4},
            {'\x88', uint16_t(kSlidingPlatform + 1), 4},
            {'\x89', kPlates, 4},
            {'\x8A', kWoundWinch, 4},
            {'\x8B', uint16_t(kFirstSwitchStamp + 1), 8},
            {'\x8C', uint16_t(kFirstSwitchStamp + 2), 8},
            {'\x8D', uint16_t(kFirstSwitchStamp + 3), 8},
            {'\x8E', uint16_t(kFirstSwitchStamp + 4), 8},
        }};
    return plan;
}

void WriteSwitchRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const RoomPlan* plan : {&Gatehouse(), &PuzzleRoom(), &DoorsRoom(), &WinchGallery()}) WriteRoom(*plan, &package, builtInCryptKEY, problems);
}

void CheckSwitchRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const RoomPlan* plan : {&Gatehouse(), &PuzzleRoom(), &DoorsRoom(), &WinchGallery()})
        CheckRoom(*plan, &package, nullptr, builtInCryptKEY, problems);
}
