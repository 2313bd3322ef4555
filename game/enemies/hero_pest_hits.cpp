/*
 * Tests the hero's real against the living pests and carries out what a touch does, from a lost
 * elixir to death. HeroTouchPests moves pestNum through the pool and TouchPest picks the reaction
 * by kind; CheckPestStomp finds its pest through that same cursor. For rats, bats, snakes and
 * grubs the stomp is tried first, and only a failed stomp lets them hurt him. HERO.timer is
 * shared: it holds off further bites, while poison uses it only to space out the cry.
 */
#include "game/enemies/hero_pest_hits.h"

#include "engine/app/random.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/hero_info.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/bottles.h"
#include "game/enemies/hit_reactions.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/pest_kinds.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_standing.h"
#include "game/hero/projectiles.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/screens/status_bar.h"

namespace {
constexpr int8_t kBiteLoss = -20;
constexpr int16_t kElixirGrace = 25, kBiteGrace = 10;

bool Touches(const Rect& r) { return RectsOverlap(r, HERO.realRect); }
void AtHero(ALSound* sound) { PlaySound_RU3(sound, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0); }
bool Novice() { return heroFILE.SkillLevel() == 0; }

// A jump counts as descending from step 4 on: step 3 is refused, step 4 accepted. Standing counts
// only when the caller passes fromStand, which the touch reactions here do not.
bool ComingDown(uint8_t fromStand) {
    const Hero& h = HERO;
    switch (h.base.action) {
    case action::jump:
    case action::runjump: return h.base.step >= 4;
    case action::land: return h.dirV > 0;
    case action::fall: return h.base.step == 0;
    case action::stand: return fromStand != 0;
    default: return false;
    }
}

// An elixir takes the bite; without one it costs health.
void Bite(const SpriteVT& pest) {
    if (heroFILE.heroInfo.elixirs > 0) {
        AtHero(&elixirSND);
        heroFILE.heroInfo.elixirs--;
        DisplayElixirs();
        HERO.timer = kElixirGrace;  // hitTimer
        return;
    }
    HeroHealth(kBiteLoss);
    HERO.timer = kBiteGrace;
    if (HERO.health == 0) HeroKill(AwayDirection(pest.base.rect));
    else AtHero(&owSND);
}

// The strapped-on chopper splats a mosquito.
void SplatOnChopper(SpriteVT& pest) {
    SoundAtScreen(&splatSND, pest);
    ChangeActionCentred(pest, action::splat);
    pest.speedH = pest.speedV = 0;
    pest::Alive(pest) = 0;
    // Mosquito birds are splatted here too but keep the table they had.
    if (pest::Kind(pest) == kMosquitoPest) pest.lookup = splatTABLE;
}

// Poison costs health on every step of contact; the "Ow" only once a hit
// timer.
void AfterPoison(const SpriteVT& pest) {
    // Death is tested before the timer, so a running timer cannot delay it. The timer set below
    // also keeps rats and bats from biting while it is nonzero.
    if (HERO.health == 0) return HeroKill(AwayDirection(pest.base.rect));
    if (HERO.timer != 0) return;
    AtHero(&owSND);
    HERO.timer = GameSecs(0.75f);
}

void PoisonBite(const SpriteVT& pest) {
    const bool grub = pest::Kind(pest) == kGrubPest;
    HeroHealth(int8_t(grub ? (Novice() ? -2 : -3) : (Novice() ? -3 : -5)));
    AfterPoison(pest);
}

void SpiderBite(const SpriteVT& spider) {
    HeroHealth(int8_t(Novice() ? -3 : -5));
    HERO.lookup = poisonTABLE;
    HERO.poisonState = 2;
    AfterPoison(spider);
}

// A snake that touches the hero turns to face him.
void TurnSnake(SpriteVT& snake) {
    if (snake.base.action != action::snake || !pest::Alive(snake)) return;
    const int16_t hero = CentreH(HERO.realRect), pest = CentreH(snake.realRect);
    // An unflipped snake looks right. With the hero's centre at 100, the snake's at 140 and flipH
    // 0, flipH becomes 1 and facing and speedH change sign with it; the three must stay in step.
    // Equal centres change nothing.
    if ((hero < pest && !snake.base.flipH) || (pest < hero && snake.base.flipH)) {
        snake.facing = int8_t(-snake.facing);
        snake.base.flipH = uint8_t(!snake.base.flipH);
        snake.speedH = -snake.speedH;
    }
}

void SnakeOrGrub(SpriteVT& pest) {
    if (CheckPestStomp(0)) return TurnSnake(pest);
    // The null test keeps a pest without a table from matching should medusaTABLE itself be null.
    if (pest.lookup != nullptr && pest.lookup == medusaTABLE) {
        HeroStone();
        DoSplat(&pest);
        pest::Alive(pest) = 0;
        return;
    }
    PoisonBite(pest);
    TurnSnake(pest);
}

// With the helmet the hero is not left dizzy.
void HeadKnock(int8_t helmetSaves, int8_t bareLoss) {
    const int8_t helmet = OwnsArmour(kHelmetPiece) ? 1 : 0;
    // The helmet reduces the loss instead of cancelling it: a book costs 10 - 15 = -5 with it and
    // -15 without, a bottle 20 - 30 = -10 or -30.
    if (HeroHitHead(0, int8_t(helmet * helmetSaves + bareLoss)) && helmet) {
        StatusArmor(kHelmetPiece, 1, 1);
        HERO.base.nextAction = action::stand;
    }
}

// The book bounces off his head.
void FallingBook(SpriteVT& book) {
    HeadKnock(10, -15);
    while (RectsOverlap(book.base.rect, HERO.realRect)) OffsetSprite_VT(book, 0, -1);
    // No longer alive, the book is skipped by HeroTouchPests and cannot hit twice. The loop above
    // has already lifted it clear of him, and a fall speed of 8 now becomes -4.
    pest::Alive(book) = 0;
    book.speedH = RandomOf(2) == 0 ? -2 : 2;
    book.speedV = -(book.speedV / 2);
}

void TouchPest(SpriteVT& pest) {
    const Rect& real = pest.realRect;
    switch (pest::Kind(pest)) {
    case kBatPest:
        if (!pest::Engaged(pest)) return;
        [[fallthrough]];
    case kRatPest:
        // The stomp comes before the timer test, so he can still stomp during the grace after a
        // bite.
        if (Touches(real) && !CheckPestStomp(0) && HERO.timer == 0) Bite(pest);
        return;
    case kMosquitoPest:
    case kVulturePest:
    case kMosquitoBirdPest:
        if (!Touches(real)) return;
        if (pest::Kind(pest) != kVulturePest && HERO.chopperWorn) SplatOnChopper(pest);
        return HeroKill(AwayDirection(real));
    case kSnakePest:
    case kGrubPest:
        if (Touches(real)) SnakeOrGrub(pest);
        return;
    case kBookPest:
        if (pest.base.step == 2 && Touches(pest.base.rect)) FallingBook(pest);
        return;
    case kBottlePest:
        if (pest.base.action != action::bottle || !Touches(real)) return;
        HeadKnock(20, -30);
        return BreakBottle();
    case kSpiderPest:
        if (Touches(real)) SpiderBite(pest);
        return;
    default: return;
    }
}
}  // namespace

bool CheckPestStomp(uint8_t fromStand) {
    // pestNum must name a valid slot, since it is not range-checked here; HeroTouchPests leaves it
    // at -1 when its walk ends.
    SpriteVT& pest = PEST[uint32_t(pestNum)];
    if (!pest.base.on || !pest::Alive(pest) || !Touches(pest.realRect)) return false;
    const int8_t kind = pest::Kind(pest);
    if (kind != kRatPest && kind != kBatPest && kind != kSnakePest && kind != kGrubPest) return false;
    // Vertical values grow downward, so a pest whose bottom is higher than the hero's, say 200
    // against 205, cannot be stomped.
    if (!OwnsArmour(kBootsPiece) || pest.base.rect.bottom < HERO.base.rect.bottom) return false;
    if (!ComingDown(fromStand)) return false;
    StatusArmor(kBootsPiece, 1, 1);
    HitPest(kWeaponHit);
    return true;
}

void HeroTouchPests() {
    // The cursor has to be signed: the walk ends when it drops below slot 0.
    for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
        SpriteVT& pest = PEST[uint32_t(pestNum)];
        if (pest.base.on && pest::Alive(pest) && pest.base.action != action::whitebird) TouchPest(pest);
    }
}
