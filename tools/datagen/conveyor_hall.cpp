#include "conveyor_hall.h"

namespace {
constexpr int16_t kBeltLayer = 6, kStampLayer = 8;
constexpr uint16_t kLeftBelt = 2424, kRightBelt = 2680, kCheckpoint = 3087, kFallIntoDungeon = 2573;
}  // namespace

// Its left side leads back into "Rope Loft". A shelf with a belt running
// left (every piece of it a left end) hangs in row 11: the hero who walks
// off the high ledge over its left part (a ladder at column 6 leads up)
// falls to his death on it, is carried to its end and rolls off; from the
// lower ledge at the right (its ladder at column 20) he drops onto it
// alive, and ducking there the belt carries him over the edge. Walking off
// that ledge's right end he falls through the gap in the floor at columns
// 22 and 23 and slides into "Dungeon". A belt running right lies on the
// floor at columns 25 to 27, and a checkpoint stamp stands in the floor's
// row at column 14.
RoomPlan ConveyorHall() {
    return {.name = "Conveyor Hall",
            .columns = 30,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssss",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s.....$......................s",
                    "s....ffffff..................s",
                    "s.....|......................s",
                    "s.....|.............$........s",
                    "(.....|..........fffff.......s",
                    "(.....|...fffffff...|........s",
                    "(.....|.............|........s",
                    "ffffffffffffffffffffff..ffffff",
                },
            .sideExits = {"Rope Loft"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Ladders", "Ladder Heads", "Belts"},
            .stamps =
                {
                    "D.............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..........<<<<<<<.............",
                    "..@...........C...............",
                    ".........................>>>..",
                },
            .ownLegend = {
                {'<', kLeftBelt, kBeltLayer},
                {'>', kRightBelt, kBeltLayer},
                {'C', kCheckpoint, kStampLayer},
                {'D', kFallIntoDungeon, kStampLayer},
            }};
}
