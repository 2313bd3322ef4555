/*
 * Supplies one room plan and the tables of marker pieces it draws on. Three small sets belong to
 * the room itself, while the two key bunches are handed over separately, as entries for a set that
 * other code assembles. The plan ties all this together by name and number: it lists the sets by
 * their names, and its own legend turns plan characters into global piece numbers with a layer
 * each. A piece's number and layer must therefore agree between the tables and the legend.
 */
#include "key_landing.h"

#include "game/levels/rule_pieces.h"

namespace {
// The piece tables and the room's legend both take their layers from here, so moving a piece to
// another layer changes the two together.
constexpr uint8_t kHookLayer = 4, kDoorLayer = 3, kWeightLayer = 7, kStampLayer = 8;
// Switch channel 0 ties the chain to the weight over the floor.
constexpr uint16_t kChannel0 = 1802;
// The cell over the stair door, where the hero going up through it comes to
// rest before the next room.
constexpr uint16_t kStairDoorSeat = rule_piece::kStairDoorSeat;
constexpr uint16_t kBasicStuff = 20;
constexpr uint32_t kBrass = 0xC0A040, kOak = 0x6A4A2A, kIron = 0x707070, kLead = 0x606060;

// Fills in what the room's markers have in common, so that a caller gives just the cell, layer,
// hue and variant. Column and row count from the set's own top left cell, not from the room's.
SamplePiece Marked(const char* what, int16_t column, int16_t row, uint8_t layer, uint32_t hue, int variant) {
    return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kMarker, .mask = kNoMask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = variant};
}
}  // namespace

// The door's set is one column by two rows and is based at the seat, so the seat is row 0 and the
// door row 1, the same order in which the plan stacks 'S' over 'D'.
std::vector<SamplePieceSet> KeyLandingPieceSets() {
    return {{.name = "Stair Door", .basePiece = kStairDoorSeat, .piecesH = 1, .piecesV = 2, .hidden = 0,
             .isPrivate = 0,
             .pieces = {Marked("stair door, seat", 0, 0, kDoorLayer, kOak, 3),
                        Marked("stair door", 0, 1, kDoorLayer, kOak, 4)}},
            {.name = "Overhead Chain", .basePiece = rule_piece::kOverheadChain, .piecesH = 1, .piecesV = 1,
             .hidden = 0, .isPrivate = 0, .pieces = {Marked("overhead chain", 0, 0, kHookLayer, kIron, 3)}},
            {.name = "Switched Weight", .basePiece = rule_piece::kWeightOverSwitch, .piecesH = 1, .piecesV = 1,
             .hidden = 0, .isPrivate = 0, .pieces = {Marked("weight over a switch", 0, 0, kWeightLayer, kLead, 5)}}};
}

// A bunch's hooks by their global numbers, in the set based at 20.
std::vector<SamplePiece> KeyLandingBasicStuffPieces() {
    // A global number holds its column in the low byte and its row above it; taking off the base
    // gives the cell within the set. Number 279, for example, is column 23 - 20 = 3, row 1 - 0 =
    // 1. A low byte under 20 would give a negative column.
    auto at = [](uint16_t piece, const char* what, int variant) {
        return Marked(what, int16_t((piece & 0xFF) - (kBasicStuff & 0xFF)),
                      int16_t(piece / 256 - kBasicStuff / 256), kHookLayer, kBrass, variant);
    };
    return {at(rule_piece::kKeyBunchLeft, "key bunch, left", 6),
            at(rule_piece::kKeyBunchRight, "key bunch, right", 7)};
}

// The stamps are a second grid over the same cells as the front, needed because one character
// cannot name two pieces: '0' shares its cell with 'W' at column 15, row 1, and with 'C' at column
// 21, row 11. Move a chain or weight and its '0' must move too.
RoomPlan KeyLanding() {
    // The strings below are written out to this size, so a new width or height means editing each
    // grid as well.
    constexpr int16_t kColumns = 24, kRows = 14;
    return {.name = "Key Landing",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssss",
                "s..............W.......s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "(.......K..k......S..C.)",
                "(.................D....)",
                "ffffffffffffffffffffffff",
            },
            .sideExits = {"Lock Hall", "Winch Gallery"},
            .doorExits = 2,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Stair Door", "Overhead Chain", "Switched Weight"},
            .doorExitNames = {"", "Doors"},
            .stamps = {
                "........................",
                "...............0........",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "..................1.....",
                ".....................0..",
                "..@.....................",
                "........................",
            },
            .ownLegend = {
                {'K', rule_piece::kKeyBunchRight, kHookLayer},
                {'k', rule_piece::kKeyBunchLeft, kHookLayer},
                {'D', rule_piece::kStairDoor, kDoorLayer},
                {'S', kStairDoorSeat, kDoorLayer},
                {'C', rule_piece::kOverheadChain, kHookLayer},
                {'W', rule_piece::kWeightOverSwitch, kWeightLayer},
                {'0', kChannel0, kStampLayer},
            }};
}
