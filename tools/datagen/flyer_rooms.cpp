#include "flyer_rooms.h"

#include <string>

#include "engine/data/plist_tag.h"

namespace {
constexpr int16_t kColumns = 30, kRows = 14, kMarkers = 8;
constexpr int16_t kTimedBatColumn = 4, kTimedBatRow = 1;
constexpr int32_t kBatDelaySeconds = 2;

// The bat under the ceiling takes off after its delay on every skill.
void AviaryParams(PlistTag* params) {
    PlistTag* timing = params->FindDictionary(std::to_string(kTimedBatRow * kColumns + kTimedBatColumn).c_str(), 1)
                           ->FindDictionary("Timing", 1);
    for (const char* skill : {"Beginner", "Intermediate", "Advanced"})
        timing->FindDictionary(skill, 1)->NewLong("Delay", kBatDelaySeconds);
}
}  // namespace

RoomPlan Aviary() {
    return {.name = "Aviary",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssss",
                    "s...B........................s",
                    "s............................s",
                    "s.............v..............s",
                    "s........................W...s",
                    "s.......................ffff.s",
                    "s..................Q.........s",
                    "s..................fff.......s",
                    "s.........KK.................s",
                    "s............................s",
                    "(............................s",
                    "(............................s",
                    "(.@..........................s",
                    "ffffffffffffffffffffffffffffff",
                },
            .sideExits = {"Pest Run", ""},
            .doorExits = 0,
            .skyMap = "Castle Sky",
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
                    "..............................",
                    "...................<........>.",
                    "..............................",
                    ".l............u..............r",
                    "..............................",
                },
            .ownLegend =
                {
                    {'B', 256, kMarkers},   // a bat, timed
                    {'K', 271, kMarkers},   // books
                    {'Q', 1296, kMarkers},  // bottle generator
                    {'W', 259, kMarkers},   // a crow
                    {'v', 263, kMarkers},   // a vulture, flying right
                    {'w', 1036, kMarkers},  // bird flocks
                    {'<', 2566, kMarkers},  // the flocks' zone
                    {'>', 2567, kMarkers},
                    {'l', 2821, kMarkers},  // the vultures' bounds: left,
                    {'r', 2822, kMarkers},  // right,
                    {'u', 2823, kMarkers},  // bottom
                },
            .pieceParams = AviaryParams};
}
