/*
 * Sets up the free sprites for the blade, ropes, chandelier and catapult from the stamp's cell.
 * Each placer first makes sure its sprite or a slot is free, resets it, shifts the cell by any
 * offset stamps, builds the quad and moves it into place, then sets the angle and starting state.
 * The reset comes first because it would wipe what the later steps set.
 */
#include "game/objects/swinging_objects.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/objects/stamps.h"
#include "game/objects/trap_roles.h"

namespace {
constexpr int32_t kHalfScale = 0x8000;
constexpr int16_t kCatapultAngle = 334;

// Works on a copy and ignores the result of the check: without an offset stamp the plain cell is
// already the right answer.
Rect Shifted(const Rect& cell, int32_t index) {
    Rect r = cell;
    CheckOffsetStamp(index, -1, &r);
    return r;
}

// The rope stamps: swing direction and start angle.
struct RopeStart {
    int8_t direction;
    float angle;
};
constexpr RopeStart kRopeStarts[] = {{1, 135}, {-1, 45}, {1, 145}, {-1, 35}};
constexpr uint16_t kFirstRope = 3328;
}  // namespace

// With no frame loaded for the action the quad is left as it was. The placers call this before
// moving the quad, since the rectangle is built here at 0, 0.
void BuildQuad(FreeSprite& sprite, int16_t action, int8_t alignPoint) {
    const Frame* frame = frameLIST[action];
    if (!frame) return;
    SetFreeRect(&sprite.rect, 0, 0, frame->Width(), frame->Height());
    SetTextureRect(&sprite.rect, &frame->rect);
    SetRotationPoint(&sprite.rect, frame, alignPoint);
}

void PlaceSwingBlade(const Rect& cell, int32_t index) {
    if (swingBLADE.active) return;
    swingBLADE.Reset();
    const Rect r = Shifted(cell, index);
    BuildQuad(swingBLADE, action::swingblade, 0);
    MoveFreeRectTo(&swingBLADE.rect, int16_t(r.left + 16), int16_t(r.top - 20));
    // The start is the upper end of the swing in MoveSwingBlade, and direction 1 makes the first
    // step a fall.
    swingBLADE.StartAngle(128);
    swingBLADE.flag5 = 1;  // swingDirection
    swingBLADE.visible = swingBLADE.active = 1;
    swingBLADE.rect.texturePixmap(specPMAP);
    // Allows the whoosh of that first fall.
    swingBLADE.flag9 = 1;   // creakPlayed
    swingBLADE.flag10 = 0;  // hit
    swingBLADE.flag6 = 0;   // shakeCount
    swingBLADE.rect.scale = kHalfScale;
    // The blade's sounds play on this channel, so whatever was looping there is ended first.
    StopLoopChannel(loopCHAN[1]);
}

void PlaceSwingRope(const Rect& cell, int32_t index, uint16_t piece) {
    const Rect r = Shifted(cell, index);
    // Searches down from the last slot for a free one and leaves its index in the global ropeNum.
    // With all slots taken ropeNum ends at -1 and the stamp places nothing.
    for (ropeNum = int8_t(ROPE.Size() - 1); ropeNum >= 0 && ROPE[uint32_t(ropeNum)].active; ropeNum--) {
    }
    if (ropeNum < 0) return;
    FreeSprite& rope = ROPE[uint32_t(ropeNum)];
    // A fresh rope: nothing of the swing its slot held in a room before.
    rope.Reset();
    BuildQuad(rope, action::rope, 0);
    MoveFreeRectTo(&rope.rect, int16_t(r.left + 16), int16_t(r.top + 8));
    rope.value1 = action::rope;  // action
    rope.rect.scale = kHalfScale;
    // Stamp 3330 gives index 2, direction 1 and angle 145; the mask keeps the index within the
    // four rows.
    const RopeStart& start = kRopeStarts[(piece - kFirstRope) & 3];
    rope.flag5 = uint8_t(start.direction);  // swingDirection
    rope.StartAngle(start.angle);
    // Keeps the centre of the shifted cell, offset stamps included.
    trap::CentreH(rope) = CentreH(r);
    trap::CentreV(rope) = CentreV(r);
    rope.visible = rope.active = 1;
    rope.rect.texturePixmap(specPMAP);
}

void PlaceChandelier(const Rect& cell, int32_t index) {
    if (CHAND.active) return;
    CHAND.Reset();
    const Rect r = Shifted(cell, index);
    BuildQuad(CHAND, action::chandelier, 0);
    MoveFreeRectTo(&CHAND.rect, int16_t(r.left + 16), int16_t(r.top - 20));
    CHAND.StartAngle(93);
    CHAND.flag5 = 1;  // swingDirection
    // UnderChandelier in switch_channels.cpp checks this value before a switch may shake the
    // sprite.
    CHAND.value1 = action::chandelier;
    CHAND.visible = CHAND.active = 1;
    CHAND.rect.texturePixmap(bknightPMAP);
    CHAND.flag9 = 1;  // creakPlayed
    CHAND.clip = viewRECT;
    CHAND.rect.scale = kHalfScale;
}

void PlaceCatapult(const Rect& cell, int32_t index) {
    if (CATAPULT.active) return;
    // Nothing of a launch in an earlier game: its speed, its countdown.
    CATAPULT.Reset();
    cataBOWL.Reset();
    const Rect r = Shifted(cell, index);
    BuildQuad(CATAPULT, action::catapult, 0);
    MoveFreeRectTo(&CATAPULT.rect, int16_t(r.left + 16), int16_t(r.top + 12));
    CATAPULT.visible = CATAPULT.active = 1;
    CATAPULT.rect.texturePixmap(specPMAP);
    CATAPULT.state = 0;
    CATAPULT.rect.scale = kHalfScale;
    CATAPULT.StartAngle(kCatapultAngle);
    // The arm must be turned before its align point 1 is read below; otherwise the bowl would be
    // put where the tip lies on the unturned arm.
    RotateFreeRect(&CATAPULT.rect, kCatapultAngle);
    BuildQuad(cataBOWL, action::catabowl, 1);
    const Point tip = CATAPULT.rect.alignPoint[1];
    MoveFreeRectTo(&cataBOWL.rect, tip.h, tip.v);
    cataBOWL.rect.texturePixmap(specPMAP);
    cataBOWL.rect.scale = kHalfScale;
    // The bowl takes the arm's angle and is turned by the same amount, so the two start in line.
    cataBOWL.StartAngle(CATAPULT.Angle());
    RotateFreeRect(&cataBOWL.rect, kCatapultAngle);
}
