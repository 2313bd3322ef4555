/*
 * Swings the blade between two end angles, and brings it to rest once flag10 asks for a stop. Each
 * step MoveSwingBlade picks a speed, lets Rise or Fall change the angle and turn the direction at
 * the ends, then rotates the quad and moves the hit rectangle and a hanging hero with it. flag5
 * holds the direction, flag6 the stage of the stop, and flag9 allows one whoosh per half swing.
 */
#include <cmath>

#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/swing_alignment.h"

namespace {
constexpr float kHighEnd = 128, kLowEnd = 52, kRestTurn = 124;
constexpr float kWhooshRising = 70, kWhooshFalling = 110;
constexpr uint8_t kRising = 255;  // direction -1
// The stop: asked (0), seen at the low end (1), slowing (2), at rest (3).
constexpr int8_t kSeen = 1, kSlowing = 2, kResting = 3;

// Every blade sound cuts the one before it on the second loop channel.
void BladeSound(ALSound* sound, int16_t volume, uint8_t note) {
    Rect at = swingBLADE.hitRect;
    PlaySound_RU3(sound, loopCHAN[1], &at, volume, note, 0);
}

// Fastest at the bottom of the swing.
int8_t SwingSpeed(float angle) { return int8_t(std::trunc(1 + (40 - std::fabs(90.0 - angle)) / 2.5)); }

// Slowing to a stop: a degree a step less every second step, down to 1.
void Slow(FreeSprite& blade) {
    // Leaves a speed of 0 alone too; the clamp below would turn it into 1 and set a resting blade
    // moving again.
    if (std::abs(int8_t(blade.flag1)) <= 1) return;
    if (blade.flag7) {  // timer: a speed every second step
        blade.flag7--;
        return;
    }
    blade.flag1 = uint8_t(int8_t(blade.flag1) - 1 < 1 ? 1 : int8_t(blade.flag1) - 1);
    blade.flag7 = 1;
}

void Rise(FreeSprite& blade, float& angle) {
    angle += float(int8_t(blade.flag1));
    int8_t stage = int8_t(blade.flag6);
    if (angle >= kHighEnd) {
        blade.flag5 = 1;
        blade.flag9 = 1;
        // The first arrival here after the request only notes it. A slowed blade comes to rest in
        // two visits: the first plays the gate sound, the second sets the speed to 0.
        if (blade.flag10) {  // stopping
            if (stage == 0) {
                stage = kSeen;
            } else if (stage == kSlowing) {
                BladeSound(&gateSND[1], 128, 36);
                stage = kResting;
            } else if (stage == kResting) {
                blade.flag1 = 0;
            }
        }
    } else if (angle > kWhooshRising && blade.flag9) {
        // Slowing starts only here, on the way up after the low end, and replaces that half
        // swing's whoosh. Clearing flag7 lets the first cut in speed come on the next step.
        if (blade.flag10 && stage == kSeen) {
            stage = kSlowing;
            blade.flag7 = 0;
        } else {
            BladeSound(&bladeSND, 255, 60);
        }
        blade.flag9 = 0;
    }
    blade.flag6 = uint8_t(stage);
}

void Fall(FreeSprite& blade, float& angle) {
    angle -= float(int8_t(blade.flag1));
    if (angle <= kLowEnd) {
        blade.flag5 = kRising;
        blade.flag9 = 1;
        if (blade.flag10) {
            if (blade.flag6 == 0) blade.flag6 = kSeen;
            if (blade.flag6 == kSeen) BladeSound(&gateSND[0], 255, 36);
        }
    } else if (angle < kWhooshFalling && blade.flag9) {
        BladeSound(&bladeSND, 255, 60);
        blade.flag9 = 0;
    }
    // The last small dip: the blade sinks from the high end to 124 and rises once more, so that
    // Rise can stop it. With flag9 clear this short rise makes no whoosh.
    if (blade.flag6 == kResting && angle <= kRestTurn) {
        blade.flag9 = 0;
        blade.flag5 = kRising;
    }
}

// The hit rectangle hangs under the middle of the blade's edge.
void KeepHitRect(FreeSprite& blade) {
    const Point a = blade.rect.alignPoint[4], b = blade.rect.alignPoint[5];
    const auto cx = int16_t((a.h + b.h) / 2), cy = int16_t((a.v + b.v) / 2);
    blade.hitRect = Rect{cy, int16_t(cx - 16), int16_t(cy + 22), int16_t(cx + 16)};
}
}  // namespace

void MoveSwingBlade() {
    FreeSprite& blade = swingBLADE;
    if (!blade.active) return;
    float angle = blade.Angle();
    // Until slowing begins the speed follows the angle: 17 degrees a step at 90, but 1 at either
    // end.
    if (int8_t(blade.flag6) <= kSeen)
        blade.flag1 = uint8_t(SwingSpeed(angle));
    else
        Slow(blade);
    if (blade.flag5 == kRising)
        Rise(blade, angle);
    else if (blade.flag5 == 1)
        Fall(blade, angle);
    blade.ChangeAngle(angle);
    blade.prevRect = blade.rect;
    auto drawn = int16_t(std::trunc(angle - 90));
    // Turns a negative angle into its positive equal: 52 gives -38, drawn as 322.
    if (drawn < 0) drawn = int16_t(drawn + 360);
    RotateFreeRect(&blade.rect, drawn);
    // Both this and the hero's alignment read align points, so they follow the rotation.
    KeepHitRect(blade);
    if (HERO.base.action == action::bladehang) AlignHeroToBlade(&blade);
}
