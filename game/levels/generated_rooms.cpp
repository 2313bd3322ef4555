/*
 * Decides by level name and maze state whether a room is generated, and passes it to the maze or
 * labyrinth builder.
 */
#include "game/levels/generated_rooms.h"

#include "engine/levels/level.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "game/levels/labyrinth/labyrinth.h"

bool BuildGeneratedRoom(ConstStringPtr leftFile) {
    mainLEVEL.CheckBuiltIn(&ru3LevelsFILE);
    if (inMAZE || IsLevel("Hedge Maze")) {
        // Arriving from the tree starts at slice 0, otherwise at the last slice. The argument
        // counts only on first entry; inside the maze it is ignored.
        GoToHedgeMaze(EqualStr(leftFile, PStr("Giant Tree"), 1, 1) ? 0 : 1);
        return true;
    }
    if (IsLevel("East Labyrinth") || IsLevel("West Labyrinth")) {
        LoadLabyrinth(IsLevel("West Labyrinth") ? 1 : 0);
        return true;
    }
    return false;
}

void RestartGeneratedRoom() {
    if (!inMAZE) return;
    RestoreStamps();
    ActivateGiantTree();
}
