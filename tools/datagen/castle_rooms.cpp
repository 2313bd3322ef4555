/*
 * Turns room plans drawn as characters into level files, then proves the files by loading them
 * again. Writing looks each character up in the room's own legend and then in the shared one, puts
 * the piece into a Level and saves that under a key. Checking loads the file into one Level, lays
 * the same plan into another through the same placing code and compares the two cell by cell. A
 * room has to be written before it is checked, and with the same key. Findings are appended to one
 * problems string and the work goes on, so a single run can report several faults.
 */
#include <cstring>
#include <string>

#include "castle_room_plans.h"
#include "castle_rooms.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "expect.h"
#include "levels_package.h"

namespace {

const PieceLegend* LegendOf(char symbol) {
    // The legend comes as a reference, so the address returned outlives the loop, and
    // CheckCastleRooms can compare addresses to find a character listed twice.
    for (const PieceLegend& entry : RoomLegend())
        if (entry.symbol == symbol) return &entry;
    return nullptr;
}

// The room's own entries are asked first, so a room can give a shared character another piece or
// layer without changing it for other rooms.
const PieceLegend* LegendOf(const RoomPlan& plan, char symbol) {
    for (const PieceLegend& entry : plan.ownLegend)
        if (entry.symbol == symbol) return &entry;
    return LegendOf(symbol);
}

// Places one grid of the plan into the level; a row of the wrong length or
// an unknown character is a problem of the plan.
void PlaceGrid(const RoomPlan& plan, const std::vector<const char*>& grid, Level* level, std::string* problems) {
    // A wrong row count is reported but does not stop the placing: with 14 rows planned and 12
    // given, the 12 are laid; rows beyond plan.rows are left out.
    if (grid.size() != size_t(plan.rows)) *problems += std::string(plan.name) + ": a grid has the wrong row count\n";
    for (int16_t row = 0; row < plan.rows && size_t(row) < grid.size(); row++) {
        // The row is skipped whole, because the column loop trusts plan.columns and would read
        // past the end of a shorter string.
        if (std::strlen(grid[size_t(row)]) != size_t(plan.columns)) {
            *problems += std::string(plan.name) + ": row " + std::to_string(row) + " has the wrong length\n";
            continue;
        }
        for (int16_t column = 0; column < plan.columns; column++) {
            const char symbol = grid[size_t(row)][column];
            // The cell is left as it is, not cleared, so a later grid keeps what earlier ones laid
            // wherever it has a dot.
            if (symbol == '.') continue;
            const PieceLegend* entry = LegendOf(plan, symbol);
            if (!entry) {
                *problems += std::string(plan.name) + ": unknown piece '" + symbol + "'\n";
                continue;
            }
            *(*level)(column, row, entry->layer) = entry->piece;
        }
    }
}

// The plan's grids in the order they are laid, each over the ones before.
void PlaceGrids(const RoomPlan& plan, Level* level, std::string* problems) {
    PlaceGrid(plan, plan.back, level, problems);
    PlaceGrid(plan, plan.front, level, problems);
    // An absent optional grid must be passed over here, since PlaceGrid would report its zero rows
    // as a wrong row count. Grids clash only where they name the same layer of the same cell, and
    // then the later one wins.
    if (!plan.stamps.empty()) PlaceGrid(plan, plan.stamps, level, problems);
    if (!plan.overlay.empty()) PlaceGrid(plan, plan.overlay, level, problems);
}

// The count settles the list's size and the names fill it from the front: five exits with two
// names leave entries 2 to 4 as ManualInit made them. Names beyond the count are dropped.
void FillExits(Array<Name31>* exits, const std::vector<const char*>& names, int count) {
    exits->ManualInit(uint32_t(count));
    for (size_t i = 0; i < names.size() && i < size_t(count); i++) CopyString(PStr(names[i]), (*exits)[uint32_t(i)]);
}

}  // namespace

void WriteRoom(const RoomPlan& plan, FileClass* folder, ConstStringPtr key, std::string* problems) {
    Level level;
    CopyString(PStr(plan.name), level.levelName);
    level.Init(plan.columns, plan.rows, kRoomLayers, 0);
    // These two come before the plan's own sets in every room; CheckRoom relies on them when it
    // expects 2 + pieceSets.size() sets.
    level.AddPieceSet("Basic Stamps");
    level.AddPieceSet("Basic Assembly");
    for (const char* set : plan.pieceSets) level.AddPieceSet(set);
    PlaceGrids(plan, &level, problems);
    FillExits(&level.sideExit, plan.sideExits, int(plan.sideExits.size()));
    FillExits(&level.doorExit, plan.doorExitNames, plan.doorExits);
    if (plan.pieceParams) {
        level.pieceParams = new PlistTag;
        plan.pieceParams(level.pieceParams);
    }
    CopyString(PStr(plan.skyMap), level.skyMap.skyName);
    // Compression and key are fields of the level and must be set before Save, which is passed
    // only the folder.
    level.compressed = 1;
    CopyString(key, level.cryptKey);
    level.Save(folder);
    level.Dispose();
}

