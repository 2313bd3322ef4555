#include "hazard_room.h"

#include "castle_rooms.h"
#include "engine/levels/level.h"
#include "levels_package.h"

namespace {

// Mask tiles of "Piece Masks (indexed).png" (see piece_masks.cpp) beyond
// the shared ones.
constexpr int16_t kTreeMask = 11, kLavaMask = 15;

// Pieces the game knows by their global numbers, each set placed so that
// its pieces get those numbers (a number n of a set with base b sits in
// column (n AND 0xFF) - (b AND 0xFF), row n / 256 - b / 256).
constexpr uint16_t kPoolsBase = 0x2A00;
constexpr uint16_t kHaystackLeft = 3469;  // and its right half 3470
constexpr uint16_t kGraveyardBase = 4831;  // the tombstone 4832 over 5088 (broken 5344), grave dirt 5087
// A spike wall: 1309 over 1565, and the foot 1053 a sunk one leaves.
constexpr uint16_t kSunkWall = 1053, kDeadlyWall = 1309;

SamplePiece Marked(const char* what, int16_t column, int16_t row, int16_t mask, uint8_t layer, uint32_t hue) {
    return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kMarker, .mask = mask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = 3};
}

}  // namespace

std::vector<SamplePieceSet> HazardPieceSets() {
    return {
        {.name = "Hazard Pools", .basePiece = kPoolsBase, .piecesH = 3, .piecesV = 1, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("water", 0, 0, kWaterMask, 3, 0x2060C0), Marked("lava", 1, 0, kLavaMask, 3, 0xE04010),
                    Marked("tree", 2, 0, kTreeMask, 3, 0x208020)}},
        {.name = "Haystack", .basePiece = kHaystackLeft, .piecesH = 2, .piecesV = 1, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("hay, left half", 0, 0, kNoMask, 4, 0xD0B030),
                    Marked("hay, right half", 1, 0, kNoMask, 4, 0xC0A020)}},
        {.name = "Graveyard", .basePiece = kGraveyardBase, .piecesH = 2, .piecesV = 3, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("tombstone", 1, 0, kNoMask, 3, 0x808080), Marked("grave dirt", 0, 1, kNoMask, 3, 0x604020),
                    Marked("tombstone's foot", 1, 1, kNoMask, 3, 0x808080),
                    Marked("broken tombstone", 1, 2, kNoMask, 3, 0x403830)}},
        {.name = "Deadly Wall", .basePiece = kSunkWall, .piecesH = 1, .piecesV = 3, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("sunk deadly wall", 0, 0, kNoMask, 4, 0x602060),
                    Marked("deadly wall", 0, 1, kWallMask, 4, 0xA020A0),
                    Marked("deadly wall, below", 0, 2, kWallMask, 4, 0xA020A0)}},
    };
}

std::vector<PieceLegend> HazardLegend() {
    return {
        {'W', kPoolsBase, 3},                    // water
        {'L', uint16_t(kPoolsBase + 1), 3},      // lava
        {'Y', uint16_t(kPoolsBase + 2), 3},      // tree
        {'<', kHaystackLeft, 4},                 // haystack, left half
        {'}', uint16_t(kHaystackLeft + 1), 4},   // haystack, right half
        {'R', uint16_t(kGraveyardBase + 1), 3},  // the tombstone's top
        {'G', uint16_t(kGraveyardBase + 256), 3},  // grave dirt
        {'%', kDeadlyWall, 4},                   // deadly wall
    };
}

// From the left: a doorway up into "Great Hall" (its door link names the
// hall), the start beside the tall left wall, a pit four rows deep
// (128 pixels), a step two rows down (64 pixels), water, a tree, a haystack
// at the bottom of a pit, a tunnel under a low ceiling one row above the
// floor, grave dirt and a tombstone, lava, and the deadly wall. A stamp in
// the top left corner plays "Zorozu" in the room.
const RoomPlan& HazardRoom() {
    static const RoomPlan plan = {
        .name = "Hazard Room",
        .columns = 48,
        .rows = 17,
        .back = std::vector<const char*>(17, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
        .front = {"ssssssssssssssssssssssssssssssssssssssssssssssss",
                  "sm.............................................s",
                  "s..............................................s",
                  "s..............................................s",
                  "s..............................................s",
                  "s..............................................s",
                  "s..............................................s",
                  "s..............................................s",
                  "s.d............................................s",
                  "s.d............................................s",
                  "sqd............................................s",
                  "s.d.@..........................................s",
                  "sssss....ssss.....................ssss......%..s",
                  "sssss....ssss..........................GR...%..s",
                  "sssss....ssssssssWWWsssYYss..ssssssssssssLLsssss",
                  "sssss....ssssssssssssssssss<}sssssssssssssssssss",
                  "ssssssssssssssssssssssssssssssssssssssssssssssss"},
        .sideExits = {},
        .doorExits = 1,
        .skyMap = "Castle Sky",
        .pieceSets = {"Hazard Pools", "Haystack", "Graveyard", "Deadly Wall"},
        .doorExitNames = {"Great Hall"}};
    return plan;
}

void WriteHazardRoom(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    WriteRoom(HazardRoom(), &package, builtInCryptKEY, problems);
}

void CheckHazardRoom(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    CheckRoom(HazardRoom(), &package, nullptr, builtInCryptKEY, problems);
}
