/*
 * Reads the level pieces and masks at the hero's feet, propeller or reach and reacts to a
 * haystack, deep water, a tree, a struck propeller or a bar to hang from. Each check first rules
 * itself out by his action or by a flag such as inHay or heroSunk, so it can be called again and
 * again. Both ways into hay end in SettleInHay; water ends in HeroDeath and a tree in HeroKill.
 * For hay and water the clip rectangle set here decides how much of him is still drawn.
 */
#include "engine/math/geometry.h"
#include "game/hero/hero_hazards.h"

#include <algorithm>
#include <initializer_list>

#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/free_sprite.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_roles.h"
#include "game/hero/ropes.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/splash.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr uint8_t kWater = 6, kLava = 40;
constexpr int8_t kHayLayer = 4, kLowHayLayer = 3, kBarLayer = 4;
constexpr int16_t kHayReach = 16, kHayMargin = 4, kHayHeight = 64, kLowHayCut = 32;
constexpr int32_t kHaySpeedLimit = 8;
constexpr int16_t kBarReach = 40, kRopeJumpBarReach = 16;


// What breaks the propeller: the flying pack's wall (140), a solid wall
// (255) and a hazard strip (3), touched at the left, middle or right of the
// propeller's top or bottom edge.
bool PropellerStrikes(bool topEdge) {
    const Rect& p = H.parts[2].rect;
    const int16_t v = topEdge ? p.top : p.bottom;
    // Matched exactly, so other wall values leave the propeller whole.
    for (uint8_t breaker : {uint8_t(140), uint8_t(255), uint8_t(3)})
        for (int16_t h : {p.left, CentreH(p), p.right})
            if (WallPixel(&mainLEVEL, h, v) == breaker) return true;
    return false;
}

bool InLevel(int16_t h, int16_t v) { return RectHolds(mainLEVEL.levelRect, h, v); }

// The cell at a level point, -1 outside the level.
int32_t CellAt(int16_t h, int16_t v) { return InLevel(h, v) ? mainLEVEL.GetPieceNumber(h, v) : -1; }
// Outside the level this gives 0, which is neither a hay nor a bar piece, so callers need no test
// of their own.
uint16_t PieceAt(int8_t layer, int32_t cell) { return cell < 0 ? 0 : mainLEVEL.GetPiece(layer, cell); }

bool IsLeftHay(uint16_t piece) { return piece == 3469 || piece == 3725 || piece == 3473 || piece == 3729; }
// The lower row is numbered 256 above the upper: 3469 and 3725, 3473 and 3729.
bool IsLowHay(uint16_t piece) { return piece == 3725 || piece == 3726 || piece == 3729 || piece == 3730; }

// The haystack's piece at the cell: layer 4, else layer 3; 0 for none.
uint16_t HayPiece(int32_t cell) {
    const uint16_t upper = PieceAt(kHayLayer, cell);
    if (IsAction(int16_t(upper), {3469, 3470, 3725, 3726})) return upper;
    const uint16_t lower = PieceAt(kLowHayLayer, cell);
    if (IsAction(int16_t(lower), {3473, 3474, 3729, 3730})) return lower;
    return 0;
}

// In the haystack at the cell: a burst of hay, his fall and daze over, and
// only the part of him within `shown` drawn.
void SettleInHay(const Rect& cellRect, const Rect& shown) {
    DoSplash(act::hay, CentreH(H.base.rect), int16_t(CentreV(cellRect) + 12), 0, 0, 1, 0x10000, 0);
    // Keeps both hay checks from firing again while he lies there.
    H.inHay = 1;
    H.timer = -1;
    hero::DizzyStars(H) = 0;
    H.stunned = 0;
    H.base.actionCount = 0;
    H.clipRect = shown;
}

bool FallsIntoHay() {
    const int16_t a = H.base.action;
    // A rising or barely falling jump passes the hay; only above 4 does he drop in.
    return IsAction(a, {act::fall, act::fallforw, act::fallback, act::flying, act::land}) ||
           (a == act::jump && H.speedV > 4);
}

bool IsHangBar(uint16_t piece) {
    return (piece >= 2068 && piece <= 2073) || (piece >= 2580 && piece <= 2582) || piece == 281;
}
}  // namespace

