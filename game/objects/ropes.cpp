/*
 * Swings the ropes and then moves the other machinery. For each active rope, MoveSprite_Rope
 * changes the angle between about 35 and 145 degrees, and MoveRopes then carries along a hero
 * swinging on it.
 */
#include <cmath>

#include "engine/core/call_trace.h"
#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/swing_alignment.h"

namespace {
constexpr float kHighEnd = 145, kLowEnd = 35;
constexpr int kFastest = 9;
constexpr uint8_t kRising = 255;  // direction -1
}  // namespace

void MoveSprite_Rope(FreeSprite* rope) {
    if (rope->flag7) {  // timer: held at an end
        rope->flag7--;
        return;
    }
    float angle = rope->Angle();
    const float fromBottom = std::fabs(90 - angle);
    // Fastest near the bottom: at 90 degrees the formula gives 20, capped to 9; 40 degrees away it
    // gives 7, and at either end 2.
    int speed = int(std::trunc(2 + (55 - fromBottom) / 3));
    if (speed > kFastest) speed = kFastest;
    rope->flag1 = uint8_t(speed);  // speed
    if (rope->flag5 == kRising) {  // direction
        angle += float(speed);
        // The angle is not clamped, so it may pass the end slightly before the turn and the
        // one-step hold.
        if (angle >= kHighEnd) {
            rope->flag5 = 1;
            rope->flag7 = 1;
        }
    } else if (rope->flag5 == 1) {
        angle -= float(speed);
        if (angle <= kLowEnd) {
            rope->flag5 = kRising;
            rope->flag7 = 1;
        }
    }
    rope->ChangeAngle(angle);
    rope->prevRect = rope->rect;
    RotateFreeRect(&rope->rect, angle);
}

void MoveRopes() {
    TraceCall("MoveRopes");
    for (ropeNum = int8_t(ROPE.Size() - 1); ropeNum >= 0; ropeNum--) {
        FreeSprite& rope = ROPE[uint32_t(ropeNum)];
        if (!rope.active) continue;
        MoveSprite_Rope(&rope);
        // Aligned after the rope has moved, so the hero follows its new angle, not the last one.
        if (HERO.base.action == action::swing && HERO.heroLong == ropeNum) AlignHeroToSwing(&rope);
    }
    MoveCatapult();
    MoveSwingBlade();
    MoveChandelier();
    MoveThrone();
    MoveChopper();
}
