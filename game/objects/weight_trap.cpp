/*
 * Drops a weight from above a level cell and lets it fall until it lands or leaves the level.
 * DropWeight takes a TRAP slot and hangs the weight where the cell's pieces say; MoveWeight then
 * advances the weight in slot trapNum, one game step per call. Each step is cut into short moves,
 * and after each one the hero, the guards, the henchmen and the floor are tested in that order.
 * trap::Toggle is 0 during the fall and 1 after landing.
 */
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/henchmen/rock_thrower.h"
#include "game/hero/hero_roles.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/thrown_blades.h"
#include "game/hero/hero_standing.h"
#include "game/hero/screen_shake.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kKeyholeLayer = 4;
// kFallStep is both the speed gained per step and the longest single move between two tests.
constexpr int32_t kFallStep = 8, kFastest = 32, kAfterHit = 16;
constexpr int16_t kHeroSquashed = 2;  // the hero's mode once squashed

// Where over the cell a weight hangs: left keyholes 12 pixels right of the
// cell's centre, right keyholes 12 left, a switched piece 32 to its side.
Point WeightCentre(int32_t cell, uint16_t piece) {
    const Rect r = mainLEVEL.GetPieceRect(cell);
    const int16_t ch = CentreH(r), cv = CentreV(r);
    // A cell off the grid reads as -1, which matches no keyhole, so the choice falls to `piece`.
    const int32_t keyhole = cell >= 0 && cell < mainLEVEL.NumPieces() ? mainLEVEL.GetPiece(kKeyholeLayer, cell) : -1;
    using namespace rule_piece;
    // A keyhole in the cell outranks `piece`. Point takes v first: for a cell centred at h 100, v
    // 200, a left keyhole gives h 112, v 148, and a piece over a left hook h 132, v 116.
    if (keyhole == kKeyHookLeft || keyhole == kKeyBunchLeft) return Point{int16_t(cv - 52), int16_t(ch + 12)};
    if (keyhole == kKeyHookRight || keyhole == kKeyBunchRight) return Point{int16_t(cv - 52), int16_t(ch - 12)};
    if (piece == kWeightOverLeftHook) return Point{int16_t(cv - 84), int16_t(ch + 32)};
    if (piece == kWeightOverRightHook) return Point{int16_t(cv - 84), int16_t(ch - 32)};
    return Point{int16_t(cv - 52), ch};
}

bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) >= kFloorMask; }

void StrikeGuards(SpriteVT& weight) {
    for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
        SpriteVT& guard = GUARD[uint32_t(guardNum)];
        if (!guard.base.on || guard.base.action == action::dead) continue;
        // The overlap test and the strike both use a rectangle 8 pixels narrower on the right; the
        // width must be given back before the next guard.
        weight.base.rect.right = int16_t(weight.base.rect.right - 8);
        if (RectsOverlap(weight.base.rect, guard.realRect)) HitGuard(&weight, 5, &weight.base.rect);
        weight.base.rect.right = int16_t(weight.base.rect.right + 8);
    }
}

// A henchman under the weight drops what he carries and falls.
bool SquashHenchmen(SpriteVT& weight, int16_t h, int16_t v) {
    bool squashed = false;
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        Henchman& hench = HENCH[uint32_t(henchNum)];
        if (!hench.base.on || !henchman::Alive(hench) || hench.base.action == action::henchfall) continue;
        if (!RectHolds(hench.realRect, h, v)) continue;
        PlayLevelSound_RU3(&hkillSND, NextChanRU3(), &hench.base.rect, 255, 60);
        HenchDropBoulder(&hench);
        // The action has to be read before StartAction puts henchfall in its place.
        if (hench.base.action == action::b_henchthrow && hench.weapon) DropKnife(hench.weapon);
        StartAction(hench, action::henchfall);
        henchman::TimerB(hench) = 0;
        // No longer alive, he is passed over by the test above when the next move of the same fall
        // comes.
        henchman::Alive(hench) = 0;
        RefitStanding(hench);
        CentreWithParts(hench, CentreH(henchman::Other(hench)), CentreV(hench.base.rect));
        squashed = true;
    }
    // Only the next step is slowed to 16; the rest of the current step's distance is still
    // covered.
    if (squashed) weight.speedV = kAfterHit;
    return squashed;
}

// Lands the weight on the floor under its bottom centre, if there is one.
bool Land(SpriteVT& weight) {
    const int16_t h = CentreH(weight.base.rect);
    // The last move may have carried the weight several pixels into the floor, so it is lifted a
    // pixel at a time until its bottom centre is clear.
    if (!Solid(h, weight.base.rect.bottom)) return false;
    while (Solid(h, weight.base.rect.bottom)) OffsetSprite_VT(weight, 0, -1);
    PlayLevelSound_RU3(&weightSND, NextChanRU3(), &weight.base.rect, 255, 60);
    // With no speed and the toggle set, later MoveWeight calls gain no speed and skip their loop,
    // so the weight lies still.
    weight.speedV = 0;
    trap::Toggle(weight) = 1;  // landed
    if (hero::ActionMode(HERO) == kHeroSquashed) PlaySound_RU3(&tripSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
    ShakeScreen(0, 1, 0, 1, 7);
    return true;
}
}  // namespace

void DropWeight(int32_t cell, uint16_t piece) {
    SpriteVT* weight = TakeEffectSlot(TRAP, trapNum, action::weight);
    if (!weight) return;
    const Point centre = WeightCentre(cell, piece);
    CentreOnFrame(*weight, centre.h, centre.v);
    weight->Activate();
    trap::Kind(*weight) = 1;
    weight->speedH = 0;
    // The steps of an undisturbed fall are 16, 24, 32 and then 32 each.
    weight->speedV = kAfterHit;
    trap::Toggle(*weight) = 0;
}

void MoveWeight() {
    SpriteVT& weight = TRAP[uint32_t(trapNum)];
    // This step uses the speed as it stood; the gain below counts from the next step.
    auto distance = int16_t(weight.speedV);
    if (!trap::Toggle(weight)) weight.speedV = weight.speedV + kFallStep > kFastest ? kFastest : weight.speedV + kFallStep;
    while (distance != 0) {
        // A step of 24 becomes three moves of 8, so the weight cannot jump past a body or a thin
        // floor untested.
        const int16_t move = distance > kFallStep ? int16_t(kFallStep) : distance < -kFallStep ? int16_t(-kFallStep) : distance;
        distance = int16_t(distance - move);
        OffsetSprite_VT(weight, 0, move);
        const int16_t h = CentreH(weight.base.rect), v = int16_t(weight.base.rect.bottom - 9);
        if (hero::Alive(HERO) && RectHolds(HERO.realRect, h, v)) {
            HeroSquash();
            weight.speedV = kAfterHit;
            // Hitting the hero ends this step's movement, but guards, henchmen and floor are still
            // tested at this spot.
            distance = 0;
        }
        StrikeGuards(weight);
        SquashHenchmen(weight, h, v);
        // The floor comes last, so whoever stands there is struck by the move that lands.
        if (Land(weight)) return;
        // A weight with no floor under it would fall on for ever.
        if (weight.base.rect.top >= mainLEVEL.levelRect.bottom) {
            weight.base.on = 0;
            return;
        }
    }
}
