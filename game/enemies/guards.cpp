/*
 * Puts guards into a room and keeps body, arm and facing in step. ActivateGuard turns a marker
 * into a generator, which counts live guards, or into one guard from NewGuard; the marker is
 * cleared only once one of them exists. The cursor guardNum is shared state: NewGuard leaves it on
 * the new guard, and SetGuardArmPosition reads it instead of taking a guard, so it must be right
 * before a turn or an arm move.
 */
#include "game/enemies/guards.h"

#include <cstdlib>

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/piece_params.h"

namespace {
constexpr uint8_t kFloorTop = 139;  // wall values up to this are air

// The origin is stored even for an index outside the level, but only a valid index is passed to
// SetPiece.
void RecordOrigin(int32_t& cellOut, int32_t& pieceOut, int32_t index, uint16_t piece) {
    cellOut = index;
    pieceOut = piece;
    if (index >= 0 && index < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, index, 0);
}

// Right of the level's centre he faces left; within 63 pixels of the hero's
// height he faces away from the hero instead.
int8_t StartingFacing(const SpriteVT& guard) {
    const int16_t cx = CentreH(guard.base.rect);
    int8_t facing = cx > CentreH(mainLEVEL.levelRect) ? -1 : 1;
    // A guard at 300 with the hero at 200 and 40 pixels lower gets 1, so he looks right; equal
    // columns give -1.
    if (std::abs(CentreV(guard.base.rect) - CentreV(HERO.base.rect)) <= 63)
        facing = CentreH(HERO.base.rect) < cx ? 1 : -1;
    return facing;
}
}  // namespace

void SettleOnFloor(SpriteVT& sprite) {
    while (sprite.base.rect.bottom < mainLEVEL.levelRect.bottom &&
           WallPixel(&mainLEVEL, CentreH(sprite.base.rect), sprite.base.rect.bottom) <= kFloorTop)
        OffsetSprite(sprite, 0, 1);
}

uint8_t NewGuard(int16_t h, int16_t v, uint8_t generator, uint8_t blackKnightGuard) {
    SpriteVT* guard = TakeEffectSlot(GUARD, guardNum, action::guardwalk);
    if (!guard) return 0;
    StandOnFrame(*guard, h, v);
    // Chosen before he settles, so the 63 pixels are measured from the spawn height.
    guard->facing = StartingFacing(*guard);
    SettleOnFloor(*guard);
    guard->Activate();
    guard->CalcFlipH();
    henchman::StateT(*guard) = 0;
    henchman::StateD(*guard) = 1;
    henchman::Alive(*guard) = 1;
    if (blackKnightGuard) guard->lookup = guard->lookup2 = bkguardTABLE;
    SetGuardArmPosition();
    SetSpriteReal(guard, 0);
    // The cast turns 255 into -1; the test below keeps it out of the live count.
    guard->generator = int8_t(generator);
    if (generator != kNoGuardGenerator && generator < GENER.Size()) GENER[generator].live++;
    return 1;
}

void SetGuardArmPosition() {
    SpriteVT& guard = GUARD[uint32_t(guardNum)];
    SpritePart& arm = guard.parts[0];
    // Facing right at centre (100, 50) in step 1, the arm is centred at (112, 53) and spans 96 to
    // 128 across and 37 to 69 down.
    auto h = int16_t(CentreH(guard.base.rect) + 10 * guard.facing);
    const auto v = int16_t(CentreV(guard.base.rect) + 3);
    const int8_t step = guard.base.step;
    if (step == 1 || step == 5) h = int16_t(h + 2 * guard.facing);  // the arm sways with the walk
    if (step == 3 || step == 7) h = int16_t(h - 2 * guard.facing);
    arm.rect = Rect{int16_t(v - 16), int16_t(h - 16), int16_t(v + 16), int16_t(h + 16)};
    arm.SetOn(1);
}

void TurnGuard(SpriteVT& guard) {
    guard.facing = int8_t(-guard.facing);
    guard.CalcFlipH();
    SetGuardArmPosition();
}

void ActivateGuard(const Rect& cell, int32_t index, uint16_t piece, uint8_t blackKnightGuard) {
    int8_t count = 0;
    const bool perSkill = CheckGeneratorTags(index, &count, nullptr);
    if (perSkill && count == 0) return;
    const Point centre = CentreOf(cell);
    const Rect& bounds = mainLEVEL.levelRect;
    if (cell.left == bounds.left || cell.right == bounds.right || perSkill) {
        // An edge cell without a count gets a generator with a maximum of one.
        if (count == 0) count = 1;
        Generator* generator = TakeGenerator();
        if (!generator) return;
        generator->active = 1;
        generator->spawnH = centre.h;
        generator->spawnV = centre.v;
        generator->kind = action::guardwalk;
        generator->maximum = count;
        generator->data = blackKnightGuard ? bkguardTABLE : nullptr;
        generator->timer = int16_t(RandomRange(GameSecs(1), GameSecs(3)));
        // Guards whose stored counters match this spawn point are adopted, so that live includes
        // them. The loop leaves guardNum at -1, on no guard.
        for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
            SpriteVT& guard = GUARD[uint32_t(guardNum)];
            if (!guard.base.on || henchman::CountK(guard) != centre.h || henchman::CountL(guard) != centre.v)
                continue;
            guard.generator = generNum;
            generator->live++;
        }
        RecordOrigin(generator->genLong3, generator->genLong4, index, piece);
        return;
    }
    if (!NewGuard(centre.h, centre.v, kNoGuardGenerator, blackKnightGuard)) return;
    SpriteVT& guard = GUARD[uint32_t(guardNum)];
    RecordOrigin(henchman::OriginCell(guard), henchman::OriginPiece(guard), index, piece);
}
