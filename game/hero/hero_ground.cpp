/*
 * Puts a descending hero down on a floor and handles the ground under him once a step.
 * CheckLanding narrows by action and descent before it probes the floor. AdjustHero adds jump
 * gravity, then runs trips and lifts, pressure plates, grave dirt and the ledge test, and ends
 * with belts and checkpoints. These steps share HERO and can change his action, so later ones read
 * it afresh. Checkpoints write the restart point into heroSTART.
 */
#include "game/hero/hero_ground.h"

#include <initializer_list>

#include "engine/sprites/sprite_alignment.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_belts.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_probes.h"
#include "engine/math/geometry.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/lifts.h"
#include "game/herofile/hero_file.h"
#include "game/objects/stamps.h"
#include "game/objects/switch_sprite.h"
#include "platform/toolkit/rects.h"

namespace {
// Tested before the gravity is added, so the speed can pass it: a jump at 11 goes to 16, a running
// jump at 11 to 14.
constexpr int32_t kGravityLimit = 12;
constexpr int32_t kJumpGravity = 5;
constexpr int32_t kRunningJumpGravity = 3;
constexpr int32_t kChopperDrag = 3;
constexpr int16_t kChopperCheckpointV = 376;  // 64 above the view's bottom
constexpr int8_t kStampLayer = 8;
constexpr int32_t kCheckpointStamp = 3087;
constexpr int16_t kViewCentreH = 320;

bool IsFloorValue(int16_t value) { return value > kFloorAbove; }

bool LandsHere(const Hero& h) {
    const int16_t a = h.base.action;
    if (IsAction(a, {act::jump, act::runjump, act::fall, act::fallforw, act::fallback, act::slide, act::bones, act::chopfly,
               act::chopturn, act::land, act::hithead, act::flying}))
        return true;
    return (a == act::hitwall && h.base.step == 0) || (a == act::rolloff && h.base.step == 1);
}

bool ComingDown(const Hero& h) {
    const int16_t a = h.base.action;
    return h.speedV > 3 || (a == act::jump && h.base.step >= 4) || (a == act::runjump && h.base.step >= 3) ||
           (IsAction(a, {act::chopfly, act::chopturn}) && (h.speedV > 0 || CHOP.chop7 > 0));  // driftV
}

// A running hero trips over something knee-high or a short drop that is
// not a stair, and rides a lift he runs onto.
void RunningOverGround() {
    Hero& h = HERO;
    Rect& r = h.base.rect;
    const auto cx = int16_t(r.left + (r.right - r.left) / 2);
    const auto x = int16_t(cx + h.facing * 8);
    // An obstacle between 4 and 14 pixels high trips him: with his feet at 200 there must be floor
    // at 196 and none at 186. On a lift the test is skipped.
    if (!h.lift && IsFloorValue(FloorPixel_Hero(x, int16_t(r.bottom - 4))) &&
        !IsFloorValue(FloorPixel_Hero(x, int16_t(r.bottom - 14)))) {
        const auto hx = int16_t(cx + h.facing * 16), hy = int16_t(r.bottom - 4);
        bool henchman = false;
        // The global henchNum is the counter and is stepped once more after a hit, so only the
        // henchman flag tells whether one is in the way.
        for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0 && !henchman; henchNum--) {
            henchman = HENCH[henchNum].base.on && RectHolds(HENCH[henchNum].base.rect, hx, hy);
        }
        if (h.base.action != act::sidestep || henchman) {
            OffsetSprite_VT(h, 0, -8);
            HeroTrip();
            if (henchman) h.speedH += h.facing * 3;
        }
    }
    if (!IsFloorValue(FloorPixel_Hero(x, r.bottom)) && IsFloorValue(FloorPixel_Hero(x, int16_t(r.bottom + 12))) &&
        StairPixel(x, int16_t(r.bottom + 12)) == 0 && !h.lift)
        HeroTrip();
    const auto cxNow = int16_t(r.left + (r.right - r.left) / 2);
    if (!CheckLifts(cxNow, r.bottom)) {
        if (h.lift) {
            h.lift = nullptr;
            if (HeroCheckFloors(1, 6, 0, 0)) HeroAdjustFloors(6);
        }
        return;
    }
    // CheckLifts has left the lift's index in liftNum. He is raised pixel by pixel until the row
    // just above his feet line is out of the lift, which puts him on its top.
    SpriteVT& lift = LIFT[liftNum];
    while (RectHolds(lift.realRect, cxNow, int16_t(r.bottom - 1))) OffsetSprite(h, 0, -1);
    h.lift = &lift;
}

