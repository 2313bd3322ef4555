#include "game/objects/debris.h"

#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/sprite_splashes.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/wall_cache.h"
#include "game/objects/effect_roles.h"

namespace {

constexpr uint8_t kSolidWall = 139;  // wall values above this are solid
constexpr uint8_t kCeilingMark = 4;  // a thin ceiling the pieces cannot pass
constexpr int16_t kSubStep = 8;
constexpr int32_t kFastestFall = 17;  // pixels a step
constexpr int32_t kQuarterSplash = 0x4000;
constexpr int8_t kRestingFade = 2;

// The wall reads of the pass: it writes nothing of the level.
class Walls {
public:
    Walls() : scope_(mainWALLS, mainLEVEL) {}
    uint8_t At(int32_t h, int32_t v) const { return scope_.At(int16_t(h), int16_t(v)); }
    bool Solid(int32_t h, int32_t v) const { return At(h, v) > kSolidWall; }

private:
    WallScope scope_;
};

int16_t MidH(const Rect& r) { return int16_t(r.left + (r.right - r.left) / 2); }
int16_t MidV(const Rect& r) { return int16_t(r.top + (r.bottom - r.top) / 2); }

// Each one-pixel push is bounded by the level's rectangle.
int16_t PushLimit() { return int16_t(mainLEVEL.levelRect.right - mainLEVEL.levelRect.left + 16); }
int16_t PushLimitV() { return int16_t(mainLEVEL.levelRect.bottom - mainLEVEL.levelRect.top + 16); }

// A piece in a wall on one side is pushed out toward the other side. The
// probes 8 pixels in from each edge cross over on a piece narrower than 9
// pixels (a half-size stone), so a push also stops where the piece's other
// edge would enter a wall: it never walks on through the wall it left.
void BounceOffWalls(SpriteVT& s, const Walls& walls) {
    const Rect& r = s.base.rect;
    const auto solid = [&walls, &r](int32_t h) { return walls.Solid(h, MidV(r)); };
    const auto leftBlocked = [&solid, &r] { return solid(r.left) || solid(r.left + 8); };
    const auto rightBlocked = [&solid, &r] { return solid(r.right - 1) || solid(r.right - 9); };
    if (s.speedH < 0 && leftBlocked() && !solid(r.right - 1)) {
        for (int16_t n = PushLimit(); n > 0 && leftBlocked() && !solid(r.right); n--)
            OffsetSprite_VT(s, 1, 0);
        s.speedH = -s.speedH / 2;
    }
    if (s.speedH > 0 && rightBlocked() && !solid(r.left)) {
        for (int16_t n = PushLimit(); n > 0 && rightBlocked() && !solid(r.left - 1); n--)
            OffsetSprite_VT(s, -1, 0);
        s.speedH = -s.speedH / 2;
    }
}

bool HitsCeiling(const Rect& r, const Walls& walls) {
    const uint8_t top = walls.At(MidH(r), r.top), below = walls.At(MidH(r), r.bottom + 9);
    return (top > kSolidWall && below <= kSolidWall) || (top == kCeilingMark && below <= 3);
}

bool HitsFloor(const Rect& r, const Walls& walls) {
    return walls.Solid(MidH(r), r.bottom - 1) && !walls.Solid(MidH(r), r.bottom - 10);
}

// The bounce off a floor: wood keeps half of a fall above 4, anything else a
// quarter of a fall above 6; slower falls stop dead.
int32_t FloorBounce(int16_t action, int32_t speedV) {
    if (action == action::wood) return speedV > 4 ? -speedV / 2 : 0;
    return speedV > 6 ? -speedV / 4 : 0;
}

// What MoveVertically leaves known of the wall under the piece: the value at
// its bottom centre, read where the piece now stands, or none when the piece
// has moved since (or nothing was read).
constexpr int16_t kUnknown = -1;

// Falls or rises by vSpeed in slices of at most eight pixels, ending the
// move in water, against a ceiling or on a floor. The water test reads the
// wall under the piece through the pass's walls first: the splash check,
// which reads it again, is made only where there is water.
int16_t MoveVertically(SpriteVT& s, const Walls& walls) {
    const Rect& r = s.base.rect;
    auto remaining = int16_t(s.speedV);
    int16_t under = kUnknown;
    while (remaining != 0) {
        const int16_t move = remaining > kSubStep ? kSubStep : remaining < -kSubStep ? int16_t(-kSubStep) : remaining;
        OffsetSprite_VT(s, 0, move);
        remaining = int16_t(remaining - move);
        under = walls.At(MidH(r), r.bottom);
        if (IsWaterMask(uint8_t(under)) && CheckWaterSplash_Self(&s, 0, kQuarterSplash, 0, 1)) return kUnknown;
        if (s.speedV < 0 && HitsCeiling(r, walls)) {
            for (int16_t n = PushLimitV();
                 n > 0 && (walls.Solid(MidH(r), r.top) || walls.At(MidH(r), r.top) == kCeilingMark); n--)
                OffsetSprite_VT(s, 0, 1);
            s.speedV = -s.speedV;
            return kUnknown;
        }
        if (HitsFloor(r, walls)) {
            for (int16_t n = PushLimitV(); n > 0 && walls.Solid(MidH(r), r.bottom - 1); n--)
                OffsetSprite_VT(s, 0, -1);
            s.speedV = FloorBounce(s.base.action, s.speedV);
            return kUnknown;
        }
    }
    return under;
}

// In the air a piece tumbles (three draws: frame, flip, flip), keeping its
// bottom centre; a half-size piece stays half the frame's size, standing on
// the same bottom too (shrunk about its middle it would rise a quarter of
// its height at every tumble and hover over the floor for ever).
void Tumble(SpriteVT& s) {
    if (s.speedV <= kFastestFall - 2) s.speedV += 2;
    s.base.step = uint8_t(RandomOf(4));
    RefitStanding(s);
    s.base.flipH = uint8_t(RandomOf(2));
    s.base.flipV = uint8_t(RandomOf(2));
    if (effect::Option(s) == 1) {  // a half-size piece
        Rect& r = s.base.rect;
        const auto dh = int16_t((r.right - r.left) / 4), dv = int16_t((r.bottom - r.top) / 4);
        r = Rect{int16_t(r.top + 2 * dv), int16_t(r.left + dh), r.bottom, int16_t(r.right - dh)};
    }
}

// On the ground a piece slides to rest, then fades out.
void SettleOrFade(SpriteVT& s) {
    if (s.speedH < 0) s.speedH++;
    if (s.speedH > 0) s.speedH--;
    if (s.speedH != 0 || s.speedV != 0) return;
    if (s.color.alpha > 0) {
        s.color.alpha = int8_t(s.color.alpha - kRestingFade);
        if (s.color.alpha < 0) s.color.alpha = 0;
    } else {
        s.base.on = 0;
    }
}

void MovePiece(SpriteVT& s, const Walls& walls) {
    OffsetSprite_VT(s, int16_t(s.speedH), 0);
    BounceOffWalls(s, walls);
    int16_t under = MoveVertically(s, walls);
    const Rect& r = s.base.rect;
    if (under == kUnknown) under = walls.At(MidH(r), r.bottom);
    if (under <= kSolidWall)
        Tumble(s);
    else
        SettleOrFade(s);
    if (!RectsOverlap(r, mainLEVEL.outerActionRect)) s.base.on = 0;
}

}  // namespace

bool IsDebris(int16_t action) {
    return action == action::candle || action == action::brick || action == action::stone ||
           action == action::glass || action == action::wood;
}

void MoveBricks() {
    TraceCall("MoveBricks");
    const Walls walls;
    for (specNum = int8_t(SPEC.Size() - 1); specNum >= 0; specNum--) {
        SpriteVT& s = SPEC[uint32_t(specNum)];
        if (s.base.on && IsDebris(s.base.action)) MovePiece(s, walls);
    }
}
