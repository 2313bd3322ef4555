#include "game/hero/hero_harm.h"

#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"

uint8_t deathExtend;

namespace {
constexpr int8_t kDeathDelay = 30;
}  // namespace

void HeroDeath() {
    deathExtend = 0;
    HERO.byteP = 0;
    HERO.deathDelay = heroFILE.heroInfo.lives > 0 ? kDeathDelay : int8_t(GameSecs(0.5f));
}

void HeroKill(int8_t) {
    if (HERO.byteP) HeroDeath();
}

void HeroStun(int8_t, int8_t) {
    if (HERO.byteP) HeroDeath();
}

void HeroDizzy(Hero&) { HeroStand(); }
void HeroShake(Hero&) { HeroStand(); }
bool HeroCheckGraveDirt(uint8_t) { return false; }
void CheckTombstone() {}
