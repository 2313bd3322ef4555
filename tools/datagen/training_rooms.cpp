#include "training_rooms.h"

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
                "s..................s",
                "s..................s",
                "s..@...............s",
                "ffffffffffffffffffff",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
                "ssssssssssssssssssss",
            },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = ""};
}
