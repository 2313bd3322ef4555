#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/mutants.h"
#include "game/enemies/stoning.h"
#include "game/hero/projectiles.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/shatter.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint8_t kFirmGround = 139;  // the highest wall value 16 pixels down that lets him die standing
constexpr uint8_t kLedgeEdge = 142, kOpenEdge = 254;

bool IsBombCarrier(const SpriteVT& mutant) { return mutant.lookup != nullptr && mutant.lookup == bombMutantTABLE; }

// Only a rock, fireball, stoneball or bolt is the ROCK member under rockNum;
// for the hero's weapons and thrown weapons that cursor names whichever
// projectile was tested last, so they get no glancing test.
bool HitterIsRock(int8_t kind) {
    return kind == kRockHit || kind == kFireballHit || kind == kStoneballHit || kind == kBoltHit;
}

// A rock whose top lies below the bomb carrier's hot rectangle 1 glances
// off his body and taunts the hero; true when it did.
bool GlancesOff(SpriteVT& mutant, int8_t kind) {
    if (!HitterIsRock(kind) || rockNum < 0 || uint32_t(rockNum) >= ROCK.Size()) return false;
    const Rect bomb = GetHotRect(&mutant.base, 1);
    SetSpriteReal(&mutant, 0);
    InsetRect(&mutant.realRect, 4, 0);
    if (ROCK[uint32_t(rockNum)].realRect.top <= bomb.bottom) return false;
    BounceRock(&mutant.realRect);
    PlaySound_RU3(&mutantSND[0], FreeChanRU3(), &mutant.base.drawRect, 255, 60, 0);
    return true;
}

// Dies where he stands on firm ground; off a ledge, sliding or climbing he
// falls.
bool DiesStanding(const SpriteVT& mutant) {
    const int16_t a = mutant.base.action;
    if (a == action::mutclimb || a == action::mutslide || a == action::mutfall) return false;
    const Rect& r = mutant.base.rect;
    const int16_t h = CentreH(r);
    if (WallPixel(&mainLEVEL, h, int16_t(r.bottom + 16)) > kFirmGround) return false;
    const uint8_t near = WallPixel(&mainLEVEL, h, int16_t(r.bottom + 4));
    return near != kLedgeEdge && near != kOpenEdge;
}
}  // namespace

uint8_t HitMutant(int8_t kind) {
    SpriteVT& mutant = MUTANT[uint32_t(mutantNum)];
    if (IsStoned(mutant)) {
        if (!Shatters(kind)) return 0;
        MutantShatter(&mutant);
        return 1;
    }
    const bool bomb = IsBombCarrier(mutant);
    if (bomb && kind == kBlastHit) {
        mutant.count0 = int32_t(NextChanRU3());  // soundChannel
        ExplodeBomb(&mutant, 1, purpleTABLE);
        UpdateGenerator_MutantParachute();
        return 1;
    }
    if (bomb && GlancesOff(mutant, kind)) return 0;
    const int16_t a = mutant.base.action;
    if (a == action::mutchuterip) return 0;
    if (a == action::mutchute || a == action::mutchutefloat) {
        SoundAtScreen(&ripSND, mutant);
        ChangeActionStanding(mutant, action::mutchuterip);
        enemy::Alive(mutant) = 0;
        return 0;
    }
    if (kind == kStoneballHit && !bomb) return HitEnemy_Stone(mutant, nullptr);
    if (a == action::mutjump) AdjustSpriteToFloor(&mutant, 0, 0);
    if (DiesStanding(mutant)) {
        ChangeActionStanding(mutant, action::mutdie);
    } else {
        if (mutant.base.action != action::mutclimb)
            OffsetRect(&mutant.base.rect, int16_t(4 * mutant.facing), 8);
        ChangeActionStanding(mutant, action::mutfall, 2);
    }
    SoundAtScreen(&mutantSND[1], mutant);
    enemy::Alive(mutant) = 0;
    if (BurnsKind(kind)) FireFinish(mutant);
    else
        enemy::Burnt(mutant) = 0;
    return 1;
}

void MutantShatter(SpriteVT* mutant) {
    SoundAtMain(&crumbleSND, *mutant, 256, 72);
    DoShatter(&mutant->base.rect, action::stone, 8, 0, 0, 1);
    EnemyKill(mutant);
}
