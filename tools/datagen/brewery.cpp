#include "brewery.h"

#include "trap_rooms.h"

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr uint8_t kEmitters = 7, kHooks = 4, kPiles = 4, kStamps = 8;
// The emitter a beam starts from on the left (140) and the one it stops at
// on the right (141), each two cells wide so that a beam growing a frame's
// width at a time cannot pass it.
constexpr uint16_t kLeftEmitter = 140, kRightEmitter = 141;
// The laser stamps: a beam growing right from the emitter left of it, the
// room's firing order.
constexpr uint16_t kLaserGrowingRight = 3592, kLaserTimer = 3593;
constexpr int16_t kTimerColumn = 1, kTimerRow = 1;
// A hook the hero takes a pack from facing right, written empty: the stamp
// over it hangs the pack (and its top above) on it whenever the room is
// placed.
constexpr uint16_t kEmptyHook = 2964, kResetPack = 3589;
constexpr uint16_t kBarrelPile = 3348, kBreweryHench = 1544;

// The beams fire half a second apart, then the pass rests three seconds.
void BreweryParams(PlistTag* params) {
    SetLaserTiming(params, int32_t(kTimerRow) * kColumns + kTimerColumn, 0.5, 3.0);
}
}  // namespace

// The hero starts on the ledge high on the right, beside the pack's hook,
// and looks down on the henchman before he drops to the floor. The beam
// crosses the floor's left half at the height of a walking hero, between
// the emitters by the left wall and in the middle; the henchman stands in
// its path by his barrels.
RoomPlan Brewery() {
    return {.name = "Brewery",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssssssssssssss", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "s.......................e....s",
                      "s......................ffffffs", "s............................s",
                      "s............................s", "s<<...............>>.........s",
                      "s........*...................s", "ffffffffffffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Henchman Piles", "Laser Emitters", "Chopper Hooks"},
            .stamps = {"..............................", ".T............................",
                       "..............................", "..............................",
                       "..............................", "..............................",
                       "..............................", "........................R.@...",
                       "..............................", "..............................",
                       "..............................", "...L..........................",
                       ".........w....................", ".............................."},
            .ownLegend = {{'<', kLeftEmitter, kEmitters},
                          {'>', kRightEmitter, kEmitters},
                          {'L', kLaserGrowingRight, kStamps},
                          {'T', kLaserTimer, kStamps},
                          {'e', kEmptyHook, kHooks},
                          {'R', kResetPack, kStamps},
                          {'*', kBarrelPile, kPiles},
                          {'w', kBreweryHench, kStamps}},
            .pieceParams = BreweryParams};
}