void HeroInHaystack() {
    const Rect& r = H.base.rect;
    if (r.bottom >= mainLEVEL.levelRect.bottom || H.inHay || !FallsIntoHay()) return;
    const int32_t cell = CellAt(CentreH(r), int16_t(r.bottom - 16));
    const uint16_t piece = HayPiece(cell);
    if (!piece) return;
    const Rect cellRect = mainLEVEL.GetPieceRect(cell);
    Rect hay = cellRect;
    // The cell is half of the stack's width, so the other half is added on its side: a left cell
    // from 320 to 352 becomes 320 to 384, and 316 to 388 with the margins.
    if (IsLeftHay(piece))
        hay.right = int16_t(hay.right + 32);
    else
        hay.left = int16_t(hay.left - 32);
    hay.top = int16_t(hay.top - kHayHeight);
    hay.left = int16_t(hay.left - kHayMargin);
    hay.right = int16_t(hay.right + kHayMargin);
    // A low cell lies one row further down; cutting 32 gives it the same bottom edge as the cell
    // above.
    if (IsLowHay(piece)) hay.bottom = int16_t(hay.bottom - kLowHayCut);
    if (H.base.action == act::flying) {
        // Slowed before the fit test, so a flying hero tumbles here even if that test then fails.
        // EnterAction may resize him, and the test sees the new rectangle.
        H.speedH = std::clamp(H.speedH, -kHaySpeedLimit, kHaySpeedLimit);
        H.speedV = std::clamp(H.speedV, -kHaySpeedLimit, kHaySpeedLimit);
        EnterAction(H, act::fallforw, 2, 0, FitV::bottom);
    }
    if (!(hay.left - kHayReach <= r.left && r.right <= hay.right + kHayReach)) return;
    SettleInHay(cellRect, hay);
}

bool HeroSlideIntoHay() {
    if (!IsAction(H.base.action, {act::fallforw, act::fallback}) || H.inHay || !hero::Alive(H)) return false;
    const Rect& r = H.base.rect;
    const int32_t cell = CellAt(CentreH(r), int16_t(r.bottom - 16));
    const uint16_t upper = PieceAt(kHayLayer, cell), lower = PieceAt(kLowHayLayer, cell);
    // Only the lower row counts, and only moving inward: rightward into the left half, leftward
    // into the right.
    const bool intoLeftHalf = (upper == 3725 || lower == 3729) && H.speedH > 0;
    const bool intoRightHalf = (upper == 3726 || lower == 3730) && H.speedH < 0;
    if (!intoLeftHalf && !intoRightHalf) return false;
    // What stays drawn is the part of him outside the haystack, on the side
    // he came from.
    const Rect cellRect = mainLEVEL.GetPieceRect(cell);
    Rect outside = cellRect;
    // A left cell from 320 to 352 is shifted to 288 to 320, then widened to 256 to 320, so he
    // vanishes as he slides past 320.
    OffsetRect(&outside, int16_t(intoLeftHalf ? -32 : 32), 0);
    if (intoLeftHalf)
        outside.left = int16_t(outside.left - 32);
    else
        outside.right = int16_t(outside.right + 32);
    outside.top = int16_t(outside.top - 32);
    H.speedH = std::clamp(H.speedH, -kHaySpeedLimit, kHaySpeedLimit);
    H.speedV = 0;
    SettleInHay(cellRect, outside);
    return true;
}

