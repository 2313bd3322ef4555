#include "generated_rooms.h"

#include "castle_rooms.h"
#include "engine/levels/level.h"
#include "generated_room_sets.h"
#include "levels_package.h"

namespace {

// Door link 1792 + n leads to door exit n.
constexpr uint16_t kDoorLink0 = 1792, kDoorLink2 = 1794, kDoorLink3 = 1795;

// A file that only has to be found: the room itself is generated.
RoomPlan Stub(const char* name) {
    return {.name = name, .columns = 1, .rows = 1, .back = {"."}, .front = {"."}, .sideExits = {}, .doorExits = 0,
            .skyMap = ""};
}

// The row of a doorway's door link: 'q' door exit 0, '1' door exit 1, 'j'
// door exit 2.
const char* LinkRow(char link) {
    switch (link) {
        case 'q': return "........qd..........";
        case 'j': return "........jd..........";
        default: return "........1d..........";
    }
}

// One screen with a doorway in its middle whose door link leads back.
RoomPlan DoorRoom(const char* name, char link, std::vector<const char*> doorExitNames) {
    return {.name = name,
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssss", "s..................s", "s..................s", "s..................s",
                      "s..................s", "s..................s", "s..................s", "s..................s",
                      "s..................s", "s..................s", ".........d..........", LinkRow(link),
                      ".....@...d..........", "ffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 4,
            .skyMap = "Castle Sky",
            .pieceSets = {},
            .doorExitNames = std::move(doorExitNames)};
}

// The giant tree's trunk in the middle of its room, the door back into the
// maze beside it.
RoomPlan GiantTreeRoom() {
    RoomPlan plan = DoorRoom("Giant Tree", 'j', {"", "", "Hedge Maze"});
    plan.pieceSets = {"Giant Tree"};
    static const char* const kTrunk = "bbbbbbbbbbbbBBBBbbbb";
    for (size_t row = 0; row < plan.back.size(); row++) plan.back[row] = kTrunk;
    return plan;
}

// Four doorways: back into "Ante Room", into the East Labyrinth, the West
// Labyrinth and the Hedge Maze, whose outer gate leads back here.
RoomPlan Courtyard() {
    return {.name = "Courtyard",
            .columns = 30,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {"ssssssssssssssssssssssssssssss", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "s............................s",
                      "s............................s", "s............................s",
                      "......d......d......d......d..", ".....qd.....1d.....jd.....id..",
                      "..@...d......d......d......d..", "ffffffffffffffffffffffffffffff"},
            .sideExits = {},
            .doorExits = 4,
            .skyMap = "Castle Sky",
            .pieceSets = {},
            .doorExitNames = {"Ante Room", "East Labyrinth", "West Labyrinth", "Hedge Maze"},
            .ownLegend = {{'i', kDoorLink3, 8}}};
}

}  // namespace

std::vector<PieceLegend> GeneratedRoomsLegend() {
    return {{'q', kDoorLink0, 8}, {'j', kDoorLink2, 8}, {'B', kGiantTreeBark, 3}};
}

const std::vector<RoomPlan>& GeneratedRoomPlans() {
    static const std::vector<RoomPlan> plans = {
        Stub("East Labyrinth"),
        Stub("West Labyrinth"),
        Stub("Hedge Maze"),
        DoorRoom("Black Knight's Brewery", '1', {"", "East Labyrinth"}),
        DoorRoom("East Tower Top", '1', {"", "East Labyrinth"}),
        DoorRoom("West Tower Top", '1', {"", "West Labyrinth"}),
        DoorRoom("West Tower Wall", '1', {"", "West Labyrinth"}),
        GiantTreeRoom(),
        Courtyard(),
    };
    return plans;
}

void WriteGeneratedRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const RoomPlan& plan : GeneratedRoomPlans()) WriteRoom(plan, &package, builtInCryptKEY, problems);
}

void CheckGeneratedRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const RoomPlan& plan : GeneratedRoomPlans())
        CheckRoom(plan, &package, nullptr, builtInCryptKEY, problems);
}
