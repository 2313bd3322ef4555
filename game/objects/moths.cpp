/*
 * Makes a pair of moths for a marker and flies them about its light. ActivateMoths claims a
 * generator, stores the spawn point there and leaves its index in the global generNum, which
 * PlaceMoth copies into each moth. MoveMoth follows that index back to the spawn point on every
 * step, so the generator must keep its values while its moths live.
 */
#include "game/objects/moths.h"

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/piece_params.h"

namespace {

constexpr int8_t kMarkerLayer = 8;
constexpr int8_t kDim = 32, kBright = 48;
constexpr int32_t kSteer = 128, kTopSpeed = 1024;

int32_t ClampSpeed(int32_t v) { return v < -kTopSpeed ? -kTopSpeed : v > kTopSpeed ? kTopSpeed : v; }

// With no free slot the moth is left out, and the generator stays active. The vertical offset is
// drawn first; swapping the draws would change which axis gets which number.
void PlaceMoth(int8_t wing, int16_t h, int16_t v, uint8_t lit) {
    SpriteVT* moth = TakeEffectSlot(FLY, flyNum, action::moth, wing);
    if (!moth) return;
    RefitCentred(*moth);
    const auto dv = int16_t(RandomOf(16) - 7);
    const auto dh = int16_t(RandomOf(16) - 7);
    CentreWithParts(*moth, int16_t(h + dh), int16_t(v + dv));
    moth->Activate();
    const Point centre = RectCentre(moth->base.rect);
    moth->posH = centre.h * 256;
    moth->posV = centre.v * 256;
    // Both start upwards: from 40 one moth turns at 48 after 8 steps, from 32 the other after 16,
    // so they glow out of phase.
    moth->level = wing == 1 ? 40 : 32;  // bright
    moth->animDir = 1;
    moth->generator = generNum;
    effect::Option(*moth) = int8_t(lit);
}

}  // namespace

void ActivateMoths(int32_t cell, uint16_t piece, int16_t h, int16_t v) {
    // Takes the highest inactive generator; generNum ends at -1 when all are active, and the
    // marker then stays in the level.
    for (generNum = int8_t(GENER.Size() - 1); generNum >= 0 && GENER[uint32_t(generNum)].active; generNum--) {
    }
    if (generNum < 0) return;
    uint8_t lit = 0;
    if (!CheckBasicOptionTags(cell, "Flies", "Use Light", &lit)) lit = 0;
    Generator& g = GENER[uint32_t(generNum)];
    g.Reset();
    g.active = 1;
    g.spawnH = h;
    g.spawnV = v;
    g.kind = action::moth;
    PlaceMoth(1, h, v, lit);
    PlaceMoth(0, h, v, lit);
    g.genLong3 = cell;   // stamp cell
    g.genLong4 = piece;  // stamp piece
    if (cell >= 0 && cell < mainLEVEL.numCells) mainLEVEL.SetPiece(kMarkerLayer, cell, 0);
}

void MoveMoth(SpriteVT& moth) {
    moth.base.step = int8_t(moth.base.step ? 0 : 1);
    const Generator& g = GENER[uint32_t(moth.generator)];
    int16_t targetH = g.spawnH, targetV = g.spawnV;
    if (RandomOf(4) == 0) targetH = int16_t(targetH + RandomOf(8) - 3);
    if (RandomOf(4) == 0) targetV = int16_t(targetV + RandomOf(8) - 3);
    moth.level = int8_t(moth.level + moth.animDir);  // bright
    // The turn is an exact match, so the brightness must start within the range and change by one.
    if (moth.level == kDim || moth.level == kBright) moth.animDir = int8_t(-moth.animDir);
    if (effect::Option(moth) == 1) moth.color.SetBright(moth.level);
    // Speeds are in 1/256 pixel: 128 adds half a pixel per step. On the target pixel the speed is
    // kept, so the moth overshoots and comes back.
    const Point centre = RectCentre(moth.base.rect);
    if (centre.h > targetH) moth.speedH -= kSteer;
    if (centre.h < targetH) moth.speedH += kSteer;
    if (centre.v > targetV) moth.speedV -= kSteer;
    if (centre.v < targetV) moth.speedV += kSteer;
    moth.speedH = ClampSpeed(moth.speedH);
    moth.speedV = ClampSpeed(moth.speedV);
    const Rect& r = moth.base.rect;
    if (WallPixel(&mainLEVEL, CentreH(r), r.top) >= kFloorMask) {
        // The count bounds the push where the column is solid all the way down.
        for (int16_t n = mainLEVEL.levelRect.bottom; n > 0 && WallPixel(&mainLEVEL, CentreH(r), r.top) >= kFloorMask; n--)
            OffsetSprite(moth, 0, 1);
        // The fixed-point position must take over the push, or the move below would put the moth
        // back in the ceiling.
        const Point pushed = RectCentre(moth.base.rect);
        moth.posH = pushed.h * 256;
        moth.posV = pushed.v * 256;
        // Bounces with about two thirds of the speed: -1024 becomes 341 * 2 = 682.
        moth.speedV = -moth.speedV / 3 * 2;
    }
    moth.posH += moth.speedH;
    moth.posV += moth.speedV;
    CentreWithParts(moth, int16_t(moth.posH >> 8), int16_t(moth.posV >> 8));
    CalculateMoveDelta(moth);
}
