/*
 * Generates the hedge maze once per visit and then moves through it slice by slice. First entry
 * sizes the grid by skill, closes every room, opens doors and gates, and cuts side walls until
 * each room can be reached; the generator's state is then kept as the seed for slice builds. Later
 * entries only rebuild the current slice in the level. Passing a door changes the slice number,
 * and leaving the range ends the maze, so that the next entry generates a new one.
 */
#include "game/levels/hedge_maze/hedge_maze.h"

#include "engine/app/random.h"
#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/levels/level.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/replay_skip.h"
#include "game/herofile/hero_file.h"
#include "game/levels/default_sky_map.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/level_file_extras.h"
#include "game/view/day_night.h"

MazeVars maze;

namespace {
constexpr int16_t kRoomColumns = 19, kSliceRows = 14, kRoomPixels = 608;
constexpr uint32_t kDoorExitSlots = 8;
constexpr const char* kGeneration = "BuildNewHedgeMaze";  // the name the generation's draws report

void MemoryError() { ErrorDialog("Sorry, a memory error has occured.", "allocate hedge maze memory", 0, 1); }

int32_t GridColumns() { return kRoomColumns * maze.sizeH + 1; }

// The front door of one slice and the back door of the next are the same grid cell: slice 1 front
// is row 2 * 1 + 2 = 4, slice 2 back is row 2 * 2 + 0 = 4. Opening one opens both.
bool BackDoorOpen(int16_t r, int16_t s) { return MazeData(int8_t(r), int8_t(s), 9, 0) == 0; }
bool FrontDoorOpen(int16_t r, int16_t s) { return MazeData(int8_t(r), int8_t(s), 9, 2) == 0; }
void OpenFrontDoor(int16_t r, int16_t s) { MazeData(int8_t(r), int8_t(s), 9, 2, 0); }
// Unchecked: callers keep room and slice in range.
uint8_t& Access(int16_t room, int16_t slice) { return maze.access[uint32_t(room * maze.sizeV + slice)]; }

// Every room closed on all four sides.
void CloseEveryRoom() {
    const int32_t columns = GridColumns();
    for (int32_t row = 0; row < 2 * maze.sizeV + 1; row++)
        for (int32_t column = 0; column < columns; column++)
            maze.data[uint32_t(row * columns + column)] = int8_t(row % 2 == 0 || column % kRoomColumns == 0);
}

// One door room per slice boundary, never the room of the boundary before;
// the first boundary avoids the tree gate's room, the last the outer gate's.
void ChooseDoorRooms(int8_t* door) {
    // door[k] joins slices k and k + 1. Up to two rooms are excluded per draw, so the retry loops
    // need at least three rooms per slice to end. g reaches gateRoom[1] at the last boundary only
    // if that is not also the first.
    int16_t prev = -1, g = 0;
    for (int16_t k = 0; k <= maze.sizeV - 2; k++) {
        int16_t d;
        if (k == 0 || k == maze.sizeV - 2) {
            do d = int16_t(RandomOfIn(kGeneration, maze.sizeH));
            while (d == maze.gateRoom[g] || d == prev);
            g++;
        } else {
            do d = int16_t(RandomOfIn(kGeneration, maze.sizeH));
            while (d == prev);
        }
        door[k] = int8_t(d);
        prev = d;
    }
}

void OpenDoors(const int8_t* door) {
    for (int16_t s = 0; s < maze.sizeV; s++) {
        for (int16_t r = 0; r < maze.sizeH; r++) {
            if (s < maze.sizeV - 1 && door[s] == r) OpenFrontDoor(r, s);
            if (r == maze.gateRoom[0] && s == 0) MazeData(int8_t(r), 0, 9, 0, 0);
            if (r == maze.gateRoom[1] && s == maze.sizeV - 1) OpenFrontDoor(r, s);
        }
    }
}

// A third of the rooms without a door get a front door of their own.
void OpenExtraDoors() {
    for (int16_t s = 0; s < maze.sizeV; s++) {
        for (int16_t r = 0; r < maze.sizeH; r++) {
            if (BackDoorOpen(r, s)) continue;
            // Together with the test above, this keeps an extra door from lining up with a door in
            // the same room column at the boundary before or after it.
            if (s != maze.sizeV - 1 && FrontDoorOpen(r, int16_t(s + 1))) continue;
            // The draw comes before the slice test, so the last slice uses up random numbers
            // without opening anything. Swapping the two would change the seed saved afterwards
            // and with it the contents of the slices.
            if (RandomOfIn(kGeneration, 3) == 0 && s < maze.sizeV - 1) OpenFrontDoor(r, s);
        }
    }
}

void SetupMazeLevel() {
    InitGeneratedLevel(maze.stampSizeH, kSliceRows,
                       {"Basic Stamps", "Basic Stuff", "Hedge Maze", "Basic Assembly", "Forest Stuff", "Giant Tree"});
    SetupDefaultSkyMap(1);
    CalcSkyColors();
    UpdateSkyColors(1);
    RU3_CheckPieceSets(&mainLEVEL, &levelEXTRA);
    // The slices name the tree gate's destination in entry 3 of the door
    // exits: the maze keeps its own table rather than the last room's.
    mainLEVEL.doorExit.Init(kDoorExitSlots);
    mainLEVEL.doorExit.SetName("mainLEVEL.doorExit");
}
}  // namespace

