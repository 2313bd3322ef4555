/*
 * Places a pest or crow at a point, on its first frame and marked alive. NewPest does the shared
 * work for the PEST pool, and the two functions that use it add only what differs, while NewCrow
 * works on the CROW pool with its own cursor. When the pool is full they fail before anything else
 * is changed.
 */
#include "game/enemies/pests/new_pests.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/objects/floor_fitting.h"

namespace {
// The pests' kinds (byteJ).
constexpr int8_t kMosquitoKind = 3, kBottleKind = 9;

SpriteVT* NewPest(int16_t action, int8_t kind, int16_t h, int16_t v, int8_t generator, uint8_t drop) {
    SpriteVT* pest = TakeEffectSlot(PEST, pestNum, action);
    if (!pest) return nullptr;
    CentreOnFrame(*pest, h, v);
    pest->byteJ = kind;  // kind
    pest->byteP = 1;     // alive
    pest->generator = -1;
    // The generator's live count rises only after a slot was found, so a failed attempt isn't
    // counted. A negative or too large index leaves the pest with generator -1.
    if (generator >= 0 && uint32_t(generator) < GENER.Size()) {
        pest->generator = generator;
        GENER[uint32_t(generator)].live++;
    }
    if (drop) AdjustSpriteToFloor(pest, 0, 0);
    pest->Activate();
    return pest;
}
}  // namespace

bool NewMosquitoBird(int8_t kind, int16_t h, int16_t v, Rect* out) {
    SpriteVT* pest = NewPest(kind == kMosquitoKind ? action::mosquito : action::whitebird, kind, h, v, -1, 0);
    if (!pest) return false;
    // A pest exactly level with the hero across faces right, because only a hero further left
    // gives -1.
    pest->facing = CentreH(HERO.base.rect) < h ? -1 : 1;
    pest->CalcFlipH();
    if (out) *out = pest->base.rect;
    return true;
}

bool NewCrow(int16_t h, int16_t v, int16_t actionNumber, uint8_t drop) {
    // The facing crow wins over drop. Other action numbers aren't used as such: drop alone picks
    // sitting or flying.
    const int16_t start = actionNumber == action::crowface ? action::crowface
                          : drop                           ? action::crowsit
                                                           : action::crowfly;
    SpriteVT* crow = TakeEffectSlot(CROW, crowNum, start);
    if (!crow) return false;
    CentreOnFrame(*crow, h, v);
    crow->byteP = 1;  // alive
    // The floor adjustment works on the rectangle that CentreOnFrame has just set, so it must
    // follow it.
    if (drop && start != action::crowface) AdjustSpriteToFloor(crow, 0, 0);
    crow->Activate();
    return true;
}

bool NewBottle(int16_t h, int16_t v, int8_t generator) {
    return NewPest(action::bottle, kBottleKind, h, v, generator, 0) != nullptr;
}
