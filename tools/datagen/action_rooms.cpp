#include "action_rooms.h"

#include <string>

#include "castle_rooms.h"
#include "door_pieces.h"
#include "engine/levels/level.h"
#include "game/levels/rule_pieces.h"
#include "levels_package.h"

namespace {

constexpr int16_t kRows = 14, kColumns = 52;

// The fixtures by their global numbers.
constexpr uint16_t kHookLeft = rule_piece::kKeyHookLeft, kHookRight = rule_piece::kKeyHookRight,
                   kWeightMark = rule_piece::kWeightOverLeftHook, kChain = 794, kWallSwitch = 1556,
                   kCord = rule_piece::kPullCordHandleRight, kCordHandleLeft = rule_piece::kPullCordHandleLeft,
                   kLock = rule_piece::kDoorLock, kShieldRest = 8358, kHandbook = 8136, kSlotMachine = 1759;
// Switch channel 0 ties the slot machine to its switch, which a paid pull
// fires; channel 0 pays item kind 1.
constexpr uint16_t kSlotMachineChannel = 1802;
// Channels 1 and 2 tie each pull cord to a weight mark over the floor behind
// the hero's way, whose weight the cord drops (the room has no piece set to
// spare for the switched weight's own mark).
constexpr uint16_t kCordChannel = 1803, kCordHandleLeftChannel = 1804;
// The pieces a spinning machine shows above itself: plain, winning, and the
// gold faces of the machines paying kinds 2, 5 and 9.
constexpr uint16_t kSlotFaces = 2012;
// A brick: a wall that a thrown rock breaks.
constexpr uint16_t kBrick = 149;

// The plan is written with readable letters; each stands for a legend
// character of its own, outside the ASCII range so that no other room's
// legend uses it.
struct Fixture {
    char inPlan;
    char symbol;
    uint16_t piece;
    int16_t layer;
};
constexpr Fixture kFixtures[] = {
    {'1', '\xA1', 1, 4},  {'2', '\xA2', 2, 4},  {'3', '\xA3', 3, 4},  {'4', '\xA4', 4, 4},  {'5', '\xA5', 5, 4},
    {'6', '\xA6', 6, 4},  {'7', '\xA7', 7, 4},
    {'h', '\xA8', kHookLeft, 4},
    {'H', '\xA9', kHookRight, 4},
    {'w', '\xAA', kWeightMark, 7},
    {'c', '\xAB', kChain, 4},
    {'s', '\xAC', kWallSwitch, 4},
    {'r', '\xAD', kCord, 2},
    {'R', '\xBA', kCordHandleLeft, 2},
    {'W', '\xBB', kWeightMark, 7},
    {'x', '\xBC', kCordChannel, 8},
    {'y', '\xBD', kCordHandleLeftChannel, 8},
    {'l', '\xAE', kLock, 4},
    {'e', '\xAF', uint16_t(kShieldRest + 2), 4},  // a rest holding the shield
    {'m', '\xB0', kHandbook, 6},
    {'$', '\xB1', kSlotMachine, 4},
    {'Z', '\xB9', kBrick, 4},
    {'k', '\xB8', kSlotMachineChannel, 8},
    {'A', '\xB2', kDoorFrame[0], 3},
    {'B', '\xB3', kDoorFrame[1], 3},
    {'C', '\xB4', kDoorFrame[2], 3},
    {'D', '\xB5', kDoorFrame[3], 3},
    {'E', '\xB6', kDoorFrame[4], 3},
    {'F', '\xB7', kDoorFrame[5], 3},
};

char Symbol(char inPlan) {
    for (const Fixture& f : kFixtures)
        if (f.inPlan == inPlan) return f.symbol;
    return inPlan;
}

// A grid of readable rows turned into the legend's characters; 'S' is the
// castle's stone, 'f' its floor, 'b' its back wall, '@' the start on foot.
std::vector<const char*> Grid(std::vector<std::string>* storage, std::initializer_list<const char*> rows) {
    std::vector<const char*> grid;
    for (const char* row : rows) {
        std::string text = row;
        for (char& c : text) c = c == 'S' ? 's' : (c == 'f' || c == '@' || c == '.' ? c : Symbol(c));
        storage->push_back(text);
    }
    for (const std::string& row : *storage) grid.push_back(row.c_str());
    return grid;
}

SamplePiece Marked(const char* what, int16_t column, int16_t row, uint8_t layer, uint32_t hue, int variant) {
    return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kMarker, .mask = kNoMask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = variant};
}

SamplePieceSet OnePiece(const char* name, uint16_t piece, uint8_t layer, uint32_t hue) {
    return {.name = name, .basePiece = piece, .piecesH = 1, .piecesV = 1, .hidden = 0, .isPrivate = 0,
            .pieces = {Marked(name, 0, 0, layer, hue, 3)}};
}

// A piece of a set based at `base` by its global number.
SamplePiece At(uint16_t base, uint16_t piece, const char* what, uint8_t layer, uint32_t hue, int variant) {
    return Marked(what, int16_t((piece & 0xFF) - (base & 0xFF)), int16_t(piece / 256 - base / 256), layer, hue,
                  variant);
}

}  // namespace

