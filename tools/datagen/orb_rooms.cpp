#include "orb_rooms.h"

#include "castle_rooms.h"
#include "engine/levels/level.h"
#include "levels_package.h"

namespace {

// Pieces the game knows by their global numbers (a number n of a set with
// base b sits in column (n AND 0xFF) - (b AND 0xFF), row n / 256 - b / 256):
// the orb over a pedestal (7840), a pedestal holding it (8096) and an empty
// one (8352), a wide pedestal's halves (8353, 8354); the emptied stands, a
// stand being a pedestal the builder put a ladder under (8355, and a wide
// one's halves 8356, 8357); the morning star's wall mount (5832) and what
// it shows emptied (6088); the racks 1306 and 1562.
constexpr uint16_t kOrbStands = 7840;
constexpr uint16_t kOrbAbove = 7840, kFilledPedestal = 8096, kEmptyPedestal = 8352, kWideLeft = 8353,
                   kWideRight = 8354;
constexpr uint16_t kEmptyStand = 8355, kEmptyWideStand = 8356, kEmptyWideStandRight = 8357;
constexpr uint16_t kStarMount = 5832, kEmptyMount = 6088;
constexpr uint16_t kRacks = 1306, kRackRight = 1306, kRack = 1562;
constexpr uint16_t kDoorLink0 = 1792;
// The skull's open mouth, which the lowered jaw writes over its closed
// teeth in "Ante Room ll": its left and right halves, dark and open.
constexpr uint16_t kMouthLeft = 17893, kMouthRight = 17894;
constexpr uint32_t kMouthDark = 0x281814;

int16_t Column(uint16_t n, uint16_t base) { return int16_t((n & 0xFF) - (base & 0xFF)); }
int16_t Row(uint16_t n, uint16_t base) { return int16_t(n / 256 - base / 256); }

SamplePiece Marked(const char* what, uint16_t number, uint16_t base, uint32_t hue, int variant) {
    return SamplePiece{.what = what, .column = Column(number, base), .row = Row(number, base),
                       .art = PieceArt::kMarker, .mask = kNoMask, .prop = 2, .layer = 4, .hue = hue,
                       .variant = variant};
}

}  // namespace

std::vector<SamplePieceSet> OrbPieceSets() {
    return {
        {.name = "Orb Stands", .basePiece = kOrbStands, .piecesH = 6, .piecesV = 3, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("orb over its pedestal", kOrbAbove, kOrbStands, 0x40C0F0, 4),
                    Marked("pedestal with its orb", kFilledPedestal, kOrbStands, 0xC0A060, 2),
                    Marked("empty pedestal", kEmptyPedestal, kOrbStands, 0x806040, 1),
                    Marked("wide pedestal, left half", kWideLeft, kOrbStands, 0x806040, 2),
                    Marked("wide pedestal, right half", kWideRight, kOrbStands, 0x806040, 3),
                    Marked("emptied stand", kEmptyStand, kOrbStands, 0x705838, 1),
                    Marked("emptied wide stand, left half", kEmptyWideStand, kOrbStands, 0x705838, 2),
                    Marked("emptied wide stand, right half", kEmptyWideStandRight, kOrbStands, 0x705838, 3)}},
        {.name = "Weapon Mounts", .basePiece = kStarMount, .piecesH = 1, .piecesV = 2, .hidden = 0,
         .isPrivate = 0,
         .pieces = {Marked("morning star on its mount", kStarMount, kStarMount, 0xA0A0B0, 3),
                    Marked("empty mount", kEmptyMount, kStarMount, 0x606070, 1)}},
        {.name = "Weapon Racks", .basePiece = kRacks, .piecesH = 1, .piecesV = 2, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("rack, hanging right", kRackRight, kRacks, 0x8A5A2A, 2),
                    Marked("rack", kRack, kRacks, 0x8A5A2A, 1)}},
        {.name = "Skull Mouth", .basePiece = kMouthLeft, .piecesH = 2, .piecesV = 1, .hidden = 0, .isPrivate = 0,
         .pieces = {{.what = "open mouth, left half", .column = Column(kMouthLeft, kMouthLeft), .row = 0,
                     .art = PieceArt::kTinted, .mask = kNoMask, .prop = 1, .layer = 3, .hue = kMouthDark, .variant = 1},
                    {.what = "open mouth, right half", .column = Column(kMouthRight, kMouthLeft), .row = 0,
                     .art = PieceArt::kTinted, .mask = kNoMask, .prop = 1, .layer = 3, .hue = kMouthDark,
                     .variant = 2}}},
    };
}

// The stands "Ante Room ll" shows; the vault's own pieces have letters of
// the vault alone.
std::vector<PieceLegend> OrbLegend() {
    return {{'8', kEmptyPedestal, 4}, {'9', kWideLeft, 4}, {'!', kWideRight, 4}};
}

// Behind the door of "Ante Room ll": the orb on its stand, the morning star
// on its mount at the height of the hero's head, the two racks, the door
// back and, by the right wall, the door into "Witch's Hut", where a hero
// who brings the orb is given the stoneball.
const RoomPlan& OrbVault() {
    static const RoomPlan plan = {
        .name = "Orb Vault",
        .columns = 24,
        .rows = 14,
        .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = {"ssssssssssssssssssssssss",
                  "s......................s",
                  "s......................s",
                  "s......................s",
                  "s......................s",
                  "s.....t..........t.....s",
                  "s......................s",
                  "s......................s",
                  "s......................s",
                  "s......................s",
                  "s..d..................ds",
                  "s.?d......*......$...1ds",
                  "s..d..@...0...+.....&.ds",
                  "ffffffffffffffffffffffff"},
        .sideExits = {},
        .doorExits = 2,
        .skyMap = "Castle Sky",
        .pieceSets = {"Orb Stands", "Weapon Mounts", "Weapon Racks"},
        .doorExitNames = {"Ante Room ll", "Witch's Hut"},
        .ownLegend = {{'*', kOrbAbove, 4},
                      {'0', kFilledPedestal, 4},
                      {'$', kStarMount, 4},
                      {'+', kRackRight, 4},
                      {'&', kRack, 4},
                      {'?', kDoorLink0, 8}}};
    return plan;
}

void WriteOrbRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    WriteRoom(OrbVault(), &package, builtInCryptKEY, problems);
}

void CheckOrbRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    CheckRoom(OrbVault(), &package, nullptr, builtInCryptKEY, problems);
}
