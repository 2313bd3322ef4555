/*
 * Decides, for one walking step, whether a floor pest turns, goes on or drops off its ledge, and
 * then runs the fall. WalkerTurnsOrFalls sets FreeFall when it starts a fall, and WalkerFalls uses
 * it up before testing for floors. Exiting carries the decision to leave a ledge from one step to
 * the next until the fall begins.
 */
#include "game/enemies/pests/floor_walk.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/pest_base.h"
#include "game/hero/floor_tests.h"
#include "game/levels/mask_pixels.h"

namespace {
constexpr int32_t kFastestFall = 19;  // the speed to which 4 is still added
}  // namespace

bool WalkerTurnsOrFalls(SpriteVT& p, const char* mover, bool randomTurns, int16_t fallAction, int8_t fallStep) {
    const Rect& r = p.base.rect;
    // Probes are given as distances in front of the pest: for one facing left, 12 ahead becomes
    // -12.
    const auto ahead = [&p](int dh, int dv) { return CheckFloors(&p, int8_t(dh * p.facing), int8_t(dv), 1); };
    // A one in three chance at a ledge marked with the drop stamp. Once Exiting is set, the turns
    // at ledges and level sides below are skipped, so the pest keeps walking until its footing
    // ends.
    if (RandomOfIn(mover, 3) == 0 && !ahead(12, 4) &&
        StampUnder(int16_t(CentreH(r) - 8 * p.facing), int16_t(r.bottom + 8)) == pest::kDropStamp)
        pest::Exiting(p) = 1;
    // Probing 4 pixels up finds walls, not the floor underfoot. A wall that CheckBombWalls accepts
    // sets HideFlag and doesn't turn the pest.
    if (ahead(12, -4)) {
        pest::HideFlag(p) = CheckBombWalls(&p) ? 1 : 0;
        if (!pest::HideFlag(p)) PestReverse();
    }
    if (!pest::Exiting(p)) {
        const int16_t cy = CentreV(r);
        if (!ahead(12, 4) || (BoundsPixel(r.left, cy) && p.facing == -1) ||
            (BoundsPixel(r.right, cy) && p.facing == 1)) {
            PestReverse();
        } else if (RandomOfIn(mover, 100) == 0 && pest::RopeChoice(p) == 0 && randomTurns) {
            PestReverse();
        }
    }
    if (ahead(6, 4)) return false;
    StartPestAction(p, fallAction, fallStep, PestPlace::kRecentred);
    // The push of 4 forward and 2 down, and one fall step without a floor test, carry the pest
    // clear of the edge it has just left.
    OffsetSprite_VT(p, int16_t(4 * p.facing), 2);
    pest::FreeFall(p) = 1;
    pest::Exiting(p) = 0;
    return true;
}

bool WalkerFalls(SpriteVT& p) {
    if (int16_t(p.speedV) <= kFastestFall) p.speedV += 4;
    if (pest::FreeFall(p) != 0) {
        OffsetSprite_VT(p, 0, int16_t(p.speedV));
        pest::FreeFall(p)--;
        return false;
    }
    return MoveSprite_V(&p, 0, 1);
}

bool MetAFloorOnTheLastMove(SpriteVT& p) {
    // This needs oldRect to still hold the place before the step's move. If no floor is met, the
    // pixel steps add up to the same move and the pest ends where it was.
    const auto moved = int16_t(p.base.rect.bottom - p.oldRect.bottom);
    if (moved <= 0) return false;
    OffsetSprite_VT(p, 0, int16_t(-moved));
    for (int16_t v = 0; v < moved; v++) {
        OffsetSprite_VT(p, 0, 1);
        if (!CheckFloors(&p, 0, 0, 1)) continue;
        while (CheckFloors(&p, 0, -1, 0) && InBounds(&p)) OffsetSprite_VT(p, 0, -1);
        return true;
    }
    return false;
}
