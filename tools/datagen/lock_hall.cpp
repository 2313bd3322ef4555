#include "lock_hall.h"

#include "game/levels/rule_pieces.h"
#include "set_builder.h"

namespace {
constexpr uint8_t kHookLayer = 4, kDoorLayer = 3, kWeightLayer = 7, kStampLayer = 8;
constexpr int16_t kDoorMask = 5;
constexpr uint32_t kDoorHue = 0x5A3A1E, kLead = 0x606060;
// Door link n names the room's door exit n.
// The second door link; the first ('1') and the doorway ('d') are every
// room's.
constexpr uint16_t kDoorLink2 = 1794;
constexpr uint16_t kRightHook = 1305;
constexpr uint16_t kDoorLockStamp = 2886;

// The closed wide door, three cells square, is drawn from its top left; the
// door swung open leaves the left two columns showing it.
SamplePieceSet WideDoor() {
    using enum PieceArt;
    using rule_piece::kWideDoorKey, rule_piece::kWideDoorTopLeft;
    return SetBuilder("Wide Door", kWideDoorTopLeft, 5, 3)
        .Add({kWideDoorTopLeft, 3146, 3147, 3401, 3402, kWideDoorKey, 3657, 3658, 3659}, "wide door", kArch, 0,
             kDoorMask, kDoorLayer)
        .Add({3148, 3404, 3405, 3660, 3661}, "wide door standing open", kTinted, kDoorHue, kNoMask, kDoorLayer)
        .Done();
}

// The closed square door, two cells square, its key cell top right; swung
// open it stands left of the doorway.
SamplePieceSet SquareDoor() {
    using enum PieceArt;
    using rule_piece::kSquareDoorKey;
    return SetBuilder("Square Door", 10839, 3, 3)
        .Add({11095, kSquareDoorKey, 11351, 11352}, "square door", kArch, 0, kDoorMask, kDoorLayer)
        .Add({10841, 11097, 11353}, "square door standing open", kTinted, kDoorHue, kNoMask, kDoorLayer)
        .Done();
}

SamplePieceSet HookWeightMark() {
    using enum PieceArt;
    return SetBuilder("Hook Weight Mark", rule_piece::kWeightOverRightHook, 1, 1)
        .Add({rule_piece::kWeightOverRightHook}, "weight over a right hook", kMarker, kLead, kNoMask, kWeightLayer)
        .Done();
}

const std::vector<PieceLegend> kDoorLegend = {
    {'A', rule_piece::kWideDoorTopLeft, kDoorLayer}, {'B', 3146, kDoorLayer}, {'C', 3147, kDoorLayer},
    {'D', 3401, kDoorLayer},  {'E', 3402, kDoorLayer}, {'F', rule_piece::kWideDoorKey, kDoorLayer},
    {'G', 3657, kDoorLayer},  {'H', 3658, kDoorLayer}, {'I', 3659, kDoorLayer},
    {'J', 11095, kDoorLayer}, {'Q', rule_piece::kSquareDoorKey, kDoorLayer},
    {'L', 11351, kDoorLayer}, {'M', 11352, kDoorLayer},
    {'R', kRightHook, kHookLayer}, {'W', rule_piece::kWeightOverRightHook, kWeightLayer},
    {'2', kDoorLink2, kStampLayer},
    // The wide door's bar, its top row over the key cell's row; the lock
    // stamp by the doorway bars the door again when it closes behind him.
    {'N', 3465, kHookLayer}, {'O', 3466, kHookLayer}, {'P', rule_piece::kWideDoorLock, kHookLayer},
    {'n', 3721, kHookLayer}, {'o', 3722, kHookLayer}, {'q', 3723, kHookLayer},
    {'Y', kDoorLockStamp, kStampLayer},
};
}  // namespace

std::vector<SamplePieceSet> LockHallPieceSets() { return {WideDoor(), SquareDoor(), HookWeightMark()}; }

// The doors stand in the front layer with their doorways behind them in the
// second: the wide door's doorway under its right two columns, the square
// door's under its right one; each door's link stamp lies left of its
// doorway, the wide door's first in the room so that the hero coming from
// "Strongroom" arrives there. Right of the hook the same weight mark lies on
// the floor, where a hero walking in from "Key Landing" steps onto it. The
// wide door is barred: a key from his
// pocket opens it, and its lock stamp below its link bars it again when it
// closes behind him.
RoomPlan LockHall() {
    constexpr int16_t kColumns = 24, kRows = 14;
    return {.name = "Lock Hall",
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
                "s...ABC.........W......s",
                "s...DEF...JQ....R......)",
                "s...GHI...LM.......W...)",
                "ffffffffffffffffffffffff",
            },
            .sideExits = {"", "Key Landing"},
            .doorExits = 3,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Wide Door", "Square Door", "Hook Weight Mark", "Doors & Windows",
                          "Zorozu Basic"},
            .doorExitNames = {"", "Strongroom", "Strongroom"},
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
                ".....dd.................",
                "....1dd...2d............",
                "..@.Ydd....d............",
                "........................",
            },
            .ownLegend = kDoorLegend,
            .overlay = {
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
                "........................",
                "....NOP.................",
                "....noq.................",
                "........................",
            }};
}

RoomPlan Strongroom() {
    constexpr int16_t kColumns = 20, kRows = 14;
    return {.name = "Strongroom",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s.......ABC........s",
                "s.......DEF........s",
                "s.......GHI........s",
                "ffffffffffffffffffff",
            },
            .sideExits = {},
            .doorExits = 2,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Wide Door"},
            .doorExitNames = {"", "Lock Hall"},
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
                ".........dd.........",
                "........1dd.........",
                "..@......dd.........",
                "....................",
            },
            .ownLegend = kDoorLegend};
}
