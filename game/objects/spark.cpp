#include "game/objects/spark.h"

#include "engine/app/random.h"
#include "game/core/colour_math_tables.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/levels/mask_pixels.h"

namespace {

constexpr uint8_t kSolidWall = 139;  // wall values above this are solid
constexpr int32_t kSubStep = 2048;   // eight pixels, 24.8

bool IsSolid(int32_t h, int32_t v) { return WallPixel(&mainLEVEL, int16_t(h), int16_t(v)) > kSolidWall; }

bool IsWater(uint8_t wall) { return wall == 6 || wall == 40; }

void FillSpark(Spark& s, int8_t minSpeed, int8_t maxSpeed, RGBAColor16 color, int16_t h, int16_t v,
               uint8_t alphaJitter, int16_t minAngle, int16_t maxAngle, uint8_t gravity) {
    s.Reset();
    s.hPos = int32_t(h) * 256;
    s.vPos = int32_t(v) * 256;
    int32_t angle = minAngle == maxAngle ? int32_t(RandomOf(360)) : RandomRange(minAngle, maxAngle);
    while (angle < 0) angle += 360;
    while (angle >= 360) angle -= 360;
    s.angle = int16_t(angle);
    s.dist = uint8_t(minSpeed == maxSpeed ? minSpeed : RandomRange(minSpeed, maxSpeed));
    s.color = color;
    // The fall's own draw: made for the sequence's sake, its value unused.
    if (gravity) (void)RandomOf(6);
    s.active = 1;
    s.gravity = gravity;
    if (alphaJitter) s.color.alpha = int8_t(s.color.alpha - int32_t(RandomOf(16)));
    if (s.dist != 0) {
        s.speed = 256 + int32_t(RandomOf(uint32_t(s.dist) * 256));
        s.hSpeed = (cos360[s.angle] * s.speed) >> 8;
        s.vSpeed = (sin360[s.angle] * s.speed) >> 8;
    }
}

// A gravity spark meeting a floor: buried when the ground is solid four
// pixels higher too, otherwise lifted out and bounced up at three quarters.
void LandSpark(Spark& s) {
    if (IsSolid(s.hPos >> 8, (s.vPos >> 8) - 4)) {
        s.active = 0;
        return;
    }
    while (IsSolid(s.hPos >> 8, s.vPos >> 8)) {
        s.vPos -= 256;
        if ((s.vPos >> 8) < 0) {
            s.active = 0;
            return;
        }
    }
    s.vSpeed = -(s.vSpeed * 3) / 4;
}

void MoveVertically(Spark& s) {
    int32_t remaining = s.vSpeed;
    while (remaining != 0) {
        const int32_t move = remaining > kSubStep ? kSubStep : remaining < -kSubStep ? -kSubStep : remaining;
        s.vPos += move;
        remaining -= move;
        if (!gamePLAY || !s.gravity || s.vSpeed <= 0) continue;
        const uint8_t wall = WallPixel(&mainLEVEL, int16_t(s.hPos >> 8), int16_t(s.vPos >> 8));
        if (IsWater(wall)) {
            s.active = 0;
            return;
        }
        if (wall > kSolidWall) {
            LandSpark(s);
            return;
        }
    }
}

}  // namespace

void Spark::Reset() { *this = Spark{}; }

void DoSparks(int16_t n, int8_t minSpeed, int8_t maxSpeed, RGBAColor16 color, int16_t h, int16_t v,
              uint8_t alphaJitter, int16_t minAngle, int16_t maxAngle, uint8_t gravity) {
    if (gamePLAY && IsSolid(h, v)) return;
    // A local cursor, as in MoveSparks; the global one is left where the
    // walk ends: one below the last spark filled, or -1.
    Spark* const pool = SPARK.Data();
    int32_t i = int32_t(SPARK.Size()) - 1;
    for (; i >= 0 && n > 0; i--) {
        Spark& s = pool[i];
        if (s.active) continue;
        FillSpark(s, minSpeed, maxSpeed, color, h, v, alphaJitter, minAngle, maxAngle, gravity);
        n--;
    }
    sparkNum = int16_t(i);
}

void MoveSparks() {
    // A local cursor over the pool: the global one, written each turn, would
    // make every turn read the pool's address again. It is left past the
    // first spark, as the walk leaves it.
    Spark* const pool = SPARK.Data();
    for (int32_t i = int32_t(SPARK.Size()) - 1; i >= 0; i--) {
        Spark& s = pool[i];
        if (!s.active) continue;
        s.hPos += s.hSpeed;
        MoveVertically(s);
        if (!s.active) continue;
        s.hSpeed = s.hSpeed * 7 / 8;
        s.vSpeed = s.vSpeed * 7 / 8;
        if (s.gravity) s.vSpeed += int32_t(s.dist) * 32;
        s.color.alpha = int8_t(s.color.alpha - 1);
        if (s.color.alpha <= 0) s.active = 0;
    }
    sparkNum = -1;
}