MazeVars::MazeVars() = default;
MazeVars::~MazeVars() {
    stampData.Init(0);
    data.Init(0);
    access.Init(0);
}

void MazeVars::SaveStampData() {
    for (int32_t x = 0; x < stampSizeH; x++) {
        for (int32_t y = 0; y < stampSizeV; y++) {
            // The level and the saved copy have different strides, sizeX and stampSizeH, so each
            // needs its own index.
            const int32_t cell = x + y * mainLEVEL.sizeX;
            const bool inside = cell >= 0 && cell < mainLEVEL.NumPieces();
            stampData[uint32_t(x + y * stampSizeH)] = inside ? mainLEVEL.GetPiece(8, cell) : 0xFFFF;
        }
    }
}

void MazeVars::RestoreStampData() {
    for (int32_t x = 0; x < stampSizeH; x++) {
        for (int32_t y = 0; y < stampSizeV; y++) {
            const int32_t cell = x + y * mainLEVEL.sizeX;
            if (cell >= 0 && cell < mainLEVEL.NumPieces())
                mainLEVEL.SetPiece(8, cell, stampData[uint32_t(x + y * stampSizeH)]);
        }
    }
}

void GoToHedgeMaze(uint8_t fromOutside) {
    if (!inMAZE) {
        const int8_t skill = heroFILE.SkillLevel();
        constexpr int16_t kSizes[4][2] = {{4, 4}, {5, 5}, {6, 7}, {7, 9}};
        if (skill >= 0 && skill <= 3) {
            maze.sizeH = kSizes[skill][0];
            maze.sizeV = kSizes[skill][1];
        }
        maze.stampSizeH = int16_t(kRoomColumns * maze.sizeH + 1);
        maze.stampSizeV = kSliceRows;
        SetupMazeLevel();
        // Reserves 20 columns per room where 19 and one closing column are used: for 6 rooms and 7
        // slices, 15 * 120 = 1800 cells against 15 * 115 = 1725.
        maze.data.Init(uint32_t((2 * maze.sizeV + 1) * 20 * maze.sizeH));
        maze.data.SetName("maze.data");
        maze.access.Init(uint32_t(maze.sizeH * maze.sizeV));
        maze.access.SetName("maze.access");
        if (!maze.data.Data() || !maze.access.Data()) MemoryError();
        maze.stampData.Init(uint32_t(maze.stampSizeH * maze.stampSizeV));
        maze.stampData.SetName("maze.stampData");
        mazeSLICE = int16_t(fromOutside ? maze.sizeV - 1 : 0);
        BuildNewHedgeMaze(fromOutside);
    }
    BuildHedgeMazeSlice(int8_t(mazeSLICE));
    // Set after the build, which raises mazeSliceCHANGE only when inMAZE is already set; first
    // entry thus does not count as a slice change.
    inMAZE = 1;
}

