/*
 * Compares the current level's name, so custom levels reusing a built-in name fail.
 */
#include "game/core/level_name.h"

#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"

bool IsLevel(const char* name) { return mainLEVEL.builtIn && EqualStr(levelNAME, PStr(name), 1, 1); }
