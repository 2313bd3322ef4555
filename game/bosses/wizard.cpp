// The wizard at his table: he reads, turns a page now and then, and chants
// when the hero comes into his zone. With the room's orb still in place he
// strikes the held hero with lightning at the end of every cast; otherwise
// he conjures the fireball that grants its power, and his lightning then
// sends the hero back to the ante room.
//
// His fields by role: stateT (the orb rule);  master (his spell) -> attached;
// other (the second trigger rectangle);  setH, stateF, timerD (the chant
// effects' drawing counters);  stepTime -> base.actionCount.  The spell's:
// setH; stateK;  stateT;  timerB, timerD; kind;  glow -> color16.  The
// hero's: timerA.
#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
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
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/levels/level_extra_utilities.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/spark.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kFloor = 140;
constexpr uint8_t kWizardKind = 12;
constexpr uint16_t kDeskLeft = 8615, kDeskMiddle = 8616, kDeskRight = 8617;
// The chant spot is set only for a wizard whose cell is at most this: the
// rooms he stands in hold him near their top left.
constexpr int32_t kChantCellLimit = 279 - 17;
}  // namespace

void PlaceWizard(const Rect& cell, int32_t) {
    Boss* wizard = TakeBossSlot();
    if (!wizard) return;
    Rect r = cell;
    AdjustRectToFloor(&r, 0, kFloor);
    const int32_t c = mainLEVEL.GetPieceNumber(CentreH(r), CentreV(r));
    SetPiece_Safe(4, c, -1, 0, kDeskLeft, 0);
    SetPiece_Safe(4, c, 0, 0, kDeskMiddle, 0);
    SetPiece_Safe(4, c, 1, 0, kDeskRight, 0);
    wizard->base.sheet = BossPixmap("Enemies/Wizard", nullptr);
    if (!wizard->base.sheet) return;
    OffsetRect(&r, 0, -33);
    StartAction(*wizard, action::wizread, 1);
    CentreOnFrame(*wizard, int16_t(CentreH(r) - 20), CentreV(r));
    wizard->Activate();
    boss::Kind(*wizard) = kWizardKind;
    wizard->animDir = 1;          // stepDir
    wizard->attached = nullptr;   // master
    boss::Cell(*wizard) = c;
    if (c < kChantCellLimit) {
        wizard->zone = r;
        OffsetRect(&wizard->zone, -110, 0);
        wizard->zone.bottom = int16_t(wizard->zone.bottom + 32);
        boss::Other(*wizard) = wizard->zone;
        OffsetRect(&boss::Other(*wizard), 32, 0);
        wizard->zone.bottom = int16_t(wizard->zone.bottom + 32);
    }
    NewFire(int16_t(CentreH(r) + 24), int16_t(CentreV(r) + 4));
}

