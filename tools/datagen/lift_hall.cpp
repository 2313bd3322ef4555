#include "lift_hall.h"

#include <vector>

namespace {
constexpr int16_t kColumns = 40, kRows = 14, kStamps = 8;
}  // namespace

RoomPlan LiftHall() {
    return {.name = "Lift Hall",
            .columns = kColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssssssssssssssssssssssss",
                "s......................................s",
                "s.........s.........s..................s",
                "s......................................s",
                "s......................................s",
                "s.........s.........s..................s",
                "s......................................s",
                "s......................................s",
                "s.........s............................s",
                "s......................................s",
                "s......................................s",
                "s......................................)",
                "s......................................)",
                "ffffffffffffffffffffffffffffffffff..ffff",
            },
            .sideExits = {"", "Ferry Hall"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {
                "........................................",
                ".K....................R.................",
                "..x..r...<.........S....................",
                "........................................",
                ".........................^..v..w..y..Y..",
                ".U...l.............t....................",
                "........................................",
                "........................................",
                ".T..........123456......................",
                "........................................",
                ".........................x..x..x..x..x..",
                "........................................",
                "..@.....................................",
                "........................................",
            },
            .ownLegend = {
                {'<', 2304, kStamps},  // a platform going left
                {'S', 2306, kStamps},  // a skeleton lift going left
                {'U', 2307, kStamps},  // and one going right
                {'t', 2308, kStamps},  // a tree lift going left
                {'T', 2309, kStamps},  // and one going right
                {'l', 2568, kStamps},  // a stopper the skeleton lift going right runs past,
                {'r', 2569, kStamps},  // and one the platform going left runs past
                {'^', 2560, kStamps},  // a platform rising
                {'v', 2562, kStamps},  // a skeleton lift rising
                {'w', 2563, kStamps},  // and one sinking
                {'y', 2564, kStamps},  // a tree lift rising
                {'Y', 2565, kStamps},  // and one sinking
                {'1', 2826, kStamps},  // sliding platforms: three starting out,
                {'2', 2827, kStamps},  // 2 pixels left,
                {'3', 2828, kStamps},  // 2 pixels right,
                {'4', 2829, kStamps},  // and three starting in,
                {'5', 2830, kStamps},  // 2 pixels left,
                {'6', 2831, kStamps},  // 2 pixels right
                {'R', 3329, kStamps},  // a rope starting at 45 degrees, swinging back
                {'K', 2574, kStamps},  // falling out leads to "Kitchen"
            }};
}
