#include "chopper_loft.h"

#include "set_builder.h"

namespace {

constexpr int16_t kRows = 14;
constexpr uint8_t kWalls = 3, kHooks = 4, kStamps = 8;
constexpr uint32_t kHookHue = 0x806040, kHazardHue = 0xC03020, kCheckpointHue = 0x30C060;

// The pack's pieces: its top on the cell above the hook, the pack on the
// hook, and the hook the pack was taken from; the same for a hook whose
// pack the hero takes facing right.
constexpr uint16_t kPackTop = 2704, kPackOnHook = 2960, kEmptyHook = 2961;
constexpr uint16_t kRightPackTop = 2709, kRightPackOnHook = 2965, kRightEmptyHook = 2964;
// The course: the strip that breaks a propeller and the checkpoints the
// flying hero passes in turn.
constexpr uint16_t kHazardStrip = 6423, kFirstCheckpoint = 6424, kSecondCheckpoint = 6679;
// The pack's stands: the pack's top, the pack on the stand's hook and the
// stand's foot, which is floor; left 5262 over 5518 over 5774, right 5267
// over 5523 over 5779. Empty, a stand is 5261 over 5517 over 5773 (right
// 5268 over 5524 over 5773).
constexpr uint16_t kStandTop = 5261, kStandHook = 5517, kStandFoot = 5773;
constexpr uint16_t kLeftStandTop = 5262, kLeftStandHook = 5518, kLeftStandFoot = 5774;
constexpr uint16_t kRightStandTop = 5267, kRightStandHook = 5523, kRightStandFoot = 5779;
constexpr uint32_t kStandHue = 0x6A5040;
constexpr uint16_t kChopperLeftExit = 2056;
constexpr uint16_t kGas = 7, kRocks = 1, kBomb = 5;

SamplePiece Numbered(const char* what, uint16_t number, uint16_t base, PieceArt art, int16_t mask, uint8_t layer,
                     uint32_t hue, int variant) {
    return {.what = what, .column = int16_t((number & 0xFF) - (base & 0xFF)), .row = int16_t(number / 256 - base / 256),
            .art = art, .mask = mask, .prop = int16_t(art == PieceArt::kTinted ? 1 : 2), .layer = layer, .hue = hue,
            .variant = variant};
}

}  // namespace

std::vector<SamplePieceSet> ChopperLoftPieceSets() {
    using enum PieceArt;
    return {{.name = "Chopper Hooks",
             .basePiece = kPackTop,
             .piecesH = 6,
             .piecesV = 2,
             .hidden = 0,
             .pieces = {Numbered("chopper pack's top", kPackTop, kPackTop, kMarker, kNoMask, kHooks, kHookHue, 0),
                        Numbered("chopper pack on its hook", kPackOnHook, kPackTop, kMarker, kNoMask, kHooks,
                                 kHookHue, 1),
                        Numbered("empty chopper hook", kEmptyHook, kPackTop, kMarker, kNoMask, kHooks, kHookHue, 2),
                        Numbered("chopper pack's top, right", kRightPackTop, kPackTop, kMarker, kNoMask, kHooks,
                                 kHookHue, 0),
                        Numbered("chopper pack on its hook, right", kRightPackOnHook, kPackTop, kMarker, kNoMask,
                                 kHooks, kHookHue, 1),
                        Numbered("empty chopper hook, right", kRightEmptyHook, kPackTop, kMarker, kNoMask, kHooks,
                                 kHookHue, 2)}},
            SetBuilder("Chopper Stands", kStandTop, 8, 3)
                .Add({kLeftStandTop, kRightStandTop}, "chopper pack's top on its stand", kMarker, kHookHue, kNoMask,
                     kWalls)
                .Add({kStandTop, uint16_t(kStandTop + 7)}, "empty stand's top", kMarker, kStandHue, kNoMask, kWalls)
                .Add({kLeftStandHook, kRightStandHook}, "chopper pack on its stand", kMarker, kHookHue, kNoMask, kWalls)
                .Add({kStandHook, uint16_t(kStandHook + 7)}, "empty stand", kMarker, kStandHue, kNoMask, kWalls)
                .Add({kStandFoot, kLeftStandFoot, kRightStandFoot}, "chopper stand's foot", kFloor, 0, kPlatformMask,
                     kWalls)
                .Done(),
            {.name = "Chopper Course",
             .basePiece = kHazardStrip,
             .piecesH = 2,
             .piecesV = 2,
             .hidden = 0,
             .pieces = {Numbered("hazard strip", kHazardStrip, kHazardStrip, kTinted, kHazardStripMask, kWalls,
                                 kHazardHue, 0),
                        Numbered("first chopper checkpoint", kFirstCheckpoint, kHazardStrip, kMarker, kNoMask, kWalls,
                                 kCheckpointHue, 1),
                        Numbered("second chopper checkpoint", kSecondCheckpoint, kHazardStrip, kMarker, kNoMask,
                                 kWalls, kCheckpointHue, 2)}}};
}

