/*
 * Moves a gate as the single shared DOOR sprite, which is why a gate cannot start while DOOR is
 * on. OpenSideGate places the sprite and stores its cell, piece set and direction on it;
 * SideGateStep then moves it until GateRises or GateFalls reports the end, writes the resting
 * pieces into layer 4 and turns DOOR off.
 */
#include "game/objects/side_gate.h"

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int8_t kSideGateLayer = 4;
constexpr uint16_t kClosedTop = 2126, kClosedMiddle = 2382, kClosedBottom = 2638, kOpen = 1870;
constexpr int16_t kCentreBelowTop = 52, kOpenHeight = 69, kWindowBelow = 64;
constexpr int8_t kRising = -1, kFalling = 1;
}  // namespace

uint8_t OpenSideGate(int32_t cell, uint8_t right, uint8_t sound) {
    if (DOOR.base.on) return 0;
    const Rect r = CellRect(cell);
    Rect window = r;
    window.bottom = int16_t(window.bottom + kWindowBelow);
    const uint16_t piece = PieceOf(kSideGateLayer, cell);
    // A cell showing the open piece, as when the gate is about to fall, is left alone; the closed
    // top replaces it once the fall ends.
    if (piece == kClosedTop || piece == kClosedTop + 1)
        for (int32_t row = 0; row < 3; row++) PutPiece(kSideGateLayer, cell + row * mainLEVEL.sizeX, 0);
    // Set 0 is centred 8 pixels from the cell's left edge, set 1 at 16 + 8 = 24.
    StartDoor(action::sidegate, 0, int16_t(r.left + 16 * right + 8), int16_t(r.top + kCentreBelowTop));
    SpriteVT& gate = DOOR;
    gate.clipRect = window;
    trap::StateA(gate) = kRising;
    trap::Other(gate) = gate.base.rect;
    trap::Cell(gate) = cell;
    trap::StateE(gate) = int8_t(right);
    if (sound) PlayLevelSound_RU3(&gateSND[0], NextChanRU3(), &gate.base.rect, 255, 60);
    return 1;
}

void CloseSideGate(int32_t cell, uint8_t right) {
    // A refusal must end here: DOOR then belongs to another moving object, which the lines below
    // would shift and turn round.
    if (!OpenSideGate(cell, right, 0)) return;
    // The set-up above leaves the sprite in its shut place, so it is lifted 69 pixels to fall from
    // there.
    OffsetSprite_VT(DOOR, 0, -kOpenHeight);
    trap::StateA(DOOR) = kFalling;
}

void SideGateStep() {
    SpriteVT& gate = DOOR;
    const int32_t cell = trap::Cell(gate), row = mainLEVEL.sizeX;
    const auto set = uint16_t(trap::StateE(gate));
    if (trap::StateA(gate) == kRising) {
        if (!GateRises(gate)) return;
        PutPiece(kSideGateLayer, cell, uint16_t(kOpen + set));
        gate.base.on = 0;
    } else if (trap::StateA(gate) == kFalling) {
        if (!GateFalls(gate)) return;
        PutPiece(kSideGateLayer, cell, uint16_t(kClosedTop + set));
        PutPiece(kSideGateLayer, cell + row, uint16_t(kClosedMiddle + set));
        PutPiece(kSideGateLayer, cell + 2 * row, uint16_t(kClosedBottom + set));
        gate.base.on = 0;
    } else {
        OffsetSprite_VT(gate, int16_t(gate.speedH), int16_t(gate.speedV));
    }
}
