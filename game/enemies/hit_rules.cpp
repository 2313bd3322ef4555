/*
 * Small helpers shared by the hit tests and reactions: they classify a hit, answer questions about
 * stoning and armour, and change a creature's rectangles, action or burning state. They keep no
 * state of their own.
 */
#include "game/enemies/hit_rules.h"

#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/small_fire_blast.h"
#include "game/herofile/hero_file.h"
#include "platform/toolkit/rects.h"

bool Shatters(int8_t kind) {
    return kind == kBlastHit || kind == kThrownWeaponHit || kind == kWeaponHit || kind == kSwordHit;
}

// A hazard centred at 120 against a hero at 100 gives -1; equal centres give 1.
int8_t AwayDirection(const Rect& hazard) { return CentreH(hazard) > CentreH(HERO.realRect) ? -1 : 1; }

const Rect& InsetReal(SpriteClass& s, int16_t dh, int16_t dv) {
    // Starting again from main keeps repeated calls from shrinking real further each time.
    s.realRect = s.base.rect;
    InsetRect(&s.realRect, dh, dv);
    return s.realRect;
}

bool IsStoned(const SpriteData& s) { return s.lookup != nullptr && s.lookup == stoneTABLE; }

bool OwnsArmour(int8_t piece) { return heroFILE.armor[piece] != 0; }
bool ArmourShowing(int8_t piece) { return statARMOR[piece].base.on != 0; }

void ChangeActionCentred(SpriteClass& s, int16_t action, int8_t step) {
    StartAction(s, action, step);
    RefitCentred(s);
}

void ChangeActionStanding(SpriteClass& s, int16_t action, int8_t step) {
    StartAction(s, action, step);
    RefitStanding(s);
}

// For a mutant, burnt with the counter at 0 is what lets Burning in its animation step keep
// renewing the fire table.
void FireFinish(SpriteVT& s) {
    DoSmallFireBlast(CentreH(s.base.rect), CentreV(s.base.rect), 0);
    s.lookup = fireTABLE;
    enemy::Counter(s) = 0;
    enemy::Burnt(s) = 1;
}

void SoundAtScreen(ALSound* sound, SpriteClass& s, int16_t volume, uint8_t note) {
    PlaySound_RU3(sound, NextChanRU3(), &s.base.drawRect, volume, note, 0);
}

void SoundAtMain(ALSound* sound, SpriteClass& s, int16_t volume, uint8_t note) {
    PlayLevelSound_RU3(sound, NextChanRU3(), &s.base.rect, volume, note);
}