std::vector<SamplePieceSet> ActionPieceSets() {
    return {
        OnePiece("Weight Marks", kWeightMark, 7, 0x606060),
        // Drawn in layer 6 by the plan, kept opaque in its set.
        OnePiece("Handbook Machine", kHandbook, 4, 0xA06030),
        OnePiece("Slot Machine", kSlotMachine, 4, 0xC03060),
        {.name = "Bricks", .basePiece = kBrick, .piecesH = 1, .piecesV = 1, .hidden = 0, .isPrivate = 0,
         .pieces = {SamplePiece{.what = "brick", .column = 0, .row = 0, .art = PieceArt::kTinted, .mask = kWallMask,
                                .prop = 1, .layer = 4, .hue = 0x9A5A3A, .variant = 0}}},
        {.name = "Slot Machine Faces", .basePiece = kSlotFaces, .piecesH = 4, .piecesV = 2, .hidden = 0,
         .isPrivate = 0,
         .pieces = {Marked("plain face, left", 0, 0, 6, 0xC03060, 1), Marked("plain face, right", 1, 0, 6, 0xC03060, 2),
                    Marked("winning face, left", 2, 0, 6, 0xF0D040, 3),
                    Marked("winning face, right", 3, 0, 6, 0xF0D040, 4),
                    Marked("gold face, left", 0, 1, 6, 0xE0B020, 5), Marked("gold face, right", 1, 1, 6, 0xE0B020, 6)}},
        {.name = "Shield Rests", .basePiece = kShieldRest, .piecesH = 4, .piecesV = 1, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("empty rest, left", 0, 0, 4, 0x808080, 1), Marked("empty rest, right", 1, 0, 4, 0x808080, 2),
                    Marked("rest with the shield, left", 2, 0, 4, 0xC0C0C0, 3),
                    Marked("rest with the shield, right", 3, 0, 4, 0xC0C0C0, 4)}},
    };
}

std::vector<SamplePiece> ActionBasicStuffPieces() {
    constexpr uint16_t kBasicStuff = 20;
    return {At(kBasicStuff, kHookLeft, "key hook, left", 4, 0xA08040, 1),
            At(kBasicStuff, kHookRight, "key hook, right", 4, 0xA08040, 2),
            At(kBasicStuff, kChain, "chain", 4, 0x707070, 3),
            At(kBasicStuff, kWallSwitch, "wall switch", 4, 0x40A040, 4),
            At(kBasicStuff, kCord, "pull cord", 2, 0xA06040, 5),
            At(kBasicStuff, kCordHandleLeft, "pull cord, handle left", 2, 0xA06040, 6)};
}

std::vector<PieceLegend> ActionLegend() {
    std::vector<PieceLegend> legend;
    for (const Fixture& f : kFixtures) legend.push_back({f.symbol, f.piece, f.layer});
    return legend;
}

// West of "Tangled Roots" and east of "Kitchen", joined through its edges.
// From the left: the start, a chain, a wall switch, a door behind a lock, a
// plain door, the handbook machine, the slot machine, rocks, a key hook on
// the right of the hero's way and one on the left under a weight mark, a
// pull cord and one whose handle hangs left, each dropping a weight over the
// floor at the left, a shield on its rest and the other items. A curtain of bricks
// hangs from the ceiling over the chain, above the hero's head: a rock
// thrown upward breaks them one by one.
const RoomPlan& ActionRoom() {
    static std::vector<std::string> back, front, stamps;
    static const RoomPlan plan = {
        .name = "Action Room",
        .columns = kColumns,
        .rows = kRows,
        .back = Grid(&back, {"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}),
        .front = Grid(&front, {"SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S........Z.........................................S",
                               "S...W.W............................................S",
                               "S.............AB...AB...............w..............)",
                               "(.....c...s...CD...CD............H..h..r.R.........)",
                               "(.............EF...EF...m..$..1...........e..234567)",
                               "ffffffffffffffffffffffffffffffffffffffffffffffffffff"}),
        .sideExits = {"Kitchen", "Tangled Roots"},
        .doorExits = 0,
        .skyMap = "Castle Sky",
        .pieceSets = {"Basic Stuff", "Doors & Windows", "Zorozu Basic", "Weight Marks", "Handbook Machine",
                      "Slot Machine", "Slot Machine Faces", "Shield Rests", "Bricks"},
        .stamps = Grid(&stamps, {"....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....................................................",
                                 "....x.y.............................................",
                                 "....................................................",
                                 "...............l.......................x.y..........",
                                 "..@........................k........................",
                                 "...................................................."})};
    return plan;
}

void WriteActionRoom(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    WriteRoom(ActionRoom(), &package, builtInCryptKEY, problems);
}

void CheckActionRoom(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    CheckRoom(ActionRoom(), &package, nullptr, builtInCryptKEY, problems);
}
