#include "training_rooms.h"

#include <string>

#include "door_pieces.h"

namespace {

// The closed door's six cells ('A' to 'F', top left first), read before
// the shared legend.
std::vector<PieceLegend> DoorLegend() {
    std::vector<PieceLegend> legend;
    for (int i = 0; i < 6; i++) legend.push_back({char('A' + i), kDoorFrame[i], 3});
    return legend;
}

// Stamp rows of a room, kept alive for the plan's row pointers.
class StampRows {
public:
    StampRows(int columns, int rows) : rows(size_t(rows), std::string(size_t(columns), '.')) {}
    void Put(int row, int column, char symbol) { rows[size_t(row)][size_t(column)] = symbol; }
    void PutRow(int row, const char* text) { rows[size_t(row)] = text; }
    std::vector<const char*> Plan() const {
        std::vector<const char*> plan;
        for (const std::string& row : rows) plan.push_back(row.c_str());
        return plan;
    }

private:
    std::vector<std::string> rows;
};

// The stamps of a side of the house's door, its top left cell given: the
// doorway's exit area over its two columns and three rows, and the link to
// the other side left of its middle row.
void PutDoorway(StampRows& stamps, int top, int left) {
    for (int row = top; row < top + 3; row++) stamps.Put(row, left, 'd'), stamps.Put(row, left + 1, 'd');
    stamps.Put(top + 1, left - 1, '1');
}

// The item markers of a bag of rocks and a bottle of elixir.
constexpr uint16_t kRocksItem = 1, kElixirItem = 2;
// The swinging ropes: one starting at 135 degrees swinging one way, one at
// 35 degrees swinging back, so they meet over the river a little off its
// middle.
constexpr uint16_t kRopeFrom135 = 3328, kRopeFrom35 = 3331;
constexpr int kHouseColumns = 40, kInsideColumns = 20, kRows = 15;

}  // namespace

RoomPlan CorvinsHouse() {
    static const StampRows stamps = [] {
        StampRows s(kHouseColumns, kRows);
        PutDoorway(s, 3, 29);
        s.Put(0, 4, 'R');   // the ropes
        s.Put(0, 8, 'L');
        s.Put(7, 5, 'l');   // the logs come out from under the dock
        s.Put(6, 18, 'e');  // the elixir on the far bank
        s.Put(0, 1, '+');   // the room plays "Corvin"
        return s;
    }();
    std::vector<PieceLegend> legend = DoorLegend();
    legend.push_back({'e', kElixirItem, 8});
    legend.push_back({'R', kRopeFrom135, 8});
    legend.push_back({'L', kRopeFrom35, 8});
    legend.push_back({'+', 2314, 8});
    return {.name = "Corvin's House",
            .columns = kHouseColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front = {
                "s......................................s",
                "s......................................s",
                "s.$......................t........t....s",
                "sfff......ffffffff...........AB........s",
                "(.|..........................CD........s",
                "(.|....................@.....EF......kks",
                "(.|.................sffffffffffffffffffs",
                "ffff~~~~~~~~~~~~~~ffssssssssssssssssssss",
                "ssss~~~~~~~~~~~~~~ssssssssssssssssssssss",
                "ssssssssssssssssssssssssssssssssssssssss",
                "ssssssssssssssssssssssssssssssssssssssss",
                "ssssssssssssssssssssssssssssssssssssssss",
                "ssssssssssssssssssssssssssssssssssssssss",
                "ssssssssssssssssssssssssssssssssssssssss",
                "ssssssssssssssssssssssssssssssssssssssss",
            },
            .sideExits = {"Training Yard"},
            .doorExits = 2,
            .skyMap = "",
            .pieceSets = {"Basic Stuff", "Doors & Windows", "Water", "Ladders", "Ladder Heads"},
            .doorExitNames = {"", "Inside Corvin's House"},
            .stamps = stamps.Plan(),
            .ownLegend = legend};
}

RoomPlan InsideCorvinsHouse() {
    static const StampRows stamps = [] {
        StampRows s(kInsideColumns, kRows);
        PutDoorway(s, 8, 9);
        s.PutRow(11, "............\\.......");  // the stairs' head
        return s;
    }();
    return {.name = "Inside Corvin's House",
            .columns = kInsideColumns,
            .rows = kRows,
            .back = std::vector<const char*>(kRows, "bbbbbbbbbbbbbbbbbbbb"),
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
            .stamps = stamps.Plan(),
            .ownLegend = {{'R', kRocksItem, 4}}};
}
