#include "workshop_room.h"

#include <string>

#include "engine/data/plist_tag.h"
#include "set_builder.h"

namespace {

constexpr int16_t kColumns = 60, kRows = 14;
constexpr uint8_t kFloors = 3, kStructures = 4, kSecrets = 5, kStamps = 8;
constexpr uint32_t kSpotRivets = 0xB0A040, kStairStone = 0x8A8278;

// The jump puzzle's lattice piece (left and right half) and the platform it
// becomes. Two spots stand level with the ledge before the puzzle, four
// cells beyond each of its ends: a running jump off the ledge toward one
// lands short on it. Their left halves stand in even columns, off the
// puzzle's route, so the builder never takes them.
constexpr uint16_t kPuzzleSpot = 2344, kPuzzleSpotRight = 2345, kPuzzlePlatform = 2600;
// The landing at the head of the stairs, level with their top step, and the
// gallery's floor beyond it, level with the landing so that a hero runs on
// from the stairs without tripping.
constexpr uint16_t kStairsLanding = 894, kGalleryFloor = 895;
// The held platform's cell and the stopper that Advanced heroes lack.
constexpr int16_t kHeldLiftColumn = 42, kHeldLiftRow = 5, kSkillStopperColumn = 50, kSkillStopperRow = 5;

PlistTag* CellParams(PlistTag* params, int16_t column, int16_t row) {
    return params->FindDictionary(std::to_string(int32_t(row) * kColumns + column).c_str(), 1);
}

// The held platform moves slowly at every skill; the middle stopper of its
// way is there below Advanced only, so an Advanced hero rides further.
void WorkshopParams(PlistTag* params) {
    PlistTag* platform = CellParams(params, kHeldLiftColumn, kHeldLiftRow)->FindDictionary("Platform", 1);
    for (const char* skill : {"Beginner", "Intermediate", "Advanced"})
        platform->FindDictionary(skill, 1)->NewString("Speed", "Slow");
    CellParams(params, kSkillStopperColumn, kSkillStopperRow)
        ->FindDictionary("Stopper", 1)
        ->FindDictionary("Advanced", 1)
        ->NewBoolean("Enabled", 0);
}

}  // namespace

std::vector<SamplePieceSet> WorkshopPieceSets() {
    using enum PieceArt;
    return {
        SetBuilder("Jump Puzzle", kPuzzleSpot, 2, 2)
            .Add({kPuzzleSpot, kPuzzleSpotRight}, "jump puzzle spot", kMarker, kSpotRivets, kNoMask, kFloors)
            .Add({kPuzzlePlatform, kPuzzlePlatform + 1}, "jump puzzle platform", kFloor, 0, kPlatformMask, kFloors)
            .Done(),
        // The right- and left-going stair pieces, columns 120 to 127 of
        // their rows. A flight's top steps (122, 123) mark stairs leading
        // down to the left and its lowest step (376) stairs rising to the
        // right: the hero steps onto them from the gallery and the floor.
        SetBuilder("Workshop Stairs", 120, 8, 4)
            .Add({122, 123}, "a flight's top steps", kStairSteps, 0, kFallingStairsMask, kStructures)
            .AddRun(124, 2, "stair steps", kStairSteps, 0, kNoMask, kStructures)
            .Add({376}, "a flight's lowest step", kStairSteps, 0, kRisingStairsMask, kStructures)
            .AddRun(377, 7, "stairs' second row", kStairSteps, 0, kNoMask, kStructures)
            .AddRun(632, 8, "stairs' third row and landings", kTinted, kStairStone, kNoMask, kStructures)
            .AddRun(888, 6, "stairs' landings and half steps", kTinted, kStairStone, kNoMask, kStructures)
            .Add({kStairsLanding}, "landing at the stairs' head", kStep, 0, kLandingMask, kFloors)
            .Add({kGalleryFloor}, "gallery floor level with the landing", kFloor, 0, kLandingMask, kFloors)
            .Done(),
    };
}

RoomPlan Workshop() {
    return {.name = "Workshop",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
                    "s............................s.............................s",
                    "s............................s...W.........................s",
                    "s............................s..............f.f............s",
                    "s............................s.............................s",
                    "s............................s.............................s",
                    "s............................s...-.........................)",
                    "s.l..........................s...=.........................)",
                    "sP..@........................s.............................)",
                    "sffff.....Jj...ffff...Jj.....s...QQ...._gggggggggggggggggggs",
                    "(..................J...J.......................t...........s",
                    "(....................J.J...................................s",
                    "(......................J...................................s",
                    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
                },
            .sideExits = {"Moon Court", "Machine Hall", "", "Moon Court"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff", "Jump Puzzle", "Zorozu Basic", "Workshop Stairs", "Belts", "Range Walls",
                          "Range Rubble", "Pest Run", "Plates"},
            .stamps = {
                    "...F......m.................................................",
                    "............................................................",
                    ".................................1..............4.5.........",
                    "............................................6.7.............",
                    "..........................................8.................",
                    "..........................V..........x....[.......x..z......",
                    "............................................................",
                    "..8.........................................................",
                    ".1......................................<......L............",
                    "....x[........X........................`....................",
                    "...................S......x...........N.....................",
                    "..................................................o.B.k.A...",
                    ".......................E....................................",
                    "............................................................",
            },
            .ownLegend = {
                {'J', kPuzzleSpot, kFloors},
                {'j', kPuzzleSpotRight, kFloors},
                {'W', 28, kStructures},    // the rope winch, wound, on switch channel 1
                {'-', 2069, kStructures},  // a hang bar's middle across the winch's shaft
                {'=', 2325, kStructures},  // a rope guide across it
                {'Q', 898, kSecrets},      // a secret cover, two cells wide
                {'_', kStairsLanding, kFloors},
                {'g', kGalleryFloor, kFloors},
                {'S', 3339, kStamps},      // the jump puzzle's start
                {'E', 3340, kStamps},      // and its end
                {'N', 3343, kStamps},      // no stair piece here
                {'<', 3072, kStamps},      // stairs going down to the left
                {'`', 2051, kStamps},      // the exit down, named "Moon Court": up out of it onto the stairs
                {'L', 2816, kStamps},      // a ladder down from the gallery
                {'o', 18, kStamps},        // a wall shown broken through
                {'B', 530, kStamps},       // a bomb wall from Intermediate up
                {'k', 1042, kStamps},      // a secret wall
                {'A', 274, kStamps},       // a bomb wall
                {'z', 2824, kStamps},      // a stopper shifted 4 pixels left
                {'8', 1802, kStamps},      // switch channel 0: the lever, and the platform below it waits for it
                {'1', 1803, kStamps},      // switch channel 1: the plate, and the winch it starts
                {'l', 1556, kStructures},  // the lever that lets the held platform go
                {'P', 2584, kStructures},  // the plate that starts the winch
                {'4', 15480, kStamps},     // a belt at every skill
                {'5', 15736, kStamps},     // a belt from Intermediate up
                {'6', 16248, kStamps},     // a gap in the shelf from Intermediate up
                {'7', 16256, kStamps},     // a sliding platform in the shelf from Intermediate up
            },
            .pieceParams = WorkshopParams};
}
