/*
 * Drains the hero's health and, in the safe rooms, refills his lives and saves his progress. Two
 * countdowns kept in the hero time the next lost point and the next heartbeat. Refill and saving
 * share statusBAR and gameSAVE: CheckHeroStats sets the delay or marks the save, RefillHeroStats
 * starts the refill, and RefillLives steps it and then saves.
 */
#include "game/core/health_and_lives.h"

#include <cstdint>

#include "engine/core/call_trace.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/shield.h"
#include "game/screens/status_bar.h"

namespace {

// The step that finds the timer at 0 takes the point, so a delay of n spaces the losses n + 1
// steps apart: 57 gives 58, 10 gives 11, 5 gives 6.
constexpr int8_t kHealthDelay = 57;
constexpr int8_t kPoisonedNoviceDelay = 10;
constexpr int8_t kPoisonedDelay = 5;
constexpr int8_t kPoisoned = 2;
constexpr int8_t kHeartbeatHealth = 20;
constexpr int16_t kTeleportedIn = 257;
constexpr int16_t kDustedOff = 202;

int8_t HealthDelay(const Hero& hero) {
    if (hero.poisonState != kPoisoned) return kHealthDelay;
    return heroFILE.SkillLevel() == 0 ? kPoisonedNoviceDelay : kPoisonedDelay;
}

void LoseHealthPoint(Hero& hero) {
    // Kept so that only the fall to 0 kills; a hero already at 0 does not go through HeroKill
    // again.
    const int8_t before = hero.health;
    HeroHealth(-1);
    if (before > 0 && hero.health == 0) {
        if (HeroUsingShield()) hero::Alive(hero) = 1;
        HeroKill(hero.facing);
    }
    hero.healthTimer = HealthDelay(hero);
}

// The heartbeat quickens as health falls, and stops at 0.
void Heartbeat(Hero& hero) {
    if (hero.heartTimer > 0) {
        hero.heartTimer--;
    } else if (hero.health != 0) {
        PlaySound_RU3(&healthSND, NextChanRU3(), nullptr, 255, 60, 0);
        // At 20 health the next beat comes 21 steps later, at 5 health 6 steps later.
        hero.heartTimer = hero.health;
    }
}

}  // namespace

bool InSafeRoom() { return IsLevel("Ante Room ll") || IsLevel("Ante Room") || IsLevel("Great Hall"); }

void HealthCountdown() {
    TraceCall("HealthCountdown");
    Hero& hero = HERO;
    if (storyMODE || (!hero::Alive(hero) && !HeroUsingShield()) || hero.heroSunk) return;
    if (hero.healthTimer > 0) {
        hero.healthTimer--;
    } else {
        LoseHealthPoint(hero);
    }
    if (hero.health > kHeartbeatHealth) return;
    Heartbeat(hero);
}

void RefillLives() {
    TraceCall("RefillLives");
    uint8_t& lives = heroFILE.heroInfo.lives;
    if (statusBAR.refillActive) {
        if (statusBAR.refillDelay > 0) {
            statusBAR.refillDelay--;
            DisplayLives(0);
        } else if (lives < heroFILE.FullLives()) {
            // Each new life one semitone higher.
            PlaySound_Stereo_RU3(&toneSND, NextChanRU3(), &statusBAR.livesRect, 256, uint8_t(lives + 60), 0);
            lives++;
            DisplayLives(1);
            statusBAR.refillDelay = 1;
        } else {
            statusBAR.refillActive = 0;
            DisplayLives(0);
            CheckLives();
        }
    }
    // Saving waits for the refill to end so that the file gets the refilled lives; clearing
    // gameSAVE keeps it from repeating every step.
    if (statusBAR.statsDelay == 0 && !statusBAR.refillActive && gameSAVE && InSafeRoom()) {
        heroFILE.Save(0);
        gameSAVE = 0;
    }
}

void CheckHeroStats() {
    if (!InSafeRoom()) {
        gameSAVE = 1;
        return;
    }
    const int16_t state = hero::ActionMode(HERO);
    statusBAR.statsDelay = state == kTeleportedIn ? GameSecs(1) : state == kDustedOff ? GameSecs(4.5f) : 1;
}

void RefillHeroStats() {
    if (!InSafeRoom()) return;
    // With lives at or above the full count no refill starts, so CheckLives is called here instead
    // of at the refill's end.
    if (heroFILE.heroInfo.lives < heroFILE.FullLives())
        statusBAR.refillActive = 1;
    else
        CheckLives();
}
