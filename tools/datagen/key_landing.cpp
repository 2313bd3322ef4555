#include "key_landing.h"

#include "game/levels/rule_pieces.h"

namespace {
constexpr uint8_t kHookLayer = 4, kDoorLayer = 3, kStampLayer = 8;
constexpr uint16_t kBasicStuff = 20;
constexpr uint32_t kBrass = 0xC0A040, kOak = 0x6A4A2A;

SamplePiece Marked(const char* what, int16_t column, int16_t row, uint8_t layer, uint32_t hue, int variant) {
    return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kMarker, .mask = kNoMask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = variant};
}
}  // namespace

std::vector<SamplePieceSet> KeyLandingPieceSets() {
    return {{.name = "Stair Door", .basePiece = rule_piece::kStairDoor, .piecesH = 1, .piecesV = 1,
             .hidden = 0, .isPrivate = 0, .pieces = {Marked("stair door", 0, 0, kDoorLayer, kOak, 4)}}};
}

// A bunch's hooks by their global numbers, in the set based at 20.
std::vector<SamplePiece> KeyLandingBasicStuffPieces() {
    auto at = [](uint16_t piece, const char* what, int variant) {
        return Marked(what, int16_t((piece & 0xFF) - (kBasicStuff & 0xFF)),
                      int16_t(piece / 256 - kBasicStuff / 256), kHookLayer, kBrass, variant);
    };
    return {at(rule_piece::kKeyBunchLeft, "key bunch, left", 6),
            at(rule_piece::kKeyBunchRight, "key bunch, right", 7)};
}

RoomPlan KeyLanding() {
    constexpr int16_t kColumns = 24, kRows = 14;
    return {.name = "Key Landing",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssss",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s......................s",
                "s.......K..k...........s",
                "s.................D....s",
                "ffffffffffffffffffffffff",
            },
            .sideExits = {},
            .doorExits = 2,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Stair Door"},
            .doorExitNames = {"", "Doors"},
            .stamps = {
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "........................",
                "..................1.....",
                "........................",
                "..@.....................",
                "........................",
            },
            .ownLegend = {
                {'K', rule_piece::kKeyBunchRight, kHookLayer},
                {'k', rule_piece::kKeyBunchLeft, kHookLayer},
                {'D', rule_piece::kStairDoor, kDoorLayer},
            }};
}
