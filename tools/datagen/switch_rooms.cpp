#include "switch_rooms.h"

#include <string>
#include <utility>

#include "castle_rooms.h"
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
constexpr uint16_t kFirstSwitchStamp = 1802;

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
    };
}

// A grid of `rows` rows of `fill`, its first and last rows and columns
// given, and characters placed at (column, row).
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

std::vector<const char*> Rows(const std::vector<std::string>& grid) {
    std::vector<const char*> rows;
    for (const std::string& row : grid) rows.push_back(row.c_str());
    return rows;
}

}  // namespace

std::vector<SamplePieceSet> SwitchPieceSets() {
    constexpr uint32_t kGateHue = 0x605850, kBarrierHue = 0x4080E0, kStoneHue = 0x807060;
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
        Set("Secret Doors", kSecretDoors, 1, 2,
            {Marked("secret door", 0, 0, kWallMask, 3, kStoneHue, 1),
             Marked("secret door, below", 0, 1, kWallMask, 3, kStoneHue, 2)}),
        Set("Open Secret Doors", kOpenSecretDoors, 1, 2,
            {Marked("open secret door", 0, 0, kNoMask, 3, 0x302820, 1),
             Marked("open secret door, below", 0, 1, kNoMask, 3, 0x302820, 2)}),
    };
}

// East of nothing, its right edge into "Action Room". From the left: the
// start, a chain on channel 0 that raises the gate beyond it, a lever on
// channel 1 that opens the barrier beyond it, and a plate on channel 3 that
// slides the two-row secret door beyond it aside.
const RoomPlan& Gatehouse() {
    constexpr int16_t kColumns = 36, kRows = 14;
    const std::string stone(kColumns, 's'), floor(kColumns, 'f'), empty(kColumns, '.');
    const std::string inside = "s" + std::string(kColumns - 2, '.') + "s";
    static const std::vector<std::string> front =
        Grid(kRows, stone, inside, floor,
             {{6, 11, '\xC1'},  {10, 10, '\xC3'}, {11, 10, '\xC4'}, {10, 11, '\xC5'}, {11, 11, '\xC6'},
              {10, 12, '\xC5'}, {11, 12, '\xC6'}, {15, 11, '\xC2'}, {19, 10, '\xC7'}, {19, 11, '\xC8'},
              {19, 12, '\xC9'}, {23, 12, '\xCA'}, {27, 11, '\xCB'}, {27, 12, '\xCC'}, {35, 11, ')'},
              {35, 12, ')'}});
    static const std::vector<std::string> stamps =
        Grid(kRows, empty, empty, empty,
             {{2, 12, '@'}, {6, 10, '\xCD'}, {10, 10, '\xCD'}, {15, 11, '\xCE'}, {19, 10, '\xCE'}, {23, 12, '\xCF'},
              {27, 11, '\xCF'}});
    static const RoomPlan plan = {
        .name = "Gatehouse",
        .columns = kColumns,
        .rows = kRows,
        .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = Rows(front),
        .sideExits = {"", "Action Room"},
        .doorExits = 0,
        .skyMap = "Castle Sky",
        .pieceSets = {"Basic Stuff", "Gates", "Barriers", "Plates", "Secret Doors", "Open Secret Doors"},
        .stamps = Rows(stamps),
        .ownLegend = GatehouseLegend()};
    return plan;
}

void WriteSwitchRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    WriteRoom(Gatehouse(), &package, builtInCryptKEY, problems);
}

void CheckSwitchRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    CheckRoom(Gatehouse(), &package, nullptr, builtInCryptKEY, problems);
}
