/*
 * Fits the hero to the rope or bar he holds and ends the hold where the rope runs out or is
 * greased. Everything works on the global HERO, reading mask pixels or layer 4 pieces around his
 * rect; the rope functions that use ropePos need it set beforehand. HeroAdjustRope moves him until
 * a test from the rope checks passes. CheckGreasedRope passes a slide on to CheckEndOfRope, which
 * goes through HeroRopeDefault before it starts the drop.
 */
#include "game/hero/ropes.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/rope_checks.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/screens/status_bar.h"

namespace {
Hero& H = HERO;

constexpr int8_t kRopeLayer = 4;
constexpr int8_t kGauntlets = 2;
constexpr int16_t kGreaseSlide = 5;
constexpr uint16_t kGreasedPieces[] = {24, 280, 536};
constexpr uint16_t kBarLeftEnds[] = {2068, 2071, 2580}, kBarRightEnds[] = {2070, 2073, 2582};
constexpr int16_t kBarInset = 12;

// Overlap is enough: a rect partly over the level's edge still counts as inside. This bounds the
// loop in RefitToRope when no rope is found.
bool InsideLevel(const Rect& r) {
    const Rect& level = mainLEVEL.levelRect;
    return r.top < level.bottom && r.bottom > level.top && r.left < level.right && r.right > level.left;
}

// Frame 0 at the rope, the top or bottom kept, the parts following the
// shift; then one pixel at a time toward `dv` until `holds`, never out of
// the level.
void RefitToRope(FitV keep, int16_t dv, bool (*holds)(const Hero&, int16_t)) {
    H.base.step = 0;
    FitToFrame(H, 0, keep);
    // Read after the new frame is fitted, so anchorH records only the sideways shift: a centre
    // moved from 110 to 102 gives 8.
    const int16_t before = CentreH(H.base.rect);
    RecentreHero(H, int16_t(H.ropePos - 2 * H.facing), CentreV(H.base.rect), false);
    H.anchorH = int16_t(before - CentreH(H.base.rect));
    while (!holds(H, 0) && InsideLevel(H.base.rect)) OffsetSprite(H, 0, dv);
}

bool WallIs(int16_t h, int16_t v, uint8_t value) { return WallPixel(&mainLEVEL, h, v) == value; }

// The hero is pushed one pixel at a time by dh while either probe (offsets
// from the side edge he is pushed from) reads a stopper; the level's sides
// end the push.
void PushOffStoppers(int16_t v, int16_t dh) {
    const Rect& r = H.base.rect;
    const Rect& level = mainLEVEL.levelRect;
    const auto onStopper = [&] {
        const int16_t edge = dh > 0 ? r.left : r.right;
        // right is one past the last pixel, so -3 and -11 mirror 2 and 10: a rect from 100 to 140
        // is probed at 102 and 110, or at 137 and 129.
        const int16_t near = dh > 0 ? 2 : -3, far = dh > 0 ? 10 : -11;
        return WallIs(int16_t(edge + near), v, kRopeStopperMask) || WallIs(int16_t(edge + far), v, kRopeStopperMask);
    };
    while (onStopper() && r.left > level.left && r.right < level.right) OffsetSprite(H, dh, 0);
}

// Pushes a hero at a bar's end back inside it by dh a pixel at a time.
bool PushInsideBar(const Rect& cell, int16_t dh) {
    // The frame is set before the push, because the loop measures the edges of the fitted rect. In
    // a cell whose left is 320 he moves until his own left is 332.
    H.base.step = 2;
    H.animDir = -1;
    FitToFrame(H, FrontEdge(H), FitV::centre);
    hero::InputH(H) = 0;
    AlignPart(&H.parts[3], 3, &H.base, 3);
    const Rect& r = H.base.rect;
    while (dh > 0 ? r.left < cell.left + kBarInset : r.right > cell.right - kBarInset) OffsetSprite(H, dh, 0);
    return true;
}
}  // namespace

void HeroRopeDefault() {
    if (H.base.action != act::ropeclimb) return;
    // The old step is kept because EnterAction starts again at step 0; it decides both the 2 pixel
    // shift and whether the centre or the top stays put.
    const int8_t step = H.base.step;
    if (step == 1 || step == 2) OffsetSprite(H, int16_t(2 * H.facing), 0);
    EnterAction(H, act::ropeclimb, 0, 0, step == 3 ? FitV::centre : FitV::top);
}

