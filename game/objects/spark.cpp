#include "game/objects/spark.h"

#include "engine/app/random.h"
#include "game/core/colour_math_tables.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/wall_cache.h"

namespace {

constexpr uint8_t kSolidWall = 139;  // wall values above this are solid
constexpr int32_t kSubStep = 2048;   // eight pixels, 24.8

bool IsSolid(uint8_t wall) { return wall > kSolidWall; }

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

// A gravity spark meeting a floor at its position: buried when the ground
// is solid four pixels higher too, otherwise lifted out and bounced up at
// three quarters.
void LandSpark(Spark& s, const WallScope& walls) {
    const auto h = int16_t(s.hPos >> 8);
    if (IsSolid(walls.At(h, int16_t((s.vPos >> 8) - 4)))) {
        s.active = 0;
        return;
    }
    do {
        s.vPos -= 256;
        if ((s.vPos >> 8) < 0) {
            s.active = 0;
            return;
        }
    } while (IsSolid(walls.At(h, int16_t(s.vPos >> 8))));
    s.vSpeed = -(s.vSpeed * 3) / 4;
}

// A gravity spark falling during play, in sub-steps of at most eight
// pixels: it drowns in water or lands on a floor, ending its fall there.
void Fall(Spark& s, const WallScope& walls) {
    int32_t remaining = s.vSpeed;
    while (remaining != 0) {
        const int32_t move = remaining > kSubStep ? kSubStep : remaining;
        s.vPos += move;
        remaining -= move;
        const uint8_t wall = walls.At(int16_t(s.hPos >> 8), int16_t(s.vPos >> 8));
        // Open air, 0, is most of any fall: it is neither water nor solid.
        if (wall == 0) [[likely]]
            continue;
        if (IsWaterMask(wall)) {
            s.active = 0;
            return;
        }
        if (IsSolid(wall)) {
            LandSpark(s, walls);
            return;
        }
    }
}

}  // namespace

void Spark::Reset() { *this = Spark{}; }

void DoSparks(int16_t n, int8_t minSpeed, int8_t maxSpeed, RGBAColor16 color, int16_t h, int16_t v,
              uint8_t alphaJitter, int16_t minAngle, int16_t maxAngle, uint8_t gravity) {
    if (gamePLAY && IsSolid(WallPixel(&mainLEVEL, h, v))) return;
    // A local cursor, as in MoveSparks; the global one is left where the
    // walk ends: one below the last spark filled, or -1.
    Spark* const pool = SPARK.Data();
    int32_t i = int32_t(SPARK.Size()) - 1;
    for (; n > 0; n--) {
        // On to the next free slot, four slots a test while all four are
        // in flight: a burst into a full pool walks it whole.
        while (i >= 3 && (pool[i].active & pool[i - 1].active & pool[i - 2].active & pool[i - 3].active)) i -= 4;
        while (i >= 0 && pool[i].active) i--;
        if (i < 0) break;
        FillSpark(pool[i--], minSpeed, maxSpeed, color, h, v, alphaJitter, minAngle, maxAngle, gravity);
    }
    sparkNum = int16_t(i);
}

void MoveSparks() {
    // Only gravity sparks falling during play meet water and floors; a
    // rising or weightless spark, or any spark outside play, moves by its
    // whole speed at once. The sparks write nothing of the level: their wall
    // reads share one scope.
    const bool collide = gamePLAY != 0;
    const WallScope walls(mainWALLS, mainLEVEL);
    // A local cursor over the pool: the global one, written each turn, would
    // make every turn read the pool's address again. It is left past the
    // first spark, as the walk leaves it.
    Spark* const pool = SPARK.Data();
    for (int32_t i = int32_t(SPARK.Size()) - 1; i >= 0; i--) {
        Spark& s = pool[i];
        if (!s.active) continue;
        // The speeds and the pull are read before the move's writes, which
        // the compiler could not otherwise tell from writes to them.
        const int32_t hSpeed = s.hSpeed, vSpeed = s.vSpeed;
        const uint8_t gravity = s.gravity;
        s.hPos += hSpeed;
        if (collide && gravity && vSpeed > 0) {
            Fall(s, walls);
            if (!s.active) continue;
        } else {
            s.vPos += vSpeed;
        }
        const int32_t pull = gravity ? int32_t(s.dist) * 32 : 0;
        s.hSpeed = hSpeed * 7 / 8;
        s.vSpeed = s.vSpeed * 7 / 8 + pull;
        const auto alpha = int8_t(s.color.alpha - 1);
        s.color.alpha = alpha;
        if (alpha <= 0) s.active = 0;
    }
    sparkNum = -1;
}
