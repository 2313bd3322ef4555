#include "eye_rooms.h"

#include <utility>

namespace {
constexpr int16_t kColumns = 30, kRows = 14;
constexpr int16_t kMarkers = 8;
constexpr uint16_t kBurningEye = 1027, kMedusa = 1028, kSlimeEye = 1029, kBossEye = 1294;
constexpr uint16_t kBroom = 269, kBucket = 270;
constexpr uint16_t kBroomTurn = 2311, kBroomPass = 3598;

// The broom turn stamp at the platform's right end; the pass stamps on
// both sides of the low wall on the floor.
std::vector<const char*> WatchHallStamps() {
    std::vector<const char*> stamps(kRows, "..............................");
    stamps[7] = ".........................O....";
    stamps[12] = ".......................P.P....";
    return stamps;
}

RoomPlan Walled(const char* name, std::vector<const char*> front, std::vector<const char*> stamps,
                std::vector<const char*> sideExits) {
    return {.name = name,
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = std::move(front),
            .sideExits = std::move(sideExits),
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Water"},
            .stamps = std::move(stamps),
            .ownLegend = {{'A', kBurningEye, kMarkers},
                          {'E', kSlimeEye, kMarkers},
                          {'M', kMedusa, kMarkers},
                          {'G', kBossEye, kMarkers},
                          {'R', kBroom, kMarkers},
                          {'U', kBucket, kMarkers},
                          {'O', kBroomTurn, kMarkers},
                          {'P', kBroomPass, kMarkers}}};
}
}  // namespace

// The last of the rooms beyond "Pest Run": its right side leads back to
// "Boss Pool", which joins it to "Pest Run" on its left; its left side
// leads on to the bosses' rooms, first "Hog Run". The eyes and the bucket
// wait in the room's right half, beyond the view the hero starts in: he
// looks around before he walks to them, and they come alive as he does.
RoomPlan WatchHall() {
    return Walled("Watch Hall",
                  {
                      "ssssssssssssssssssssssssssssss",
                      "s............................s",
                      "s........................E...s",
                      "s............................s",
                      "s............................s",
                      "s............................s",
                      "s............................s",
                      "s...................R........s",
                      "s.............ffffffffffff...s",
                      "s............................s",
                      "(........................A...)",
                      "(............................)",
                      "(.@.................U...k....)",
                      "ffffffffffffffffffffffffffffff",
                  },
                  WatchHallStamps(), {"Hog Run", "Boss Pool"});
}

RoomPlan BossPool() {
    return Walled("Boss Pool",
                  {
                      "ssssssssssssssssssssssssssssss",
                      "s............................s",
                      "s............................s",
                      "s............................s",
                      "s...............G............s",
                      "s............................s",
                      "s............................s",
                      "s.......M....................s",
                      "s............................s",
                      "s............................s",
                      "(............................)",
                      "(............................)",
                      "(.@..........................)",
                      "ffffffffffffff~~~~~~ffffffffff",
                  },
                  {}, {"Watch Hall", "Pest Run"});
}