// The hero comes in by the floor on the left and passes a can of gas
// (column 4) on his way to the hook (column 6): a pack strapped on with no
// gas never starts and crashes; rocks and a bomb lie further on. The checkpoints stand in row 11, where the flying hero's
// checkpoints are read, at columns 14 and 28; the hazard strip hangs from
// the ceiling at column 20, down to row 4; grave dirt lies in the floor at
// column 17, where a hero flown low sinks with the pack on. The ledge at
// the right holds gas. High up on the left edge the flying hero leaves for
// "Throwing Range".
RoomPlan ChopperLoft() {
    return {.name = "Chopper Loft",
            .columns = 40,
            .rows = kRows,
            .back =
                {
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbwwwwbbbbbbbbbbbbbbwwwwbbbbbbbbb",
                    "bbbbbbbbbwwwwbbbbbbbbbbbbbbwwwwbbbbbbbbb",
                    "bbbbbbbbbwwwwbbbbbbbbbbbbbbwwwwbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                },
            .front =
                {
                    "ssssssssssssssssssssssssssssssssssssssss",
                    "s...................Y..................s",
                    "....................Y..................s",
                    "....................Y..................s",
                    "....................Y..................s",
                    ".......................................s",
                    ".......................................s",
                    ".......................................s",
                    "...t......................t....ffffff..s",
                    "s......................................s",
                    "(......................................s",
                    "(.....j.A.D...P.............Q..........s",
                    "(.....J.B.E......G.....................s",
                    "ffffffffCfUfffffffffffffffffffffffffffff",
                },
            .sideExits = {"Throwing Range"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Chopper Hooks", "Chopper Stands", "Chopper Course", "Graveyard"},
            .stamps =
                {
                    "........................................",
                    "........................................",
                    "<.......................................",
                    "<.......................................",
                    "<.......................................",
                    "<.......................................",
                    "<.......................................",
                    "<................................7......",
                    "<.......................................",
                    "........................................",
                    "........................................",
                    "........................................",
                    "..@.7......1.5..........................",
                    "........................................",
                },
            .ownLegend = {
                {'j', kPackTop, kHooks},
                {'J', kPackOnHook, kHooks},
                {'Y', kHazardStrip, kWalls},
                {'P', kFirstCheckpoint, kWalls},
                {'Q', kSecondCheckpoint, kWalls},
                {'<', kChopperLeftExit, kStamps},
                {'7', kGas, kStamps},
                {'1', kRocks, kStamps},
                {'5', kBomb, kStamps},
                {'A', kLeftStandTop, kWalls},
                {'B', kLeftStandHook, kWalls},
                {'C', kLeftStandFoot, kWalls},
                {'D', kRightStandTop, kWalls},
                {'E', kRightStandHook, kWalls},
                {'U', kRightStandFoot, kWalls},
            }};
}
