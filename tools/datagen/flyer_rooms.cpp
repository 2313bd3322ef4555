#include "flyer_rooms.h"

#include <string>

#include "engine/data/plist_tag.h"

namespace {
constexpr int16_t kColumns = 30, kRows = 14, kMarkers = 8, kPlants = 4;
constexpr int16_t kTimedBatColumn = 16, kTimedBatRow = 1;
constexpr int32_t kBatDelaySeconds = 2;
// A stem whose pod opens to the right, and one whose pod opens to the left.
constexpr uint16_t kStemRight = 9519, kStemLeft = 9520;
constexpr uint16_t kPodMarker = 272;

// The bat under the ceiling takes off after its delay on every skill. It
// hangs in the room's middle, and the vultures' bottom bound lies above the
// floor's walkers, so that a hero arriving on the floor has his first
// seconds to look around: the vultures dive at him on the walkways.
void AviaryParams(PlistTag* params) {
    PlistTag* timing = params->FindDictionary(std::to_string(kTimedBatRow * kColumns + kTimedBatColumn).c_str(), 1)
                           ->FindDictionary("Timing", 1);
    for (const char* skill : {"Beginner", "Intermediate", "Advanced"})
        timing->FindDictionary(skill, 1)->NewLong("Delay", kBatDelaySeconds);
}

SamplePiece Stem(const char* what, int16_t column) {
    return {.what = what, .column = column, .row = 0, .art = PieceArt::kRope, .mask = kNoMask, .prop = 2,
            .layer = kPlants};
}
}  // namespace

std::vector<SamplePieceSet> FlyerRoomPieceSets() {
    return {{.name = "Plant Stems",
             .basePiece = kStemRight,
             .piecesH = 2,
             .piecesV = 1,
             .hidden = 0,
             .isPrivate = 0,
             .pieces = {Stem("stem of a pod opening right", 0), Stem("stem of a pod opening left", 1)}}};
}

RoomPlan Aviary() {
    return {.name = "Aviary",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssss",
                    "s...............B............s",
                    "s............................s",
                    "s.............v..............s",
                    "s......W.....................s",
                    "s.....ffff...................s",
                    "s..................Q.........s",
                    "s..................fff.......s",
                    "s.........KK.................s",
                    "s............................s",
                    "(............................)",
                    "(............................)",
                    "(.@...................P......)",
                    "ffffffffffffffffffffffffffffff",
                },
            .sideExits = {"Invaders", "Belfry"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Plant Stems"},
            .stamps =
                {
                    "..............................",
                    "..............................",
                    ".w............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    "..............................",
                    ".............................r",
                    "..............u....<........>.",
                    "..............................",
                    ".l....................o.......",
                    "..............................",
                },
            .ownLegend =
                {
                    {'B', 256, kMarkers},         // a bat, timed
                    {'K', 271, kMarkers},         // books
                    {'Q', 1296, kMarkers},        // bottle generator
                    {'W', 259, kMarkers},         // a crow
                    {'v', 263, kMarkers},         // a vulture, flying right
                    {'w', 1036, kMarkers},        // bird flocks
                    {'<', 2566, kMarkers},        // the flocks' zone
                    {'>', 2567, kMarkers},
                    {'l', 2821, kMarkers},        // the vultures' bounds: left,
                    {'r', 2822, kMarkers},        // right,
                    {'u', 2823, kMarkers},        // bottom
                    {'P', kStemLeft, kPlants},    // a pod's stem,
                    {'o', kPodMarker, kMarkers},  // and its pod, opening left
                },
            .pieceParams = AviaryParams};
}

// The vultures' left bound lies right of the start: they sweep no further
// left, and a hero arriving there looks around before he walks under them.
RoomPlan Invaders() {
    return {.name = "Invaders",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssss",
                    "s............................s",
                    "s............................s",
                    "s.......v...........V........s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................)",
                    "s............................)",
                    "s.@...l......................)",
                    "ffffffffffffffffffffffffffffff",
                },
            .sideExits = {"", "Aviary"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .ownLegend = {
                {'v', 263, kMarkers},   // a vulture, flying right,
                {'V', 264, kMarkers},   // and one flying left
                {'l', 2821, kMarkers},  // the vultures' left bound
            }};
}
