#include "game/hero/hero_belts.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/belts.h"

namespace {
Hero& H = HERO;

constexpr int8_t kBeltLayer = 6;
constexpr int16_t kPush = 3;
// The roll-off lands him this far beyond the end cell's centre, this far
// above its middle.
constexpr int16_t kRollOffAhead = 15, kRollOffAbove = 13;

enum class BeltEnd : int8_t { none, left, right };

BeltEnd EndAt(int16_t h, int16_t v) {
    switch (PieceOrNone(kBeltLayer, mainLEVEL.GetPieceNumber(h, v))) {
        case 2424: case 2427: case 2430: case 2433: return BeltEnd::left;
        case 2682: case 2685: case 2688: case 2691: return BeltEnd::right;
        default: return BeltEnd::none;
    }
}

bool Toppling() { return IsAction(H.base.action, {act::fallforw, act::fallback}); }

// Turning to climb or pulling a chain, he holds on against the belt.
bool MayPush() {
    const int16_t a = H.base.action;
    return a != act::pullchain &&
           !(a == act::turnback && (H.base.nextAction == act::climb || H.base.nextAction == act::pullchain));
}

// His feet are over the belt's far end and nothing solid lies beyond it.
bool AtTheEnd(int16_t dir, int16_t off) {
    const Rect& r = H.base.rect;
    const int16_t cx = CentreH(r), below = int16_t(r.bottom + 4);
    const BeltEnd left = EndAt(int16_t(cx + off - 8), below), right = EndAt(int16_t(cx + off + 8), below);
    if (left == right) return false;
    const bool beyondSolid = WallPixel(&mainLEVEL, int16_t(cx + dir * 8 + off), below) > kFloorAbove;
    if (dir > 0) return left == BeltEnd::right && !(beyondSolid && right != BeltEnd::left);
    return right == BeltEnd::left && !(beyondSolid && left != BeltEnd::right);
}

// A dead hero, or one toppling from his fourth frame on, can no longer hold
// on; a falling, burnt-out, shocked or shielding one is not rolled.
bool CannotHoldOn() {
    const int16_t a = H.base.action;
    if (IsAction(a, {act::fall, act::bones, act::shock, act::shieldturn, act::shielduse})) return false;
    return Toppling() ? H.base.step >= 3 : !hero::Alive(H);
}

void RollOffTheEnd(int8_t dir) {
    Rect& r = H.base.rect;
    const Rect end = mainLEVEL.GetPieceRect(mainLEVEL.GetPieceNumber(CentreH(r), int16_t(r.bottom + 4)));
    H.facing = dir;
    H.base.flipH = dir < 0 ? 1 : 0;
    hero::FallStart(H) = r.bottom;
    EnterAction(H, act::rolloff, 0, BackEdge(H), FitV::top);
    RecentreHero(H, int16_t(CentreH(end) + dir * kRollOffAhead), int16_t(CentreV(end) - kRollOffAbove), true);
    H.pushH = 0;
    H.speedH = H.speedV = 0;
    H.animDir = 1;
}
}  // namespace

void RideBelt() {
    const Rect& r = H.base.rect;
    const int16_t a = H.base.action;
    const int8_t belt = CheckBelts(CentreH(r), r.bottom);
    const bool mayPush = MayPush();
    if (belt == 0) {
        const bool jumping = a == act::jump || a == act::runjump;
        const bool lyingStill = !hero::Alive(H) && H.base.step != 1;
        if (!jumping && !lyingStill) H.pushH = 0;
    } else if (!IsAction(a, {act::jump, act::runjump, act::rolloff, act::burn, act::shock}) &&
               (a != act::bones || H.base.step == 7) && mayPush) {
        H.pushH = int8_t(belt * kPush);
        const int16_t off = Toppling() ? int16_t(belt * 12) : int16_t(0);
        if (AtTheEnd(belt, off) && CannotHoldOn()) RollOffTheEnd(belt);
    }
    if (!mayPush) H.pushH = 0;
    OffsetSprite_VT(H, H.pushH, 0);
    H.driftH = int16_t(H.driftH + H.pushH);  // footX
}
