#include "game/enemies/guard_doors.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/guards.h"

namespace {
constexpr int8_t kReleaseFrame = 5, kOpenFrame = 7;
constexpr int16_t kOpenSteps = 5, kSlide = 4;

// The rectangle takes the current frame's size keeping its bottom and the
// edge at its back: the left edge when it opens to the right, the right edge
// when it opens to the left.
void Refit(SpriteVT& door) {
    const Frame* frame = door.base.CurrentFrame();
    if (!frame) return;
    Rect& r = door.base.rect;
    const int16_t width = frame->Width();
    r.top = int16_t(r.bottom - frame->Height());
    if (door.facing == 1) {
        r.right = int16_t(r.left + width);
    } else if (door.facing == -1) {
        r.left = int16_t(r.right - width);
    } else {
        r.left = int16_t(CentreH(r) - width / 2);
        r.right = int16_t(r.left + width);
    }
}

// A slot whose guard is not in play and whose door is not still opening or
// closing: a new door never takes over one that has yet to let its guard out.
int8_t FreeGuardSlot() {
    for (int8_t slot = int8_t(GUARD.Size() - 1); slot >= 0; slot--)
        if (!GUARD[uint32_t(slot)].base.on && !GDOOR[uint32_t(slot)].base.on) return slot;
    return -1;
}

// Another door on the same floor line is moving.
bool AnotherDoorMoving(int8_t slot, const SpriteVT& door) {
    for (uint32_t i = 0; i < GDOOR.Size(); i++) {
        const SpriteVT& other = GDOOR[i];
        if (int8_t(i) != slot && other.base.on && other.base.step != 0 &&
            other.base.rect.bottom == door.base.rect.bottom)
            return true;
    }
    return false;
}

void ReleaseGuard(int8_t slot, const SpriteVT& door) {
    const auto h = int16_t(door.facing == 1 ? henchman::CountK(door) - 16 : henchman::CountK(door) + 15);
    if (NewGuard(h, henchman::CountL(door), uint8_t(door.generator),
                 door.lookup && door.lookup == bkguardTABLE)) {
        SpriteVT& guard = GUARD[uint32_t(guardNum)];
        guard.generator = door.generator;
        henchman::StateU(guard) = 1;  // came out of a door
        henchman::CountK(guard) = henchman::CountK(door);
        henchman::CountL(guard) = henchman::CountL(door);
    }
    guardNum = slot;
}

void Open(int8_t slot, SpriteVT& door) {
    if (AnotherDoorMoving(slot, door)) return;
    door.base.step++;
    Refit(door);
    if (door.base.step == 1 || door.base.step == 2) OffsetSprite(door, int16_t(kSlide * door.facing), 0);
    if (door.base.step == kReleaseFrame) ReleaseGuard(slot, door);
    if (door.base.step == kOpenFrame) {
        henchman::TimerB(door) = kOpenSteps;
        door.animDir = -1;
    }
}

void Close(SpriteVT& door) {
    if (door.base.step == 0) {
        door.base.on = 0;
        return;
    }
    door.base.step--;
    Refit(door);
    if (door.base.step <= 1) OffsetSprite(door, int16_t(-kSlide * door.facing), 0);
    if (door.base.step == 1) PlaySound_RU3(&doorSND[1], NextChanRU3(), &door.base.drawRect, 255, 60, 0);
}
}  // namespace

bool NewGuardDoor(int16_t h, int16_t v, int8_t generator) {
    const int8_t slot = FreeGuardSlot();
    if (slot < 0) return false;
    guardNum = slot;
    SpriteVT& door = GDOOR[uint32_t(slot)];
    door.Reset();
    door.facing = int8_t(h > CentreH(mainLEVEL.levelRect) ? -1 : 1);
    henchman::Cell(door) = -1;
    henchman::CountK(door) = h;
    henchman::CountL(door) = v;
    door.base.rect = Rect{int16_t(v - 16), int16_t(h - 16), int16_t(v + 16), int16_t(h + 16)};
    StartAction(door, action::door);
    Refit(door);
    SettleOnFloor(door);
    OffsetSprite(door, int16_t(door.facing * (door.base.rect.left - door.base.rect.right)), 0);
    door.Activate();
    door.animDir = 1;
    door.CalcFlipH();
    door.generator = generator;
    return true;
}

void AnimateGuardDoor() {
    SpriteVT& door = GDOOR[uint32_t(guardNum)];
    if (!door.base.on) return;
    if (henchman::TimerB(door) != 0) {
        henchman::TimerB(door)--;
        return;
    }
    if (door.animDir == 1 && door.base.step < kOpenFrame)
        Open(guardNum, door);
    else if (door.animDir == -1)
        Close(door);
}
