#include "game/core/game_view.h"

#include "engine/pixels/graphics_hooks.h"
#include "game/core/replay_skip.h"

void DrawGameView() {}

void FlushToScreen_VT() {
    if (!replaySKIP.skipping) FlushToScreen(nullptr);
}