// Stops at 0 without passing it: by 3, a speed of 7 becomes 4, -7 becomes -4, and 2 or -2 becomes
// 0.
int32_t Toward0(int32_t speed, int32_t by) {
    if (speed > 0) return speed > by ? speed - by : 0;
    return speed < -by ? speed + by : 0;
}

// A chopper checkpoint passed in order (the first at stage 3, the second at
// stage 2) makes the restart point a flight beyond it.
void PassChopperCheckpoint() {
    Hero& h = HERO;
    // Looked up at a fixed height, so he passes a checkpoint however high he flies.
    const int32_t cell = mainLEVEL.GetPieceNumber(CentreH(h.realRect), kChopperCheckpointV);
    const uint16_t piece = mainLEVEL.GetPiece(3, cell);
    int8_t& stage = CHOP.chop10;  // checkpointStage
    // The stage goes down by one with each checkpoint, so the second is ignored until the first is
    // taken and neither counts twice.
    const bool first = (piece == 12884 || piece == 6424) && stage == 3;
    const bool second = (piece == 13139 || piece == 6679) && stage == 2;
    if (!first && !second) return;
    PlaySound_RU3(&checkpointSND, NextChanRU3(), nullptr, 255, 60, 0);
    stage--;
    Hero& start = heroSTART;
    start.facing = h.facing;
    start.base.flipH = h.base.flipH;
    hero::HeadPose(start) = 1;
    TakeAction(start, act::chopfly, 0);
    CentreWithParts(start, int16_t(CentreH(mainLEVEL.GetPieceRect(cell)) + h.facing * 128), 128);
    AlignChopperParts_Fly(&start);
}

// A checkpoint stamp in one of the nine cells around his feet, other than
// the one last taken, becomes the restart point: standing on the floor
// under the stamp, facing the middle of the view.
void PassCheckpoints() {
    const Hero& h = HERO;
    const Rect& level = mainLEVEL.levelRect;
    const int16_t cx = CentreH(h.base.rect), bottom = h.base.rect.bottom;
    for (int16_t i = 0; i <= 2; i++) {
        for (int16_t j = 0; j <= 2; j++) {
            // With his feet at 400 the rows probed are 344, 376 and 408; the columns are 32 pixels
            // left of his centre, at it and 32 right.
            const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(cx + 32 * i - 32), int16_t(bottom + 32 * j - 56));
            if (PieceOrNone(kStampLayer, cell) != kCheckpointStamp || cell == heroFILE.lastCheckpoint) continue;
            heroFILE.lastCheckpoint = cell;
            Rect r = mainLEVEL.GetPieceRect(cell);
            CheckOffsetStamp(cell, -1, &r);
            // The rectangle slides down until floor meets its bottom edge; when the level ends
            // first, it goes back to the stamp's own place.
            const Rect unfloored = r;
            while (!IsFloorValue(WallPixel(&mainLEVEL, CentreH(r), r.bottom)) && r.bottom <= level.bottom)
                OffsetRect(&r, 0, 1);
            if (r.bottom > level.bottom) r = unfloored;
            Hero& start = heroSTART;
            start.base.rect = r;
            TakeAction(start, act::stand, 0);
            start.base.on = 1;
            start.SetDrawRect();
            // Needs the drawing rectangle set just before. A centre at exactly 320 faces right.
            start.facing = int8_t(kViewCentreH < CentreH(start.base.drawRect) ? -1 : 1);
            start.base.flipH = start.facing < 0 ? 1 : 0;
        }
    }
}

// Without a weapon in hand he stays up on a rope's top when the wall mask has something 4 pixels
// below his feet on both sides, 8 pixels out; the ledge test in AdjustHero then does not drop him.
bool OnRopeTop(const Hero& h, int16_t cx) {
    const Rect& r = h.base.rect;
    const uint8_t rope = RopePixel(cx, r.bottom);
    return !h.HasWeapon(0) && (rope == 41 || rope == 10) && WallPixel(&mainLEVEL, int16_t(cx - 8), int16_t(r.bottom + 4)) &&
           WallPixel(&mainLEVEL, int16_t(cx + 8), int16_t(r.bottom + 4));
}
}  // namespace

