// The witch at her cauldron: she stirs and pauses, and cries out when the
// hero comes into her zone. With the room's orb still in place she laughs
// and casts at once, turning the held hero to stone; otherwise she conjures
// a spell out of the cauldron, throws it to him from her spoon as the
// stoneball, and with a last cast fades him out and sends him back to the
// ante room. While she holds a cast with no spell of her own, the boss
// driver works that cast on the hero.
//
// Her fields by role: stateT (the orb rule);  nextAction (a cast or the spoon
// pending) -> base.nextAction;  timerG (stirring passes before it);  timerA
// (the stoneball thrown);  master (her spell) -> attached;  stepTime ->
// base.actionCount.  The spell's glow -> color16.
#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_pixmap.h"
#include "game/bosses/boss_placement.h"
#include "game/bosses/boss_roles.h"
#include "game/bosses/chant.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/objects/effect_roles.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/splash.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFloor = 140;
constexpr uint8_t kWitchKind = 13;
}  // namespace

void PlaceWitch(const Rect& cell, int32_t) {
    Boss* witch = TakeBossSlot();
    if (!witch) return;
    Rect r = cell;
    AdjustRectToFloor(&r, 0, kFloor);
    Rect sheetArea{0, 0, 480, 640};
    witch->base.sheet = BossPixmap("Enemies/Witch", &sheetArea);
    if (!witch->base.sheet) return;
    StartAction(*witch, action::witchstir);
    StandOnFrame(*witch, CentreH(r), r.bottom);
    witch->Activate();
    boss::Kind(*witch) = kWitchKind;
    witch->zone = r;
    witch->zone.top = int16_t(witch->zone.top - 32);
    OffsetRect(&witch->zone, 96, 0);
}

namespace {
constexpr int8_t kCastFrame = 3;
constexpr int16_t kStoneHold = 10;  // the stone spell strikes on this step of the frame hold
constexpr int8_t kSparkleAlpha = 7;
constexpr int16_t kZapped = 358;    // the death the hero is shown: zapped

// A sparkle over the fading hero, green for the stone spell.
void Sparkle(bool stone) {
    SpriteVT* s = TakeEffectSlot(SPEC, specNum, action::orbshine);
    if (!s) return;
    const Rect& hero = HERO.base.rect;
    const int32_t height = hero.bottom - hero.top, width = hero.right - hero.left;
    const int16_t ry = height != 0 ? int16_t(RandomOf(height)) : 0;
    const int16_t rx = width != 0 ? int16_t(RandomOf(width)) : 0;
    CentreOnFrame(*s, int16_t(hero.left + rx), int16_t(hero.top + ry));
    s->SpriteBaseVT::Activate();
    s->scale = 0x8000;
    s->speedH = s->speedV = 0;
    s->level = 0;  // shade
    s->animDir = 1;
    effect::Kind(*s) = 3;  // one twinkle, drawn in front of the hero
    s->color.red = stone ? 28 : 24;
    s->color.green = stone ? 52 : 12;
    s->color.blue = stone ? 12 : 32;
}
}  // namespace

void WitchSpell() {
    Boss& witch = BOSS[uint32_t(bossNum)];
    if (witch.base.step != kCastFrame || witch.attached) return;  // master
    const bool stone = boss::StateT(witch);                       // the stone spell
    if (stone && witch.base.actionCount == kStoneHold) HeroStone();
    if (HERO.color.alpha > 0) {
        if (hero::ActionTimer2(HERO) > 0)  // the delay before the fade
            hero::ActionTimer2(HERO)--;
        else
            HERO.color.alpha--;
        if (HERO.color.alpha > kSparkleAlpha) Sparkle(stone);
        return;
    }
    hero::ActionMode(HERO) = kZapped;
    HERO.deathDelay = 30;
    HERO.base.on = 0;
}

