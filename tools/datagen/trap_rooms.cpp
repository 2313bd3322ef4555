#include "trap_rooms.h"

#include <string>

#include "engine/data/plist_tag.h"

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr uint8_t kFloors = 3, kEmitters = 7, kStamps = 8;
const char* const kBack = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

// Pieces the game knows by their global numbers: the trap door's closed
// halves (1320, 1321) and the hole it leaves (1576, 1577); the emitters a
// beam growing left (140) and right (141) stops at.
constexpr uint16_t kTrapDoor = 1320;
constexpr uint16_t kLeftEmitter = 140, kRightEmitter = 141;
// The laser stamps: a beam growing left, the room's firing order.
constexpr uint16_t kLaserGrowingLeft = 3591, kLaserTimer = 3593;
constexpr int16_t kTimerColumn = 21, kTimerRow = 7;

SamplePiece Marked(const char* what, int16_t column, int16_t row, int16_t mask, uint8_t layer, uint32_t hue) {
    return SamplePiece{.what = what, .column = column, .row = row, .art = PieceArt::kMarker, .mask = mask,
                       .prop = 2, .layer = layer, .hue = hue, .variant = 2};
}

// The two beams fire a second apart, then the pass rests two seconds.
void TrapHallParams(PlistTag* params) {
    SetLaserTiming(params, int32_t(kTimerRow) * kColumns + kTimerColumn, 1.0, 2.0);
}
}  // namespace

void SetLaserTiming(PlistTag* params, int32_t timerCell, double space, double delay) {
    PlistTag* lasers = params->FindDictionary(std::to_string(timerCell).c_str(), 1)->FindDictionary("Lasers", 1);
    for (const char* skill : {"Beginner", "Intermediate", "Advanced"}) {
        PlistTag* timing = lasers->FindDictionary(skill, 1);
        timing->NewRealNumber("Space", space, 1);
        timing->NewRealNumber("Delay", delay, 1);
        timing->NewLong("1st", 1);
        timing->NewLong("2nd", 2);
    }
}

std::vector<SamplePieceSet> TrapPieceSets() {
    return {
        {.name = "Trap Doors", .basePiece = kTrapDoor, .piecesH = 2, .piecesV = 2, .hidden = 0, .isPrivate = 0,
         .pieces = {Marked("trap door, left", 0, 0, kPlatformMask, kFloors, 0x806040),
                    Marked("trap door, right", 1, 0, kPlatformMask, kFloors, 0x806040),
                    Marked("open trap door, left", 0, 1, kNoMask, kFloors, 0x201810),
                    Marked("open trap door, right", 1, 1, kNoMask, kFloors, 0x201810)}},
        {.name = "Laser Emitters", .basePiece = kLeftEmitter, .piecesH = 2, .piecesV = 1, .hidden = 0,
         .isPrivate = 0,
         .pieces = {Marked("laser emitter, left", 0, 0, kNoMask, kEmitters, 0xC02020),
                    Marked("laser emitter, right", 1, 0, kNoMask, kEmitters, 0xC02020)}},
    };
}

// From the entrance on the left: the trap door over the cellar (whose far
// end leads on into "Throwing Range"), spikes, the pounder, the pool and the
// far wall; the beams across row 7 from the right emitter to the left one
// (two cells wide, so that a beam growing a frame's width at a time cannot
// pass it); the rope and the chandelier overhead, and the blade hung low
// enough past the trap door to cut down a hero walking under it.
RoomPlan TrapHall() {
    return {.name = "Trap Hall",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, kBack),
            .front = {"ssssssssssssssssssssssssssssss", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "(.................<<.......>.s",
                      "(............................s", "(..@.........................s",
                      "ffffffDEffffffffffffWWWffffffs", "s.....ssss...................)",
                      "s.....ssss...................)", "ssssssssssssssssssssssssssssss"},
            .sideExits = {"Machine Hall", "Throwing Range"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Trap Doors", "Laser Emitters", "Hazard Pools"},
            .stamps = {".+............................", "..........R...................",
                       "..............................", "..............................",
                       "................P.......H.....", "..............................",
                       "..............................", ".........B..........LT........",
                       "..............................", "............2.................",
                       "..............................", "..............................",
                       "..............................", ".............................."},
            .ownLegend = {{'+', 2315, 8},  // the room plays "Trouble"
                          {'D', kTrapDoor, kFloors},
                          {'E', uint16_t(kTrapDoor + 1), kFloors},
                          {'<', kLeftEmitter, kEmitters},
                          {'>', kRightEmitter, kEmitters},
                          {'L', kLaserGrowingLeft, kStamps},
                          {'T', kLaserTimer, kStamps},
                          {'R', 3330, kStamps},    // a rope starting at 145 degrees
                          {'B', 3587, kStamps},    // the swinging blade
                          {'H', 13358, kStamps},   // the chandelier
                          {'P', 10051, kStamps}},  // a pounder
            .pieceParams = TrapHallParams};
}