void HeroInDeepWater() {
    const Rect& r = H.base.rect;
    if (H.heroSunk || r.bottom >= mainLEVEL.levelRect.bottom) return;
    const int16_t cx = CentreH(r);
    const int32_t cell = CellAt(cx, r.bottom);
    const uint8_t value = WallPixel(&mainLEVEL, cx, r.bottom);
    if (cell < 0 || (value != kWater && value != kLava) || IsAction(H.base.action, {act::climb, act::endclimb}))
        return;
    const int8_t lava = value == kLava ? 1 : 0;
    H.clipRect = mainLEVEL.levelRect;
    // Below this line he is hidden; the splash sits on the same line.
    H.clipRect.bottom = int16_t(mainLEVEL.GetPieceRect(cell).top + 4);
    const bool bones = H.base.action == act::bones;
    DoSplash(act::splash, cx, H.clipRect.bottom, lava, bones ? 5 : 0, 1, 0x10000, 0);
    if (H.chopperWorn) {
        StopLoopChannel(heroLoopCHAN);
        HeroFall_Chopper();
        // HeroFall_Chopper goes first, so the cut to a third acts on the speed it leaves: 12
        // becomes 4.
        H.speedH /= 3;
        H.parts[2].on = 0;
        CHOP.chop3 = 0;  // engineOn
    } else if (!IsAction(H.base.action, {act::fall, act::fallforw, act::fallback, act::bones, act::chopfall})) {
        HeroFall(0, 0);
    }
    if (bones) {
        const Rect before = H.base.rect;
        CenterRectToFrame(&H.base.rect, cx, int16_t(416 - (before.bottom - before.top) / 2), H.base.CurrentFrame());
        // The distance the rectangle was moved up, which the parts then follow: a centre going
        // from 400 to 390 gives 10 and shifts them by -10.
        H.anchorV = int16_t(CentreV(before) - CentreV(H.base.rect));
        for (uint32_t p = 0; p < SpriteClass::kPartCount; p++)
            if (H.parts[p].on) OffsetRect(&H.parts[p].rect, 0, int16_t(-H.anchorV));
        H.speedV = 1;
    }
    hero::Alive(H) = 0;
    hero::SwingNum(H) = -1;
    H.heroSunk = 1;
    HeroDeath();
    // Has to follow HeroDeath, which clears Alive; in the help he stays under control.
    if (helpSYST.active) hero::Alive(H) = 1;
}

void HeroAgainstTree() {
    const Rect& r = H.base.rect;
    if (!hero::Alive(H) || !TreesPixel(CentreH(r), r.bottom)) return;
    // Saved because HeroKill changes the speed; a quarter of it goes to freeCHOP, 12 giving 3.
    const int32_t speed = H.speedH;
    HeroKill(0);
    freeCHOP.flag2 = uint8_t(speed / 4);  // hSpeed
}

void HeroChopperCollisions() {
    if (!CHOP.broken && (PropellerStrikes(true) || PropellerStrikes(false))) HeroBreakChopper();
    if (!CHOP.broken) CheckChopperHazard();
}

bool HeroChopperCrash() {
    const Rect& r = H.base.rect;
    // Once sunk in water he does not crash on the bed below.
    if (H.base.action != act::chopfall || H.heroSunk || WallPixel(&mainLEVEL, CentreH(r), r.bottom) <= kFloorAbove)
        return false;
    CrashChopper(CentreH(r), CentreV(r));
    return true;
}

void HeroCatchBar() {
    const int16_t a = H.base.action;
    if ((a != act::jump && a != act::runjump) || H.jumpDown) return;
    const Rect& r = H.base.rect;
    // With his feet at 400 he reaches for a bar at 360, or at 344 when he jumped off a rope.
    const int16_t reach = int16_t(kBarReach + (H.base.prevAction == act::ropeclimb ? kRopeJumpBarReach : 0));
    const int32_t cell = CellAt(CentreH(r), int16_t(r.bottom - reach));
    if (!IsHangBar(PieceAt(kBarLayer, cell))) return;
    PlaySound_RU3(&oughSND, heroCHAN, &H.base.drawRect, 255, 60, 0);
    // Taken before the new frame refits him; anchorV later holds how far he was moved to hang 24
    // pixels below the bar cell's centre.
    const int16_t before = CentreV(r);
    EnterAction(H, act::hangbar, 0, 0, FitV::centre);
    CenterRectToFrame(&H.base.rect, CentreH(H.base.rect), int16_t(CentreV(mainLEVEL.GetPieceRect(cell)) + 24),
                      H.base.CurrentFrame());
    H.anchorV = int16_t(before - CentreV(H.base.rect));
    H.animDir = 1;
    H.base.flipH = 0;
    H.speedV = H.speedH = 0;
    SpritePart& legs = H.parts[3];
    legs.SetFrame(frameLIST[act::legshang]);
    legs.action = act::legshang;
    legs.step = 0;
    legs.actionCount = 0;
    legs.on = 1;
    AlignPart(&legs, 3, &H.base, 3);
    AdjustHeroToBar();
}
