#include "game/hero/player_input.h"

#include "engine/app/replay.h"
#include "game/core/game_state.h"

uint8_t PlayerInput_Trace(int8_t bit, const char* file, int32_t line, const char* function, const char* text) {
    if (inputsLOCK) return uint8_t(bit);
    return ReplayBit_Trace(uint8_t(bit), file, line, function, text);
}
