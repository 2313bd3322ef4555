#include "training_rooms.h"

#include "door_pieces.h"

namespace {

// The closed door's six cells ('A' to 'F', top left first), read before
// the shared legend.
std::vector<PieceLegend> DoorLegend() {
    std::vector<PieceLegend> legend;
    for (int i = 0; i < 6; i++) legend.push_back({char('A' + i), kDoorFrame[i], 3});
    return legend;
}

// The stamps of both sides of the house's door: the doorway's exit area
// over its two columns and the link to the other side beside it; the row
// under the door is given (inside it holds the stairs' head).
std::vector<const char*> DoorwayStamps(const char* floorRow) {
    std::vector<const char*> stamps(15, "....................");
    stamps[8] = stamps[10] = ".........dd.........";
    stamps[9] = "........1dd.........";
    stamps[11] = floorRow;
    return stamps;
}

// The item marker of a bag of rocks.
constexpr uint16_t kRocksItem = 1;

}  // namespace

RoomPlan CorvinsHouse() {
    return {.name = "Corvin's House",
            .columns = 20,
            .rows = 15,
            .back = std::vector<const char*>(15, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s....t........t....s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s........AB........s",
                "s........CD........s",
                "s..@.....EF........s",
                "ffffffffffffffffffff",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
            },
            .sideExits = {},
            .doorExits = 2,
            .skyMap = "",
            .pieceSets = {"Basic Stuff", "Doors & Windows"},
            .doorExitNames = {"", "Inside Corvin's House"},
            .stamps = DoorwayStamps("...................."),
            .ownLegend = DoorLegend()};
}

RoomPlan InsideCorvinsHouse() {
    return {.name = "Inside Corvin's House",
            .columns = 20,
            .rows = 15,
            .back = std::vector<const char*>(15, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "ssssssssssssssssssss",
                "s..................s",
                "s..................s",
                "s..................s",
                "s....t........t....s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..................s",
                "s..@...............s",
                "s____________......s",
                "s............ccc...s",
                "s.....R../.........s",
                "ffffffffffffffffffff",
            },
            .sideExits = {},
            .doorExits = 2,
            .skyMap = "",
            .pieceSets = {"Basic Stuff", "Great Hall Stairs"},
            .doorExitNames = {"", "Corvin's House"},
            .stamps = DoorwayStamps("............\\......."),
            .ownLegend = {{'R', kRocksItem, 4}}};
}
