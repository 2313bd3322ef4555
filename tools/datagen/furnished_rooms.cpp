#include "furnished_rooms.h"

#include <utility>

namespace {
constexpr int16_t kStampLayer = 8, kLeverLayer = 4;
constexpr uint16_t kLever = 1556, kSwitchChannel3 = 1805;
constexpr int16_t kRows = 14;
const char* const kBack = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

// A hall walled all round, the hero starting on a floor across it at row
// 10 with two rows of cellar below.
std::vector<const char*> Hall(const char* floor) {
    std::vector<const char*> front(kRows, "s............................s");
    front.front() = front.back() = "ssssssssssssssssssssssssssssss";
    front[9] = "s...@........................s";
    front[10] = floor;
    return front;
}
}  // namespace

std::vector<PieceLegend> FurnishedRoomsLegend() {
    return {
        {'2', 1024, kStampLayer},   // spikes from Beginner up
        {'3', 1280, kStampLayer},   // spikes from Intermediate up
        {'4', 1536, kStampLayer},   // spikes at Advanced only
        {'C', 3332, kStampLayer},   // chain lift
        {'E', 3333, kStampLayer},   // gears
        {'O', 3588, kStampLayer},   // cogwheel
        {'P', 10051, kStampLayer},  // pounder
        {'Q', 10052, kStampLayer},  // pounder, out of phase
        {'l', 1298, kStampLayer},   // log generator
        {'o', 1299, kStampLayer},   // boulder generator
        {'J', 3590, kStampLayer},   // rock lift
        {'D', 2573, kStampLayer},   // falling out leads to "Dungeon"
        {'S', 3585, kStampLayer},   // storm cloud
        {'A', 3584, kStampLayer},   // flag
        {'M', 3334, kStampLayer},   // wall clock
        {'y', 10, kStampLayer},     // trophy
        {'5', 1552, kStampLayer},   // the hall's echo
        {'6', 1553, kStampLayer},   // the clock's loop
        {'v', 263, kStampLayer},    // vulture, flying right
        {'U', 264, kStampLayer},    // vulture, flying left
        {'7', 1035, kStampLayer},   // mosquito swarms
        {'N', 1800, kStampLayer},   // left warp zone
        {'I', 1801, kStampLayer},   // right warp zone
    };
}

namespace {
// A hall whose right wall opens over the floor.
std::vector<const char*> HallOpenRight(const char* floor) {
    std::vector<const char*> front = Hall(floor);
    front[7] = front[8] = "s............................)";
    front[9] = "s...@........................)";
    return front;
}

// A hall whose left wall opens over the floor as well.
std::vector<const char*> HallOpenBothSides(const char* floor) {
    std::vector<const char*> front = HallOpenRight(floor);
    front[7] = front[8] = "(............................)";
    front[9] = "(...@........................)";
    return front;
}
}  // namespace

// The hero starts on a shelf over the floor, between the pounders and the
// chain lift: the boulders rolled out at the left edge pass under him, and
// he looks around before he drops down among the machines. The lever at
// column 18 fires channel 3, whose stamp above the rock lift at column 22
// holds it sunk in the floor until then.
RoomPlan MachineHall() {
    std::vector<const char*> front = HallOpenBothSides("ffffffff..ffffffffffffffffffff");  // from "Workshop" into "Trap Hall"
    front[6] = "s...............@............s";
    front[7] = "(..............fff...........)";
    front[8] = "(.................\xA1..........)";  // at the hero's hands
    front[9] = "(............................)";
    return {.name = "Machine Hall",
            .columns = 30,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, kBack),
            .front = std::move(front),
            .sideExits = {"Workshop", "Trap Hall"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Basic Stuff"},
            .stamps = {"..............................", "......E.............C.........",
                       "..............................", "..........P..Q................",
                       "..............................", "...................O..........",
                       "..............................", "..............................",
                       "..................\xA3...\xA3.......", "o........234..........J.....l.",
                       "..............................", "..............................",
                       "D.............................", ".............................."},
            .ownLegend = {{'\xA1', kLever, kLeverLayer}, {'\xA3', kSwitchChannel3, kStampLayer}}};
}

// The vultures perch right of their left bound and sweep no further left,
// and the mosquitoes swarm at a hero right of it: the hero starting left of
// it has his first seconds to look around, and they come at him once he
// walks under them. Two more vultures join from Intermediate up and two
// more again at Advanced; birds cross the sky by day.
RoomPlan Belfry() {
    return {.name = "Belfry",
            .columns = 30,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, kBack),
            .front = HallOpenRight("ffffffffffffffffffffffffffffff"),  // into "Aviary"
            .sideExits = {"Workshop", "Aviary"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {"5+6..7.B......................", "..........S...........S.......",
                       "........L<...................>", "............v...........U.....",
                       "...............i.........j....", "..................k.....K.....",
                       "..............................", "...............A..............",
                       "..............................", "........M.........y...........",
                       "..............................", "..............................",
                       "..............................", ".............................."},
            .ownLegend = {{'+', 2322, 8},  // the room plays "Tower"
                          {'L', 2821, kStampLayer},    // the vultures' left bound
                          {'<', 2566, kStampLayer},    // the mosquitoes' zone
                          {'>', 2567, kStampLayer},
                          {'i', 519, kStampLayer},     // vultures from Intermediate up, flying right
                          {'j', 520, kStampLayer},     // and left
                          {'k', 775, kStampLayer},     // vultures at Advanced only, flying right
                          {'K', 776, kStampLayer},     // and left
                          {'B', 1037, kStampLayer}}};  // birds crossing the sky by day
}

RoomPlan WrapCourt() {
    return {.name = "Wrap Court",
            .columns = 30,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, kBack),
            .front = {"ssssssssssssssssssssssssssssss", "..............................",
                      "..............................", "..............................",
                      "..............................", "..............................",
                      "..............................", "..............................",
                      "..............................", "....@.........................",
                      "ffffffffffffffffffffffffffffff", "s............................s",
                      "s............................s", "ssssssssssssssssssssssssssssss"},
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {"..............................", "N............................I",
                       "..............................", "..............................",
                       "..............................", "..............................",
                       "..............................", "..............................",
                       "..............................", "N.............l..............I",
                       "..............................", "..............................",
                       "..............................", ".............................."}};
}
