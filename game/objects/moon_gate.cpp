/*
 * Swings a layer-3 gate between its closed and open pieces, with the shared DOOR sprite standing
 * in while it moves. Opening and closing both clear the gate's pieces and start DOOR at the frame
 * they leave from; MoonGateStep then runs it to the other end, writes the new pieces and frees
 * DOOR. The gate cell travels in trap::Cell and the direction in animDir, so both must be set
 * before the first step.
 */
#include "game/objects/moon_gate.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kGateLayer = 3;
constexpr uint16_t kClosed = 5852, kOpen = 5855;
constexpr int8_t kClosedFrame = 0, kOpenFrame = 11, kCloseSoundFrame = 2;
}  // namespace

// The cleared columns, -1 to 2, span both layouts, so neither leaves a piece behind when the other
// is written. An `open` above 1 only clears.
void SetMoonGatePieces(int32_t g, uint8_t open, uint8_t place) {
    const int32_t row = mainLEVEL.sizeX;
    for (int32_t r = 0; r < 3; r++)
        for (int32_t column = -1; column <= 2; column++) PutPiece(kGateLayer, g + r * row + column, 0);
    if (!place || open > 1) return;
    for (int32_t r = 0; r < 3; r++) {
        if (open)
            for (int32_t column = 0; column < 2; column++)
                PutPiece(kGateLayer, g + r * row + column - 1, uint16_t(kOpen + column + 256 * r));
        else
            for (int32_t column = 0; column < 3; column++)
                PutPiece(kGateLayer, g + r * row + column, uint16_t(kClosed + column + 256 * r));
    }
}

void OpenMoonGate(int32_t g) {
    if (DOOR.base.on) return;
    SetMoonGatePieces(g, 0, 0);
    const Rect r = CellRect(g);
    StartDoor(action::moongate, kClosedFrame, int16_t(r.left + 50), int16_t(r.top + 58));
    SpriteVT& gate = DOOR;
    PlayLevelSound_RU3(&gateSND[0], NextChanRU3(), &gate.base.rect, 255, 60);
    gate.animDir = 1;
    trap::Cell(gate) = g;
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    // Set as the swing starts, not when the open pieces are written.
    heroFILE.vtShieldOpen = 1;
}

void CloseMoonGate(int32_t g) {
    if (DOOR.base.on) return;
    SetMoonGatePieces(g, 1, 0);
    const Rect r = CellRect(g);
    StartDoor(action::moongate, kOpenFrame, int16_t(r.left + 6), int16_t(r.top + 54));
    DOOR.animDir = -1;
    trap::Cell(DOOR) = g;
}

void MoonGateStep() {
    SpriteVT& gate = DOOR;
    const int32_t g = trap::Cell(gate);
    if (gate.animDir == 1) {
        if (gate.base.step < kOpenFrame) {
            AlignNextStep(&gate, 0, -1);
            return;
        }
        // The last frame stays up until this next call, which swaps sprite for pieces.
        SetMoonGatePieces(g, 1, 1);
        gate.base.on = 0;
    } else if (gate.animDir == -1) {
        if (gate.base.step > kClosedFrame) {
            AlignNextStep(&gate, 0, -1);
            // Tested after AlignNextStep, so it looks at the new frame.
            if (gate.base.step == kCloseSoundFrame)
                PlayLevelSound_RU3(&gateSND[1], NextChanRU3(), &gate.base.rect, 255, 60);
            return;
        }
        SetMoonGatePieces(g, 0, 1);
        gate.base.on = 0;
    }
}