void BuildNewHedgeMaze(uint8_t fromOutside) {
    auto* door = static_cast<int8_t*>(JX_NewPtr(size_t(maze.sizeV - 1)));
    if (!door) {
        MemoryError();
        return;
    }
    CloseEveryRoom();
    // The gate rooms must be drawn before the door rooms, which avoid them, and the access check
    // must come after all doors are open.
    maze.gateRoom[0] = int16_t(RandomOfIn(kGeneration, maze.sizeH));
    maze.gateRoom[1] = int16_t(RandomOfIn(kGeneration, maze.sizeH));
    ChooseDoorRooms(door);
    OpenDoors(door);
    OpenExtraDoors();
    CheckMazeAccess(maze.gateRoom[0], 0);
    JX_DisposePtr(door);
    mazeROOM = fromOutside ? maze.gateRoom[1] : maze.gateRoom[0];
    maze.seed = randomSEED;
}

int8_t MazeData(int8_t room, int8_t slice, int16_t column, int16_t row, int8_t value) {
    // With 4 rooms, room 2, slice 3, column 9, row 2 gives x = 47, y = 8 and index 47 + 8 * 77 =
    // 663. Column 19 of a room is column 0 of the next, so neighbours share their side wall.
    const int32_t x = kRoomColumns * room + column, y = 2 * slice + row;
    const auto index = uint32_t(x + y * GridColumns());
    if (index >= maze.data.Size()) return 1;  // beyond the grid: closed
    if (value >= 0) maze.data[index] = value;
    return maze.data[index];
}

void CheckMazeRoomAccess(int16_t room, int16_t slice) {
    // The range tests must precede Access, which does not check its index. Marking the room before
    // recursing ends loops and limits the depth to the number of rooms.
    if (room < 0 || room >= maze.sizeH || slice < 0 || slice >= maze.sizeV || Access(room, slice)) return;
    Access(room, slice) = 1;
    const auto r = int8_t(room), s = int8_t(slice);
    if (room > 0 && MazeData(r, s, 0, 1) == 0) CheckMazeRoomAccess(int16_t(room - 1), slice);
    if (room < maze.sizeH - 1 && MazeData(r, s, 19, 1) == 0) CheckMazeRoomAccess(int16_t(room + 1), slice);
    if (slice > 0 && MazeData(r, s, 9, 0) == 0) CheckMazeRoomAccess(room, int16_t(slice - 1));
    if (slice < maze.sizeV - 1 && MazeData(r, s, 9, 2) == 0) CheckMazeRoomAccess(room, int16_t(slice + 1));
}

// Reaches every room by working from slice 0 outwards: once a slice is fully reached, its door to
// the next gives that one a reached room to grow from. Starting elsewhere than slice 0 would break
// this.
void CheckMazeAccess(int16_t room, int16_t slice) {
    CheckMazeRoomAccess(room, slice);
    for (int16_t i = 0; i < maze.sizeV; i++) {
        for (int16_t j = 0; j < maze.sizeH; j++) {
            if (Access(j, i)) continue;
            const auto r = int8_t(j), s = int8_t(i);
            bool cut = false;
            if (j < maze.sizeH - 1 && Access(int16_t(j + 1), i) && MazeData(r, s, 19, 1) != 0) {
                MazeData(r, s, 19, 1, 0);
                cut = true;
            } else if (j > 0 && Access(int16_t(j - 1), i) && MazeData(r, s, 0, 1) != 0) {
                MazeData(r, s, 0, 1, 0);
                cut = true;
            }
            if (!cut) continue;
            CheckMazeRoomAccess(j, i);
            // A newly reached room may be the neighbour an earlier one lacked. With only room 2
            // reached, room 0 is passed over, room 1 is cut through to 2, and the rescan then
            // joins 0 to 1.
            j = -1;  // rescan the slice from its first room
        }
    }
}

void CalcMazeRoom(int8_t step) {
    const Rect& real = HERO.realRect;
    const int32_t x = real.left + (real.right - real.left) / 2;
    // The hero's centre picks the room: x = 1300 gives 1300 / 608 = 2. The room is kept across the
    // door, since the next slice has its rooms at the same columns.
    mazeROOM = int16_t(x / kRoomPixels);
    mazeSLICE = int16_t(mazeSLICE - step);
    if (mazeSLICE < 0 || mazeSLICE >= maze.sizeV) {
        inMAZE = 0;
        replaySKIP.mazeSkip = 0;
    }
    if (!inMAZE) mazeSliceCHANGE = 0;
}

void RestoreStamps() {
    if (inMAZE) maze.RestoreStampData();
}
