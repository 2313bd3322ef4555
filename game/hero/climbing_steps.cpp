#include "game/hero/climbing_steps.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_jumping.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/ropes.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/floor_fitting.h"

namespace {
Hero& H = HERO;

constexpr uint16_t kExitUpStamp = rule_piece::kExitUp, kExitDownStamp = rule_piece::kExitDown;
constexpr int32_t kExitUpSlot = 2, kExitDownSlot = 3;
constexpr int8_t kStampLayer = 8, kPedestalLayer = 4;
constexpr int16_t kHatchMode = 230;
// Orb pedestals beside which a hero climbing off a ladder takes the orb:
// under his centre, and one cell to the left.
constexpr uint16_t kPedestalsUnder[] = {8099, 8096}, kPedestalsLeft[] = {8100, 8097};

void Move(int16_t dh, int16_t dv) { OffsetSprite_VT(H, dh, dv); }
void Take(int16_t action, int8_t step, FitV v) { EnterAction(H, action, step, 0, v); }
int16_t Cx() { return CentreH(H.base.rect); }

// The height set around the centre, the width unchanged.
void SetHeight(int16_t height) {
    Rect& r = H.base.rect;
    r.top = int16_t(CentreV(r) - height / 2);
    r.bottom = int16_t(r.top + height);
}

bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

bool FlatBeside(int16_t v) { return Solid(int16_t(Cx() - 16), v) || Solid(int16_t(Cx() + 16), v); }

// The plain ladder's climbing sound on a free channel.
void PlayClimbSound() {
    H.count0 = int32_t(FreeChanRU3());  // climbChan
    PlaySound_RU3(&climbSND, uint32_t(H.count0), &H.base.drawRect, 255, 60, 0);
}

void AdvanceStairStep() {
    H.base.step = int8_t(H.base.step >= 7 ? 0 : H.base.step + 1);
    FitToFrame(H, 0, FitV::bottom);
}

void StepDownStairs() {
    if (!hero::InputH(H) && !hero::InputV(H)) return;
    AdvanceStairStep();
    const int16_t f = H.facing;
    static constexpr int8_t kAcross[4] = {4, 4, 0, 4}, kDown[4] = {0, 2, 3, 3};
    const int8_t phase = int8_t(H.base.step % 4);
    Move(int16_t(kAcross[phase] * f), kDown[phase]);
    if (phase == 3) {
        PlaySound_RU3(&stepSND[H.onStairs], FreeChanRU3(), &H.base.drawRect, 255, 60, 0);
        hero::InputH(H) = hero::InputV(H) = 0;
        const int16_t bottom = H.base.rect.bottom;
        if (WallPixel(&mainLEVEL, Cx(), int16_t(bottom - 3)) == 0 && Solid(Cx(), int16_t(bottom - 2)) &&
            FlatBeside(int16_t(bottom - 2))) {
            Move(0, -2);
            H.onStairs = 0;
            HeroStand();
        }
    }
    H.dirV = 1;
    CheckExitUpDown();
}

void StepUpStairs() {
    if (!hero::InputH(H) && !hero::InputV(H)) return;
    AdvanceStairStep();
    const int16_t f = H.facing;
    static constexpr int8_t kAcross[4] = {3, 4, 4, 1}, kUp[4] = {-2, -3, -1, -2};
    const int8_t phase = int8_t(H.base.step % 4);
    Move(int16_t(kAcross[phase] * f), kUp[phase]);
    if (phase == 3) {
        PlaySound_RU3(&stepSND[H.onStairs], heroCHAN, &H.base.drawRect, 255, 60, 0);
        hero::InputH(H) = hero::InputV(H) = 0;
        const int16_t bottom = H.base.rect.bottom;
        if (!Solid(Cx(), int16_t(bottom - 7)) && Solid(Cx(), int16_t(bottom - 6)) && FlatBeside(int16_t(bottom - 6))) {
            Move(int16_t(2 * f), -6);
            H.onStairs = 0;
            HeroStand();
            hero::DownLock(H) = 0;
        }
    }
    H.dirV = -1;
    CheckExitUpDown();
}

// Off the ladder at its top: the wall value under the solid rectangle's top
// changes from open to floor 8 pixels lower.
bool AtLadderTop() {
    const int16_t h = CentreH(H.realRect);
    return H.dirV == -1 && !Solid(h, int16_t(H.realRect.top + 16)) && Solid(h, int16_t(H.realRect.top + 24));
}

void StepClimb() {
    if (!hero::InputV(H)) return;
    const auto n = int16_t(H.dirV * 8);
    const bool plain = H.onStairs == 0;  // floorSound
    if (plain) {
        if (hero::ClimbSoundWait(H) != 0) {
            hero::ClimbSoundWait(H)--;
        } else {
            PlayClimbSound();
            hero::ClimbSoundWait(H) = 10;
        }
    }
    if (AtLadderTop()) {
        const int16_t x0 = CentreH(H.realRect), y0 = int16_t(H.base.rect.bottom - 30);
        Take(act::endclimb, 0, FitV::bottom);
        if (plain && hero::ClimbSoundWait(H) == 0) PlayClimbSound();
        H.animDir = 1;  // stepDir
        RecentreHero(H, x0, y0, true);
        return;
    }
    if (H.dirV == -1) H.base.step = int8_t(H.base.step >= 2 ? 0 : H.base.step + 1);
    if (H.dirV == 1) H.base.step = int8_t(H.base.step <= 0 ? 2 : H.base.step - 1);
    if (H.onStairs == 1 && H.base.step == 0)
        PlaySound_RU3(&rungSND, heroCHAN, &H.base.drawRect, 256, uint8_t(47 + RandomOf(2)), 0);
    SetHeight(H.base.step == 1 ? 48 : 56);
    if (n != 0) Move(0, n);
    if (H.dirV == 1 && HeroCheckFloors(1, 6, 0, 0)) {
        HeroAdjustFloors(6);
        Take(act::turnback, 0, FitV::bottom);
        H.animDir = -1;
        H.base.nextAction = act::stand;
        H.base.prevAction = act::climb;
    }
    CheckExitUpDown();
}

// The orb pedestal at a cell beside the top of the ladder: the hero lifts
// the orb when he stands within 24 pixels of the pedestal's centre (moved
// by `shift`).
void TestPedestal(int16_t h, const uint16_t (&pieces)[2], int16_t shift) {
    const int32_t cell = mainLEVEL.GetPieceNumber(h, int16_t(H.base.rect.bottom - 16));
    const int32_t piece = PieceOrNone(kPedestalLayer, cell);
    const int16_t centre = int16_t(CentreH(mainLEVEL.GetPieceRect(cell)) + shift);
    if ((piece == pieces[0] || piece == pieces[1]) && HeroLiesWithin(H, centre - 24, centre + 24)) {
        H.base.nextAction = act::orbget;
        H.speedV = H.speedH = 0;
        H.animDir = 1;
        hero::ActionTimer(H) = 1;
        hero::Target(H) = cell;
        hero::ActionMode(H) = 0;
    }
}

// A room's exit above or below, named by its side exit: the hero file
// keeps it for the side-exit step; false when the room has none.
bool TakeSideExit(bool up) {
    const int32_t slot = up ? kExitUpSlot : kExitDownSlot;
    if (SideExitName(slot)[0] == 0) return false;
    CopyString(SideExitName(slot), heroFILE.exitLevel);
    heroFILE.exitStamp = int16_t(up ? kExitUpStamp : kExitDownStamp);
    return true;
}

// Whether the hero's height fits in the open rows from `top` down at `h`,
// inside the level.
bool RoomBelow(int16_t h, int16_t top) {
    const auto bottom = int16_t(top + H.base.rect.bottom - H.base.rect.top);
    if (bottom > mainLEVEL.levelRect.bottom) return false;
    for (int16_t v = top; v < bottom; v++)
        if (Solid(h, v)) return false;
    return true;
}

// The end of the way down a secret passage, his controls locked. He leaves
// by the room's exit below wherever the passage lies. A room without one
// gives him his controls back: he drops out under the floor the passage
// goes through and lands on what lies below, or, where there is no room
// for him under it, stands on that floor again.
void EndSecretPassage() {
    H.dirV = 1;
    if (TakeSideExit(false)) return;
    inputsLOCK = 0;
    hero::ActionMode(H) = 0;
    H.drawnBehind = 0;
    H.ResetClip();
    const int16_t h = Cx(), levelBottom = mainLEVEL.levelRect.bottom;
    auto v = H.base.rect.top;
    while (v < levelBottom && !Solid(h, v)) v++;
    const int16_t floorTop = v;
    while (v < levelBottom && Solid(h, v)) v++;
    if (RoomBelow(h, v)) {
        HeroFall(0, 0);
        OffsetSprite(H, 0, int16_t(v - H.base.rect.top));
        hero::FallStart(H) = H.base.rect.bottom;
    } else {
        OffsetSprite(H, 0, int16_t(floorTop - H.base.rect.bottom));
        HeroStand();
    }
}

void StepOffLadder() {
    if (hero::ActionMode(H) == kHatchMode) {
        Take(act::downclimb, 1, FitV::top);
        Move(0, -9);
        H.animDir = -1;
    } else if (H.base.step < 2) {
        H.base.step++;
        Move(0, -8);
        SetHeight(H.base.step == 1 ? 40 : 48);
    } else {
        H.ResetClip();
        Take(act::turnback, 0, FitV::bottom);
        OffsetSprite(H, int16_t(2 * H.facing), 0);
        Move(0, -8);
        AdjustSpriteToFloor(&H, 0, 0);
        H.animDir = -1;
        H.base.nextAction = act::stand;
        H.base.prevAction = act::climb;
        if (!IsLevel("Ante Room ll")) {
            TestPedestal(Cx(), kPedestalsUnder, 0);
            TestPedestal(int16_t(Cx() - 16), kPedestalsLeft, 16);
        }
        hero::DownLock(H) = 0;
    }
}

void StepOntoLadder() {
    if (hero::ActionMode(H) == kHatchMode) {
        // Only a secret passage locks his controls on the way down.
        if (inputsLOCK) {
            EndSecretPassage();
            return;
        }
        const SpriteClass* lift = H.lift;
        if (lift && lift->base.action == act::boat) {
            Take(act::duck, 0, FitV::bottom);
            Move(0, -4);
            H.animDir = 1;
            hero::ActionMode(H) = act::boat;
        } else {
            Take(act::reach, 1, FitV::top);
            Move(int16_t(-4 * H.facing), 8);
        }
    } else if (H.base.step != 0) {
        H.base.step--;
        Move(0, 8);
        SetHeight(H.base.step == 1 ? 40 : 48);
    } else {
        Take(act::climb, 0, FitV::centre);
        Move(0, 2);
        hero::InputV(H) = 0;
        H.dirV = 1;
        CheckExitUpDown();
    }
}

void StepEndClimb() {
    if (H.animDir == 1)
        StepOffLadder();
    else if (H.animDir == -1)
        StepOntoLadder();
}

void StepRopeTurn() {
    Take(act::ropeclimb, 0, FitV::centre);
    H.facing = int8_t(-H.facing);
    H.base.flipH = H.base.flipH ? 0 : 1;
    OffsetSprite(H, int16_t(-2 * H.facing), 0);
    hero::ActionTimer(H) = 1;
    if (hero::ActionMode(H) != 6) HeroAdjustRope();
}

void StepRopeGrab() {
    Take(act::ropeclimb, 0, FitV::centre);
    RecentreHero(H, int16_t(H.ropePos - 2 * H.facing), CentreV(H.base.rect), false);
    OffsetSprite(H, 0, -6);
    hero::ActionTimer(H) = 1;
    H.dirV = -1;
    if (hero::ActionMode(H) == 6 && H.lift) {
        const Rect& lift = H.lift->realRect;
        RecentreHero(H, int16_t(CentreH(lift) - 2 * H.facing), CentreV(lift), true);
    } else {
        HeroAdjustRope();
    }
}

}  // namespace

bool TakeExitUpDownAt(int32_t cell, bool up) {
    return PieceOrNone(kStampLayer, cell) == (up ? kExitUpStamp : kExitDownStamp) && TakeSideExit(up);
}

void CheckExitUpDown() {
    const Rect& r = H.base.rect;
    const int16_t cy = CentreV(r);
    for (int16_t i = -1; i <= 1; i++) {
        const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(Cx() + 32 * i), cy);
        if (H.dirV == -1 && r.top < 0 && TakeExitUpDownAt(cell, true)) return;
        if (H.dirV == 1 && r.bottom >= mainLEVEL.levelRect.bottom - 8 && TakeExitUpDownAt(cell, false)) return;
    }
}

void HeroSteps_Climb() {
    switch (H.base.action) {
        case act::downstair: StepDownStairs(); break;
        case act::upstair: StepUpStairs(); break;
        case act::climb: StepClimb(); break;
        case act::endclimb: StepEndClimb(); break;
        case act::ropeclimb: AnimateHero_RopeClimb(H); break;
        case act::ropeturn: StepRopeTurn(); break;
        case act::ropegrab: StepRopeGrab(); break;
        default: break;
    }
}