bool HeroAdjustRope() {
    const bool up = RopeCheckUp(H, 0), down = RopeCheckDown(H, 0);
    if (up && down) return false;
    // The upper end goes first: if it fails he moves down, whatever the lower end says. Only a
    // failing lower end alone moves him up.
    if (!up)
        RefitToRope(FitV::top, 1, RopeCheckUp);
    else
        RefitToRope(FitV::bottom, -1, RopeCheckDown);
    hero::InputH(H) = 0;
    return true;
}

bool CheckEndOfRope(uint8_t greased) {
    const int16_t cy = CentreV(H.base.rect);
    const int16_t below = int16_t(cy + (greased ? 12 : 4));
    if (RopePixel(H.ropePos, below) == kRopeMask || RopePixel(H.ropePos, int16_t(cy + 4)) == kRopeStopperMask)
        return false;
    // HeroRopeDefault does nothing outside the rope climb, so it has to run before the jump
    // begins. FallStart is read after the 6 pixel drop and so includes it.
    HeroRopeDefault();
    EnterAction(H, act::jump, 5, 0, FitV::centre);
    OffsetSprite(H, 0, 6);
    hero::FallStart(H) = H.base.rect.bottom;
    return true;
}

uint8_t CheckGreasedRope(uint8_t act) {
    const Rect& r = H.base.rect;
    // Seven probes run from 32 to 8 pixels above his bottom, and the first greased piece settles
    // the result. With act 0 this is a plain question that changes nothing.
    for (int16_t offset = -24; offset <= 0; offset = int16_t(offset + 4)) {
        const PieceProbe p = ProbePiece(CentreH(r), int16_t(r.bottom + offset - 8), kRopeLayer);
        if (!OneOf(p.piece, kGreasedPieces)) continue;
        if (!act) return 1;
        if (heroFILE.armor[kGauntlets]) {
            StatusArmor(kGauntlets, 1, 1);
            // The slide comes first because CheckEndOfRope probes from his new centre.
            OffsetSprite_VT(H, 0, kGreaseSlide);
            if (CheckEndOfRope(1)) HeroFall(1, 0);
        } else {
            HeroFall(1, 0);
        }
        return 1;
    }
    return 0;
}

void AdjustRopeStoppers() {
    const Rect& r = H.base.rect;
    for (int16_t v = int16_t(r.top + 4); v < r.bottom - 4; v = int16_t(v + 8)) {
        PushOffStoppers(v, 1);
        PushOffStoppers(v, -1);
    }
}

bool AdjustHeroToBar() {
    const Rect& r = H.base.rect;
    // Only the end pieces of a bar matter; over any other piece he is left where he is.
    const PieceProbe p = ProbePiece(CentreH(r), int16_t(r.bottom - 40), kRopeLayer);
    bool moved = false;
    if (OneOf(p.piece, kBarLeftEnds) && r.left < p.rect.left + kBarInset)
        moved = PushInsideBar(p.rect, 1);
    else if (OneOf(p.piece, kBarRightEnds) && r.right > p.rect.right - kBarInset)
        moved = PushInsideBar(p.rect, -1);
    if (moved) H.speedH = 0;
    return moved;
}

void AdjustRopeJump() {
    const Rect& level = mainLEVEL.levelRect;
    const int16_t f = H.facing;
    // The probe starts 40 pixels ahead, drops by 8 to the first floor, then walks back by 4 to the
    // ledge's free side. Without a floor, or without a free pixel before the rope, there is no
    // boost.
    int16_t x = int16_t(H.ropePos + 40 * f), y = CentreV(H.base.rect);
    while (WallPixel(&mainLEVEL, x, y) <= kRopeStopperMask) {
        y = int16_t(y + 8);
        if (y >= level.bottom) return;
    }
    while (WallPixel(&mainLEVEL, x, y) > kRopeStopperMask) {
        x = int16_t(x - 4 * f);
        if ((f > 0 ? x <= H.ropePos : x >= H.ropePos) || x < level.left || x >= level.right) return;
    }
    // With the rope at 200, facing right, and a ledge starting at 230, the probes 240, 236 and 232
    // are solid and 228 is free: d is 28 and he also gets lift. A ledge starting at 226 gives 24
    // and the smaller boost.
    const int16_t d = int16_t(H.ropePos > x ? H.ropePos - x : x - H.ropePos);
    if (d > 24) {
        H.speedH += 4 * f;
        H.speedV -= 2;
    } else if (d > 16) {
        H.speedH += 2 * f;
    }
}
