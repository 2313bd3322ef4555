#include "game/enemies/guards.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/objects/piece_params.h"

namespace {
constexpr uint8_t kNoGenerator = 255;

void RecordOrigin(int32_t& cellOut, int32_t& pieceOut, int32_t index, uint16_t piece) {
    cellOut = index;
    pieceOut = piece;
    if (index >= 0 && index < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, index, 0);
}
}  // namespace

uint8_t NewGuard(int16_t h, int16_t v, uint8_t generator, uint8_t blackKnightGuard) {
    SpriteVT* guard = TakeEffectSlot(GUARD, guardNum, action::guardwalk);
    if (!guard) return 0;
    CentreOnFrame(*guard, h, v);
    guard->facing = h < CentreH(mainLEVEL.viewRect) ? 1 : -1;
    guard->CalcFlipH();
    guard->byteP = 1;  // alive
    if (blackKnightGuard) guard->lookup = guard->lookup2 = bkguardTABLE;
    guard->generator = int8_t(generator);
    if (generator != kNoGenerator && generator < GENER.Size()) GENER[generator].live++;
    guard->short11 = h;  // spawnH
    guard->short12 = v;  // spawnV
    guard->Activate();
    return 1;
}

void ActivateGuard(const Rect& cell, int32_t index, uint16_t piece, uint8_t blackKnightGuard) {
    int8_t count = 0;
    const bool perSkill = CheckGeneratorTags(index, &count, nullptr);
    if (perSkill && count == 0) return;
    const Point centre = CentreOf(cell);
    const Rect& bounds = mainLEVEL.levelRect;
    if (cell.left == bounds.left || cell.right == bounds.right || perSkill) {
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
        for (guardNum = int8_t(GUARD.Size() - 1); guardNum >= 0; guardNum--) {
            SpriteVT& guard = GUARD[uint32_t(guardNum)];
            if (!guard.base.on || guard.short11 != centre.h || guard.short12 != centre.v) continue;
            guard.generator = generNum;
            generator->live++;
        }
        RecordOrigin(generator->genLong3, generator->genLong4, index, piece);
        return;
    }
    if (!NewGuard(centre.h, centre.v, kNoGenerator, blackKnightGuard)) return;
    SpriteVT& guard = GUARD[uint32_t(guardNum)];
    RecordOrigin(guard.long2, guard.long3, index, piece);
}