namespace {
constexpr int16_t kSamePoint = -1;
constexpr int16_t kZapped = 358;  // the hero's timerA: sent back to the ante room
constexpr int16_t kCastHold = 20;
constexpr int8_t kChantLast = 8, kCastTop = 3;

Boss& Wizard() { return BOSS[uint32_t(bossNum)]; }
int8_t& OrbRule(Boss& w) { return boss::StateT(w); }
SpriteVT* Spell(const Boss& w) { return w.attached; }  // master

void Start(Boss& w, int16_t action, int8_t step) {
    AlignNextAction(&w, action, step, 0, kSamePoint);
}
void Next(Boss& w, int8_t step) { AlignNextStep(&w, 0, step); }

void Read(Boss& w) {
    if (w.base.step == 1 && RandomOfIn("AnimateWizard", 15) == 0) {
        StartAction(w, action::wizpage, 0);
        w.animDir = 1;
        return;
    }
    if (w.animDir == -1) {
        w.base.step = 0;
        w.animDir = 1;
    } else if (w.base.step <= 1) {
        w.base.step++;
    } else {
        w.base.step = 1;
        w.animDir = -1;
    }
    w.base.actionCount = 2;
}

void TurnPage(Boss& w) {
    if (w.animDir == -1) {
        StartAction(w, action::wizread, 1);
        w.animDir = 1;
        w.base.actionCount = 2;
        return;
    }
    if (w.base.step == 4) PlayLevelSound_RU3(&pageSND, NextChanRU3(), &w.base.rect, 64, 60);
    if (w.base.step <= 6) {
        w.base.step++;
    } else {
        w.base.step = 0;
        w.animDir = RandomOfIn("AnimateWizard", 4) == 0 ? 1 : -1;
    }
}

void CastFireball(Boss& w) {
    SpriteVT& spell = TakeSpell();
    StartAction(spell, action::fireball);
    CentreWithParts(spell, int16_t(CentreH(w.base.rect) + 32), int16_t(CentreV(w.base.rect) + 12));
    spell.Activate();
    boss::SetH(spell) = 0;
    spell.speedV = 0;
    spell.speedH = -4;
    spell.facing = 1;
    boss::StateK(spell) = 0;
    boss::StateT(spell) = 4;
    boss::TimerB(spell) = 1;
    boss::Kind(spell) = 1;
    spell.color.alpha = 0;
    spell.color16 = 0x76A1;  // glow
    w.attached = &spell;     // master
}

void Chant(Boss& w) {
    int8_t& step = w.base.step;
    if (w.animDir == 1 && step <= kChantLast - 1) {
        Next(w, int8_t(OrbRule(w) && step <= 6 ? 7 : step + w.animDir));
        if (step > 2 && !OrbRule(w)) w.base.actionCount = 3;
        if (step == 3) CastFireball(w);
        if (step == 4) PlayLevelSound_RU3(&wizspellSND, heroCHAN, &w.base.rect, 255, 60);
    } else if (w.animDir == 1) {
        Start(w, action::wizcast, 1);
        if (Spell(w)) w.base.actionCount = kCastHold;
        w.animDir = 1;
    } else if (w.animDir == -1) {
        if (step > 0)
            Next(w, int8_t(step == 6 ? 0 : step - 1));
        else
            Start(w, action::wizpage, 0);
    }
}

// The bolt strikes the hero: a shock, or, once his fireball has been given,
// a white flash that sends him back to the ante room.
void Lightning(Boss& w) {
    SpriteVT& bolt = SPELL;
    bolt.Reset();
    StartAction(bolt, action::wizzap);
    CentreWithParts(bolt, int16_t(CentreH(w.base.rect) - 32), int16_t(CentreV(w.base.rect) + 24));
    bolt.base.sheet = w.base.sheet;
    if (RectsOverlap(HERO.base.rect, w.zone)) OffsetSprite_VT(bolt, 8, 8);
    bolt.Activate();
    bolt.SetDrawRect();
    PlaySound_RU3(&lightningSND, NextChanRU3(), &bolt.base.drawRect, 255, 60, 0);
    boss::TimerD(bolt) = 1;
    OffsetSprite_VT(bolt, -12, 4);
    bolt.base.flipH = 0;
    if (Spell(w)) {
        hero::ActionMode(HERO) = kZapped;
        HERO.deathDelay = int8_t(GameSecs(3));
        HERO.color.red = HERO.color.green = HERO.color.blue = 63;
    } else {
        HeroShock(0);
    }
    const Rect& hero = HERO.base.rect;
    DoSparks(32, 15, 16, QuickRGBA16(24, 31, 31, 32), CentreH(hero), CentreV(hero), 1, -1, -1, 1);
}

bool HeroGone() {
    return hero::ActionMode(HERO) == kZapped || HERO.base.action == action::bones || !HERO.base.on;
}

void Cast(Boss& w) {
    int8_t& step = w.base.step;
    SpriteVT* spell = Spell(w);
    if (w.animDir == 1) {
        if (step == 1) {
            if (spell && HERO.base.on) {
                if (spell->base.on) {
                    spell->speedV = -4;  // it rises
                    hero::HeadPose(HERO) = 0;
                } else if (SPELL.base.on) {
                    return;  // the spell sprite is busy elsewhere
                }
            } else if (HeroGone()) {
                Start(w, action::wizchant, kChantLast);
                w.animDir = -1;
                return;
            }
        }
        if (step <= kCastTop) {
            Next(w, int8_t(step + w.animDir));
            if (!OrbRule(w)) w.base.actionCount = 3;
            if (step == 1 && spell && spell->base.action == action::fbring) w.base.actionCount = GameSecs(1);
        }
        if (step > kCastTop) {
            if (spell && spell->base.on) spell->speedV = 0;
            w.animDir = -1;
        }
        return;
    }
    if (w.animDir != -1) return;
    if (step == 4 && spell) spell->speedV = 10;  // it sinks
    if (step > 0) {
        Next(w, int8_t(step - 1));
        return;
    }
    if ((!spell || !spell->base.on) && HERO.base.on) Lightning(w);
    w.animDir = 1;
    w.base.actionCount = hero::ActionMode(HERO) == kZapped || HERO.base.action == action::shock ? 4 : 10;
}
}  // namespace

void WizardChant() {
    TraceCall("WizardChant");
    Boss& w = Wizard();
    ApplyOrbRule(w);
    Start(w, action::wizchant, 0);
    w.animDir = 1;
    boss::Chant(w) = 1;
    boss::SetH(w) = 0;
    boss::StateF(w) = 2;
    boss::TimerD(w) = 0;
    w.base.actionCount = 1;
    HoldHeroForChant(w, ChantHold{1, true});
}

void AdvanceWizardChants() {
    for (uint32_t i = BOSS.Size(); i-- > 0;) {
        Boss& w = BOSS[i];
        if (!w.base.on || (w.base.action != action::wizchant && w.base.action != action::wizcast)) continue;
        const bool chanting = w.base.action == action::wizchant && w.base.step > 0 && boss::Chant(w) == 1;
        if ((!chanting && w.base.action != action::wizcast) || HERO.base.action == action::teleport) continue;
        boss::TimerD(w) = int16_t(boss::TimerD(w) == 0 ? 1 : 0);
        for (int8_t* phase : {&boss::SetH(w), &boss::StateF(w)}) *phase = int8_t(*phase > 2 ? 0 : *phase + 1);
    }
}

void AnimateWizard() {
    TraceCall("AnimateWizard");
    Boss& w = Wizard();
    switch (w.base.action) {
        case action::wizread: Read(w); break;
        case action::wizpage: TurnPage(w); break;
        case action::wizchant: Chant(w); break;
        case action::wizcast: Cast(w); break;
        default: break;
    }
}
