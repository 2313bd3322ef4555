/*
 * Routes hero input bits through the replay recorder, or returns them untouched while inputsLOCK
 * is set.
 */
#include "game/hero/player_input.h"

#include "engine/app/replay.h"
#include "game/core/game_state.h"

uint8_t PlayerInput_Trace(uint8_t& bit, const char* file, int32_t line, const char* function,
                          const char* text) {
    if (inputsLOCK) return bit;
    bit = ReplayBit_Trace(bit, file, line, function, text);
    return bit;
}
