/*
 * Moves a gate as one door sprite while layer 3 holds its resting pictures. OpenGate clears the
 * closed pieces and starts the sprite upward, CloseGate reuses that start and then turns the
 * sprite downward, and GateStep writes the final pieces once the movement reports its end. All
 * three share DOOR, so a second gate cannot start while one is moving.
 */
#include "game/objects/gate.h"

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kGateLayer = 3;
constexpr uint16_t kClosedTop = 3150, kClosedBelow = 3406, kOpenEdge = 2894;
constexpr int16_t kCentreBelowTop = 52, kOpenHeight = 69;

void WriteClosedGate(int32_t cell) {
    const int32_t row = mainLEVEL.sizeX;
    // In a level 20 cells wide, a gate at cell 45 fills cells 45, 46, 65, 66, 85 and 86.
    for (int32_t column = 0; column < 2; column++) {
        PutPiece(kGateLayer, cell + column, uint16_t(kClosedTop + column));
        PutPiece(kGateLayer, cell + row + column, uint16_t(kClosedBelow + column));
        PutPiece(kGateLayer, cell + 2 * row + column, uint16_t(kClosedBelow + column));
    }
}
}  // namespace

uint8_t OpenGate(int32_t cell, uint8_t sound) {
    if (DOOR.base.on) return 0;
    const Rect r = CellRect(cell);
    // An open gate holds 2894 here, so CloseGate's call clears nothing and the landing overwrites
    // the edge pieces later.
    if (PieceOf(kGateLayer, cell) == kClosedTop)
        for (int32_t row = 0; row < 3; row++)
            for (int32_t column = 0; column < 2; column++)
                PutPiece(kGateLayer, cell + row * mainLEVEL.sizeX + column, 0);
    StartDoor(action::gate, 0, r.right, int16_t(r.top + kCentreBelowTop));
    SpriteVT& gate = DOOR;
    gate.animDir = 1;
    trap::StateV(gate) = 0;
    trap::Other(gate) = gate.base.rect;
    trap::Cell(gate) = cell;
    if (sound) PlayLevelSound_RU3(&gateSND[0], NextChanRU3(), &gate.base.rect, 255, 60);
    return 1;
}

void CloseGate(int32_t cell) {
    if (!OpenGate(cell, 0)) return;
    // OpenGate has just set the sprite at the closed height, so it is lifted 69 pixels to fall
    // from there; trap::Other was stored earlier and keeps the closed rectangle.
    OffsetSprite_VT(DOOR, 0, -kOpenHeight);
    DOOR.animDir = -1;
}

void GateStep() {
    SpriteVT& gate = DOOR;
    const int32_t cell = trap::Cell(gate);
    if (gate.animDir == 1 && GateRises(gate)) {
        PutPiece(kGateLayer, cell, kOpenEdge);
        PutPiece(kGateLayer, cell + 1, uint16_t(kOpenEdge + 1));
        gate.base.on = 0;
    } else if (gate.animDir == -1 && GateFalls(gate)) {
        WriteClosedGate(cell);
        gate.base.on = 0;
    }
}