bool CheckLanding(uint8_t noLand) {
    const Hero& h = HERO;
    const Rect& level = mainLEVEL.levelRect;
    const Rect& r = h.base.rect;
    if (levelEXTRA.heroCarried || h.heroSunk) return false;
    if (h.base.action == act::slide && (r.left < level.left || r.right > level.right)) return false;
    if (!LandsHere(h) || !ComingDown(h)) return false;
    for (int8_t point : {int8_t(6), int8_t(7)}) {
        // Point 7 is a second chance, tried only when point 6 found no floor and the frame has
        // one.
        if (point == 7 && !IsValidAlignPoint(&HERO.base, 7)) break;
        if (!HeroCheckFloors(1, point, 0, 0)) continue;
        HeroAdjustFloors(point);
        if (!noLand) HeroLand(point);
        return true;
    }
    return false;
}

void AdjustHero() {
    Hero& h = HERO;
    if (IsAction(h.base.action, {act::shielduse, act::shieldturn}) && !HeroCheckFloors(0, 6, 0, 0)) HeroMidAir(0);
    if (levelEXTRA.heroCarried) return;
    const int16_t a = h.base.action;
    const bool jumping = a == act::jump || a == act::runjump;
    if ((jumping || a == act::fall || (a == act::land && h.base.nextAction == act::stand)) && hero::ActionMode(h) != 332) {
        if (h.speedV < kGravityLimit) {
            if (a == act::jump) h.speedV += kJumpGravity;
            if (a == act::runjump) h.speedV += kRunningJumpGravity;
        }
        // A landing that would end in standing is checked again as it begins; without floor it
        // becomes a fall.
        if (a == act::land && h.base.actionCount == 0 && !HeroCheckFloors(1, 6, 0, 0)) HeroFall(1, 0);
    }
    if (IsAction(h.base.action, {act::run, act::weaprun, act::sidestep})) RunningOverGround();
    if (hero::DizzyStars(h) ||
        IsAction(h.base.action, {act::stand, act::run, act::crawl, act::weapstand, act::weaprun, act::land,
                                 act::chopland, act::mstarStance, act::sidestep}))
        PressPlate(mainLEVEL.GetPieceNumber(CentreH(h.base.rect), int16_t(h.base.rect.bottom - 16)));
    // May kill him, and the ledge test below then leaves him alone through its Alive check.
    HeroCheckGraveDirt(1);
    Rect& r = h.base.rect;
    const auto cx = int16_t(r.left + (r.right - r.left) / 2);
    // A dizzy hero sways, so the floor is sought where HeroDizzy noted his centre, not under the
    // swaying frame.
    const int16_t probe = hero::DizzyStars(h) || h.base.action == act::shake ? h.driftH : cx;
    if (hero::Alive(h) && hero::ActionMode(h) != 332 && !IsFloorValue(FloorPixel_Hero(probe, r.bottom)) &&
        IsAction(h.base.action, {act::stand, act::run, act::weapstand, act::weaprun, act::mstarStance, act::sidestep,
                           act::duck, act::crawl, act::dturnforw, act::dturnback, act::shielduse, act::dizzy,
                           act::shake, act::getup}) &&
        !OnRopeTop(h, cx) && !CheckLifts(probe, r.bottom))
        HeroMidAir(0);
    if (IsAction(h.base.action, {act::chopfly, act::chopturn, act::choplean})) {
        if (!hero::InputH(h)) h.speedH = Toward0(h.speedH, kChopperDrag);
        if (!hero::InputV(h)) h.speedV = Toward0(h.speedV, kChopperDrag);
    }
    const int16_t now = h.base.action;
    // Over an empty mask a jump or swing keeps the old height, so the value stays at the ground he
    // left.
    if (!(WallPixel(&mainLEVEL, cx, r.bottom) == 0 && (now == act::jump || now == act::runjump || now == act::swing)))
        h.posV = r.bottom;
    RideBelt();
    PassCheckpoints();
    if (h.chopperWorn) PassChopperCheckpoint();
}