void CheckRoom(const RoomPlan& plan, FileClass* package, FileClass* customSet, ConstStringPtr key,
               std::string* problems) {
    const std::string where = std::string(plan.name) + ": ";
    Level level;
    // Folders, key, assembly set and pixel maps are all given to the level before Load. A room
    // with six sets of its own gets 3 + 6 = 9 picture maps: two basic, six own, one assembly.
    level.SetupFolders(package, customSet);
    level.SetCryptKey(key);
    level.AddAssemblyPieceSet("Basic Assembly");
    // One picture a set, and one for the assembly set.
    for (size_t i = 0; i < 3 + plan.pieceSets.size(); i++) level.NewPixMap(640, 480, 1);
    // The handles are kept here as well as in the level, so that they can be destroyed after
    // level.Dispose.
    PixMapHandle sky[kSkyPictures]{};
    for (int i = 0; i < kSkyPictures; i++) {
        CreatePixMap2(16, &sky[i], QuickRect(0, 0, 640, 480), 1, 0, 1);
        level.skyMap.pictMap[i] = sky[i];
    }
    FileClass file;
    if (FindFile(&file, (std::string(plan.name) + ".plist").c_str(), customSet ? customSet : package) != 0) {
        *problems += std::string(plan.name) + ": no level file\n";
    } else if (level.Load(&file, 1, 1) != 0) {
        *problems += std::string(plan.name) + ": the level does not load\n";
    } else {
        Expect(problems, where, "the column count", level.sizeX, plan.columns);
        Expect(problems, where, "the row count", level.sizeY, plan.rows);
        Expect(problems, where, "the piece-set count", level.numPsets, int16_t(2 + plan.pieceSets.size()));
        Expect(problems, where, "the side-exit count", level.sideExit.Size(), uint32_t(plan.sideExits.size()));
        Expect(problems, where, "the door-exit count", level.doorExit.Size(), uint32_t(plan.doorExits));
        // The second bound keeps a list that came back too short from being read past its end; the
        // count check above has already reported it.
        for (size_t i = 0; i < plan.doorExitNames.size() && i < level.doorExit.Size(); i++)
            if (!EqualStr(plan.doorExitNames[i], level.doorExit[uint32_t(i)]))
                *problems += where + "door exit " + std::to_string(i) + " reads back with another name\n";
        if (!EqualStr(plan.skyMap, level.skyMap.skyName))
            *problems += std::string(plan.name) + ": the sky map did not load\n";
        Level planned;
        planned.Init(plan.columns, plan.rows, kRoomLayers, 0);
        // Faults of the plan itself are reported when the room is written, so here they are
        // dropped and only the placed cells matter.
        std::string ignored;
        PlaceGrids(plan, &planned, &ignored);
        // Empty cells are compared too, so a stray piece counts as much as a lost one. The total
        // goes out as one message, not one for each cell.
        int32_t wrongCells = 0;
        for (int16_t layer = 0; layer < kRoomLayers; layer++)
            for (int32_t cell = 0; cell < level.numCells; cell++)
                if (level.GetPiece(int8_t(layer), cell) != planned.GetPiece(int8_t(layer), cell)) wrongCells++;
        Expect(problems, where, "the count of wrong cells", wrongCells, 0);
        for (int16_t slot = 0; slot < level.numPsets; slot++)
            if (!level.pset[uint32_t(slot)]) *problems += std::string(plan.name) + ": a piece set did not load\n";
        planned.Dispose();
    }
    level.Dispose();
    for (PixMapHandle& map : sky) DestroyPixMap(&map);
    for (auto* link = level.levelPixMaps.First(); link; link = level.levelPixMaps.Next(link)) {
        // DestroyPixMap takes the address of a handle, so it gets a copy and the link's own item
        // is not touched.
        PixMapHandle map = link->item;
        DestroyPixMap(&map);
    }
}

void WriteCastleRooms(const std::string& dataFolder, std::string* problems) {
    FileClass package = LevelsPackage(dataFolder);
    for (const RoomPlan& plan : CastleRoomPlans()) WriteRoom(plan, &package, builtInCryptKEY, problems);
}

void CheckCastleRooms(const std::string& dataFolder, std::string* problems) {
    // A plan character is read as the first legend entry that has it: a
    // second entry with the same character would silently never be placed.
    const std::vector<PieceLegend>& legend = RoomLegend();
    for (size_t i = 0; i < legend.size(); i++)
        if (LegendOf(legend[i].symbol) != &legend[i])
            *problems += std::string("room legend: '") + legend[i].symbol + "' stands for two pieces\n";
    FileClass package = LevelsPackage(dataFolder);
    // Without a custom set, CheckRoom looks for the level file in the package itself, where
    // WriteCastleRooms put it under this same key.
    for (const RoomPlan& plan : CastleRoomPlans()) CheckRoom(plan, &package, nullptr, builtInCryptKEY, problems);
}