namespace {
constexpr int16_t kSamePoint = -1;
constexpr int16_t kSpellPoint = 4, kSpoonPoint = 1;
constexpr int8_t kLastStir = 4, kLastSpoon = 4;

Boss& Witch() { return BOSS[uint32_t(bossNum)]; }
int8_t& OrbRule(Boss& w) { return boss::StateT(w); }
int16_t& Passes(Boss& w) { return boss::TimerG(w); }
int16_t& Thrown(Boss& w) { return boss::TimerA(w); }
int16_t& Pending(Boss& w) { return w.base.nextAction; }
SpriteVT* Spell(const Boss& w) { return w.attached; }  // master

void Sound(Boss& w, ALSound* sound, int16_t volume) {
    PlayLevelSound_RU3(sound, NextChanRU3(), &w.base.rect, volume, 60);
}
void Start(Boss& w, int16_t action, int8_t step) { AlignNextAction(&w, action, step, 0, kSamePoint); }
void Next(Boss& w) { AlignNextStep(&w, 0, int16_t(w.base.step + w.animDir)); }

// A half-size splash from the cauldron, tinted as the shield.
void CauldronSplash(int16_t h, int16_t v, int8_t firstStep) {
    if (DoSplash(action::splash, h, v, 0, firstStep, 1, 32768, 0)) EXTRA[uint32_t(extraNum)].lookup = shieldTABLE;
}

// The spell rises out of the cauldron at her align point 4, its lowest
// pixels clipped away where it comes out.
void Conjure(Boss& w) {
    SpriteVT& spell = TakeSpell();
    StartAction(spell, action::snakefall);
    spell.Activate();
    spell.color16 = 0x3205;  // glow
    spell.lookup = shieldTABLE;
    spell.base.flipV = 1;
    w.attached = &spell;  // master
    AlignSprite(&spell.base, 0, &w.base, kSpellPoint);
    Rect clip = spell.base.rect;
    clip.left = int16_t(clip.left - 8);
    clip.right = int16_t(clip.right + 8);
    clip.top = int16_t(clip.top - 32);
    clip.bottom = int16_t(clip.bottom - 18);
    spell.SetClip(&clip);
    CauldronSplash(CentreH(clip), clip.bottom, 5);
}

void Stir(Boss& w) {
    Next(w);
    const int8_t step = w.base.step;
    if (step == 1 && w.animDir == 1) Sound(w, &stirSND, 64);
    if (step == kLastStir && w.animDir == 1)
        w.animDir = -1;
    else if (step == 0 && w.animDir == -1)
        w.animDir = 1;
    w.base.actionCount = 1;
    if (step == 0) {
        if (Passes(w) != 0) Passes(w)--;
        if (RandomOfIn("AnimateWitch", 2) == 0 && Passes(w) == 0 && Pending(w) == 0) {
            w.base.actionCount = GameSecs(float(RandomOfIn("AnimateWitch", 2) + 1));  // a pause
            Passes(w) = 2;
        }
    }
    if (!OrbRule(w) && step == 0 && Passes(w) == 0 && Pending(w) == action::witchspoon) {
        Sound(w, &witchSND[0], 255);
        Start(w, action::witchspoon, 0);
        w.animDir = 1;
        Pending(w) = action::witchspoon;
    }
    if (w.base.action == action::witchstir && w.base.step == 2 && Pending(w) == action::witchcast && w.animDir == 1) {
        if (Passes(w) != 0) {
            Passes(w)--;
            return;
        }
        Start(w, action::witchcast, 0);
        w.animDir = 1;
        w.base.actionCount = 1;
        if (Thrown(w) != 1) Conjure(w);
    }
}

void Cast(Boss& w) {
    SpriteVT* spell = Spell(w);
    if (w.base.step == 0 && w.animDir == -1) {
        Start(w, action::witchstir, 3);
        w.base.actionCount = 1;
        w.animDir = 1;
        Passes(w) = 1;
        Pending(w) = Thrown(w) == 1 ? 0 : action::witchspoon;
        if (spell) spell->base.on = 0;
        return;
    }
    Next(w);
    w.base.actionCount = 1;
    if (spell && w.base.step == 2 && w.animDir == -1)
        CauldronSplash(CentreH(spell->base.rect), int16_t(spell->base.rect.bottom - 4), 0);
    if (spell) AlignSprite(&spell->base, 0, &w.base, kSpellPoint);
    if (w.base.step == 3 && w.animDir == 1) {
        w.animDir = -1;
        if (Thrown(w) == 1) {
            Sound(w, &witchTeleSND, 255);
            w.base.actionCount = GameSecs(4);  // the sending-away cast
        } else {
            w.base.actionCount = GameSecs(1);
        }
    }
}

void Spoon(Boss& w) {
    SpriteVT* spell = Spell(w);
    if (w.base.step == 0 && w.animDir == -1) {
        Start(w, action::witchstir, 0);
        Thrown(w) = 1;
        w.animDir = 1;
        Pending(w) = action::witchcast;
        return;
    }
    Next(w);
    if (w.base.step == 2 && spell) {
        StartAction(*spell, action::stoneball);
        spell->base.on = 1;
        spell->ResetClip();
        AlignSprite(&spell->base, 0, &w.base, kSpoonPoint);
        CauldronSplash(CentreH(spell->base.rect), spell->base.rect.bottom, 0);
    }
    if (spell && spell->base.on) AlignSprite(&spell->base, 0, &w.base, kSpoonPoint);
    if (w.base.step == kLastSpoon && w.animDir == 1) {
        w.animDir = -1;
        w.base.actionCount = GameSecs(2);
        if (spell) {
            spell->speedH = 4;
            spell->speedV = -4;  // thrown up and to the right
        }
        w.attached = nullptr;
    }
}
}  // namespace

void WitchChant() {
    TraceCall("WitchChant");
    Boss& w = Witch();
    ApplyOrbRule(w);
    if (OrbRule(w)) {
        Sound(w, &witchSND[0], 255);
        Start(w, action::witchcast, 0);
        w.animDir = 1;
        w.base.actionCount = 1;
    } else {
        Sound(w, &witchSND[1], 255);
        Pending(w) = action::witchcast;
        w.base.actionCount = 0;
        Passes(w) = 2;
    }
    HoldHeroForChant(w, ChantHold{-1, false});
}

void AnimateWitch() {
    TraceCall("AnimateWitch");
    Boss& w = Witch();
    switch (w.base.action) {
        case action::witchstir: Stir(w); break;
        case action::witchcast: Cast(w); break;
        case action::witchspoon: Spoon(w); break;
        default: break;
    }
}
