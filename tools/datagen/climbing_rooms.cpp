#include "climbing_rooms.h"

namespace {

constexpr uint16_t kStairs = 0x3300;
// Ladder pieces the hero climbs on at: a plain ladder (its foot and every
// rung above it), a rung ladder's foot and its rungs above. "Zorozu Basic"
// gives 3192 and 3448, so the set starts one column later.
constexpr uint16_t kLadders = 3193, kPlainLadder = 3195, kRungLadderFoot = 3710, kRungLadder = 3454;
constexpr uint16_t kExitUp = 2050, kExitDown = 2051;
// A plain ladder's head, standing on the floor over the ladder's top.
constexpr uint16_t kLadderHeads = 2939;
// Of "Basic Stuff": a rope, a greased piece of rope, a stopper and the hang
// bar's left end, middle and right end.
constexpr uint16_t kRope = 276, kGreasedRope = 24, kRopeStopper = 25, kBarLeftEnd = 2068;
constexpr uint32_t kLadderWood = 0x8A5A2A, kRungWood = 0x6A4A3A;

}  // namespace

std::vector<SamplePieceSet> ClimbingPieceSets() {
    using enum PieceArt;
    const auto ladderPiece = [](const char* what, uint16_t number, uint32_t hue) {
        return SamplePiece{.what = what,
                           .column = int16_t((number & 0xFF) - (kLadders & 0xFF)),
                           .row = int16_t(number / 256 - kLadders / 256),
                           .art = kTinted,
                           .mask = kNoMask,
                           .prop = 1,
                           .layer = 4,
                           .hue = hue};
    };
    return {
        {.name = "Great Hall Stairs",
         .basePiece = kStairs,
         .piecesH = 3,
         .piecesV = 1,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {{"stairs' foot, rising right", 0, 0, kStairSteps, kRisingStairsMask, 2, 3},
                    {"stairs' head, leading down left", 1, 0, kStairSteps, kFallingStairsMask, 2, 4},
                    {"landing", 2, 0, kStep, kLandingMask, 2, 3}}},
        {.name = "Ladders",
         .basePiece = kLadders,
         .piecesH = 20,
         .piecesV = 3,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {ladderPiece("plain ladder", kPlainLadder, kLadderWood),
                    ladderPiece("rung ladder's foot", kRungLadderFoot, kRungWood),
                    ladderPiece("rung ladder", kRungLadder, kRungWood)}},
        {.name = "Ladder Heads",
         .basePiece = kLadderHeads,
         .piecesH = 7,
         .piecesV = 1,
         .hidden = 0,
         .isPrivate = 0,
         .pieces = {{.what = "plain ladder's head",
                     .column = 0,
                     .row = 0,
                     .art = kTinted,
                     .mask = kNoMask,
                     .prop = 1,
                     .layer = 4,
                     .hue = kLadderWood}}},
    };
}

std::vector<PieceLegend> ClimbingLegend() {
    return {
        {'/', kStairs, 3},      // mask 1: stairs up to the right
        {'\\', kStairs + 1, 4},  // mask 2: stairs down to the left
        {'_', kStairs + 2, 3},  // the landing's floor, four pixels into its cell
        {'|', kPlainLadder, 4},
        {'#', kRungLadderFoot, 4},
        {'=', kRungLadder, 4},
        {':', kRope, 4},
        {';', kGreasedRope, 4},
        {'n', kRopeStopper, 4},
        {'{', kBarLeftEnd, 4},
        {'a', kBarLeftEnd + 1, 4},
        {'e', kBarLeftEnd + 2, 4},
        {'^', kExitUp, 8},
        {'`', kExitDown, 8},
        {'$', kLadderHeads, 4},
    };
}

// Over "Great Hall": its ladder comes up at column 28 through the exit down,
// which leads back into the hall, through the gallery's floor; a second
// stretch of the ladder goes on up to the ledge, where its head lets the
// hero climb down onto it again. A hero who comes in by no exit starts on
// the ledge. Its left side leads to "Pest Run".
RoomPlan UpperGallery() {
    return {.name = "Upper Gallery",
            .columns = 30,
            .rows = 14,
            .back = {
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbwwwwbbbbbbbbbbwwwwbbbbbbb",
                "bbbbbwwwwbbbbbbbbbbwwwwbbbbbbb",
                "bbbbbwwwwbbbbbbbbbbwwwwbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
            },
            .front = {
                "ssssssssssssss:sssssssssssssss",
                "s.............:..............s",
                "s.............:..............s",
                "s.............:..............s",
                "s.............:..............s",
                "s.............:..............s",
                "s.............:..............s",
                "s..t..........:............t.s",
                "s.............:.............$s",
                "s.............:........fffffff",
                "(.............:.............|s",
                "(.............:.............|s",
                "(...........................|s",
                "ffffffffffffffffffffffffffff|f",
            },
            .sideExits = {"Pest Run", "", "Rope Loft", "Great Hall"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Ladders", "Ladder Heads", "Basic Stuff"},
            .doorExitNames = {},
            .stamps = {
                "...............^..............",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..........................@...",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "............................`.",
            }};
}

// Over "Upper Gallery": a rope in column 10 hangs from row 2 through the
// floor to the room's bottom, where the exit down beside it leads back into
// the gallery. A hero who comes in by no exit starts on the floor at the
// left; the right side leads into "Conveyor Hall".
RoomPlan RopeLoft() {
    return {.name = "Rope Loft",
            .columns = 20,
            .rows = 14,
            .back = {
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbwwwbbbbbbwwwbbb",
                "bbbbbwwwbbbbbbwwwbbb",
                "bbbbbwwwbbbbbbwwwbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
                "bbbbbbbbbbbbbbbbbbbb",
            },
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s.........:........s",
                "s.........:........s",
                "s.........:........s",
                "s.........:........s",
                "s.........:........s",
                "s..t......:.....t..s",
                "s.........:........s",
                "s.........:........s",
                "s.........:.........",
                "s.........:.........",
                "s.........:.........",
                "ssssssssss:sssssssss",
            },
            .sideExits = {"", "Conveyor Hall", "", "Upper Gallery"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff"},
            .doorExitNames = {},
            .stamps = {
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "...................)",
                "...................)",
                "....@..............)",
                ".........`..........",
            }};
}
