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

// A dizzy or shaking hero stands still: the speed a head blow left him does
// not carry him along the floor.
void HeroDizzy(Hero& hero) {
    HeroStand();
    hero.speedH = hero.speedV = 0;
}
void HeroShake(Hero& hero) {
    HeroStand();
    hero.speedH = hero.speedV = 0;
}
bool HeroCheckGraveDirt(uint8_t) { return false; }
void CheckTombstone() {}
