/*
 * Turns a spike wall in the map into the BARRIER sprite: the sprite is framed, clipped and timed
 * first, then the wall's two map pieces are replaced.
 */
#include "game/objects/spike_wall.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kWallLayer = 4;
constexpr uint16_t kUpperHalf = 1309, kSunkWall = 1053;
}  // namespace

uint8_t LowerSpikeWall(int32_t cell, int16_t piece) {
    // From here on the cell is the lower half: with sizeX 100, an upper piece at cell 250 gives
    // 350.
    if (piece == kUpperHalf) cell += mainLEVEL.sizeX;
    Rect r = CellRect(cell);
    PlayLevelSound_RU3(&spikewallSND, NextChanRU3(), &r, 255, 60);
    SpriteVT& wall = BARRIER;
    // Returning before the reset leaves a busy barrier and the map pieces untouched.
    if (wall.base.on) return 0;
    wall.Reset();
    StartAction(wall, action::spikewall, 0);
    // The frame is centred on the cell and stands on its bottom; without a frame the cell's own
    // rectangle is used.
    if (const Frame* frame = wall.base.CurrentFrame()) {
        const int16_t width = frame->Width();
        const auto left = int16_t(r.left + (r.right - r.left) / 2 - width / 2);
        r = Rect{int16_t(r.bottom - frame->Height()), left, r.bottom, int16_t(left + width)};
    }
    wall.base.rect = r;
    wall.Activate();
    trap::TimerB(wall) = GameSecs(0.5f);
    wall.clipRect = wall.base.rect;
    trap::Cell(wall) = cell;
    SetSpriteReal(&wall, 0);
    PutPiece(kWallLayer, cell - mainLEVEL.sizeX, 0);
    PutPiece(kWallLayer, cell, kSunkWall);
    return 1;
}
