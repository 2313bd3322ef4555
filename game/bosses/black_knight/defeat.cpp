#include "game/bosses/black_knight/defeat.h"

#include "engine/gl/gl_fader.h"
#include "engine/math/geometry.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sound/music.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/armour.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/bosses/boss_effects.h"
#include "game/bosses/gargoyle.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/ending_lines.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/drawing.h"

namespace {
constexpr int8_t kAdvanced = 3;
constexpr int8_t kFullFlash = 32;
constexpr int32_t kFullSize = 0x10000;
constexpr int8_t kFullHealth = 100;

SpriteVT& K() { return BKNIGHT; }

// A replay fast-forwarding into the defeat plays the ending at normal speed
// and brightness, and cannot be fast-forwarded again.
void EndReplayFastForward() {
    if (replaySKIP.skipping) NormBright_GL();
    replayFF = 0;
    replaySKIP.Reset();
    replaySKIP.allowFastForward = 0;
}

// The victory is written to the hero's file at once: whatever follows (the
// ending, a quit), the knight stays beaten.
void RecordVictory() {
    heroFILE.bkDefeated = 1;
    heroFILE.gotSword = 1;
    CheckScore(0);
    heroFILE.Save(0);
}

// Below Advanced a glow at his hand; at Advanced the armour's burst over
// Halvek, with its sound, and the tune fading. None with the pool full.
void StartBurstOrGlow() {
    const bool freed = HALVEK.base.on;
    SpriteVT* light = TakeEffectSlot(BOSSPOW, bossPowNum, freed ? action::bkexplode : action::bkglow);
    if (!light) return;
    if (freed) {
        const Point centre = CentreOf(HALVEK.base.rect);
        AlignSpriteToCoord(&light->base, 0, centre.h, centre.v);
        PlayLevelSound_RU3(&bkarmorSND, loopCHAN[1], &K().base.rect, 255, 60);
        mainMUSIC.FadeOut(0.5f);
    } else {
        AlignSprite(&light->base, 0, &K().base, 3);
    }
    light->Activate();
    light->base.sheet = halvekPMAP;
    light->base.mask = halvekPMAP ? GetPixMapAlpha(halvekPMAP) : nullptr;
    light->scale = kFullSize;
}
}  // namespace

void BK_Defeat() {
    EndReplayFastForward();
    RecordVictory();
    if (heroFILE.SkillLevel() == kAdvanced)
        ActivateHalvek();
    else
        BK_Laugh();
    StartBurstOrGlow();
    DisableGargoyle();
    whiteFade = kFullFlash;
    CopyBits(buildPMAP, savePMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
    inputsLOCK = 1;
    HERO.pushH = 1;  // slideDir
    PlayLevelSound_RU3(&bkexplodeSND, NextChanRU3(), &K().base.rect, 255, 60);
}

void ActivateHalvek() {
    mainMUSIC.FadeOut(0.25f);
    Hero& h = HALVEK;
    h.Reset();
    halvekINPUT.Clear(0);
    h.base.rect = K().base.rect;
    EnterAction(h, act::stand, 0, 0, FitV::bottom);
    h.Activate();
    hero::Visible(h) = 1;
    h.health = kFullHealth;
    HeroDizzy(h);
    OffsetSprite(HERO, 0, int16_t(h.base.rect.bottom - HERO.base.rect.bottom));
    BurstBlackKnightArmor(K().realRect);
    K().base.on = 0;
    bknightDEFEAT = 1;
    armorChase = 0;
    ClearStoryText();
}
