/*
 * Runs the tick of the one moving door-like object and holds the helpers its kinds share.
 * StartDoor sets DOOR up with an action and a frame; from then on AnimateDoor finds that action in
 * kDoorKinds and calls its step, which is the place to add a new kind. GateRises and GateFalls
 * keep their progress in DOOR's speedV between ticks.
 */
#include "game/objects/door_sprite.h"

#include <algorithm>

#include "engine/core/call_trace.h"
#include "engine/levels/piece_updates.h"
#include "game/bosses/bosses.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int16_t kGateTopSpeed = -6, kGateFallSpeed = 12, kEaseOffHeight = 36, kCloseDistance = 12;
constexpr int8_t kBridgeCreakStep = 0, kBridgeSlamStep = 9, kBridgeDown = 10;

// The main screen's drawbridge creaks down and slams at frame 9; it stays
// down at frame 10.
void DrawbridgeStep() {
    SpriteVT& bridge = DOOR;
    if (bridge.base.step == kBridgeCreakStep)
        PlaySound_RU3(&dbridgeSND[0], NextChanRU3(), &bridge.base.drawRect, 255, 60, 0);
    if (bridge.base.step == kBridgeSlamStep)
        PlaySound_RU3(&dbridgeSND[1], NextChanRU3(), &bridge.base.drawRect, 255, 60, 0);
    // Counting on to 10 moves the step past both sound tests, so the creak at 0 and the slam at 9
    // play once each.
    if (bridge.base.step < kBridgeDown) bridge.base.step++;
}

// The kinds of DOOR by action, in the order the door family lists them.
struct DoorKind {
    int16_t action;
    void (*step)();
};
constexpr DoorKind kDoorKinds[] = {
    {action::door, DoorStep},          {action::squaredoor, DoorStep}, {action::gate, GateStep},
    {action::sidegate, SideGateStep},  {action::drawbridge, DrawbridgeStep},
    {action::moongate, MoonGateStep},  {action::secretdoor, SecretDoorStep},
};

void DoorSpriteStep() {
    SpriteVT& door = DOOR;
    if (!door.base.on) return;
    if (door.base.actionCount > 0) {
        // An actionCount of 3 holds the door for three ticks; its kind's step first runs on the
        // fourth.
        door.base.actionCount--;
        return;
    }
    for (const DoorKind& kind : kDoorKinds)
        if (kind.action == door.base.action) {
            kind.step();
            return;
        }
}
}  // namespace

void AnimateDoor() {
    TraceCall("AnimateDoor");
    if (BOLT.base.on) BoltStep();
    DoorSpriteStep();
    if (BARRIER.base.on) BarrierStep();
    AnimateBosses();
}

void StartDoor(int16_t action, int8_t step, int16_t h, int16_t v) {
    SpriteVT& door = DOOR;
    door.Reset();
    StartAction(door, action, step);
    CentreWithParts(door, h, v);
    door.Activate();
}

uint16_t PieceOf(int8_t layer, int32_t cell) {
    return cell >= 0 && cell < mainLEVEL.NumPieces() ? mainLEVEL.GetPiece(layer, cell) : 0;
}

void PutPiece(int8_t layer, int32_t cell, uint16_t piece) { SetUpdatePiece(layer, cell, piece); }

Rect CellRect(int32_t cell) { return mainLEVEL.GetPieceRect(cell); }

// From rest the speed goes -2, -4, -6 and stays there until the bottom edge is within 36 pixels of
// the closed top. It then goes -5, -4 and so on to 0, covering another 15 pixels, and the tick
// that reaches 0 ends the motion without moving.
bool GateRises(SpriteVT& door) {
    bool ended = false;
    if (door.base.rect.bottom > trap::Other(door).top + kEaseOffHeight) {
        door.speedV = std::max(door.speedV - 2, int32_t(kGateTopSpeed));
    } else {
        door.speedV = std::min(door.speedV + 1, int32_t(0));
        ended = door.speedV == 0;
    }
    if (!ended) OffsetSprite_VT(door, int16_t(door.speedH), int16_t(door.speedV));
    return ended;
}

// A speed of 0 marks the first tick, so speedV must be 0 when a fall begins or the opening sound
// is lost. The speed grows by 2 a tick to 12. The distance is tested before the move, so the last
// tick leaves the sprite up to 12 pixels short.
bool GateFalls(SpriteVT& door) {
    if (door.speedV == 0) PlayLevelSound_RU3(&gateSND[0], NextChanRU3(), &door.base.rect, 255, 60);
    door.speedV = std::min(door.speedV + 2, int32_t(kGateFallSpeed));
    if (door.base.rect.bottom > trap::Other(door).bottom - kCloseDistance) {
        PlayLevelSound_RU3(&gateSND[1], NextChanRU3(), &door.base.rect, 255, 60);
        return true;
    }
    OffsetSprite_VT(door, int16_t(door.speedH), int16_t(door.speedV));
    return false;
}
