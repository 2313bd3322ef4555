/*
 * Changes the hero's health and lives and reacts to a risen life count or percentage, working on
 * the globals HERO and heroFILE. Each change is followed by a redraw of its status bar part. The
 * two checks compare a fresh calculation with the count held before, and a rise also sets
 * gameSAVE.
 */
#include "game/herofile/hero_stats.h"

#include "game/core/game_over.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "game/screens/status_bar.h"

namespace {
constexpr int16_t kFullHealth = 100;
constexpr uint8_t kGlowSteps = 32;
}  // namespace

void HeroHealth(int8_t delta) {
    if (bknightDEFEAT) return;
    // The sum is made in 16 bits because 100 + 50 = 150 would not fit int8_t; it is narrowed only
    // after clamping.
    int16_t health = int16_t(HERO.health + delta);
    if (health < 0) health = 0;
    if (health > kFullHealth) health = kFullHealth;
    HERO.health = int8_t(health);
    DrawHealthBar();
}

void HeroLoseLife() {
    // A hero still in play (one who fell out of a room into the one below)
    // and a hero in training lose nothing.
    if (hero::Alive(HERO) || helpSYST.active) return;
    uint8_t& lives = heroFILE.heroInfo.lives;
    if (lives == 0) {
        GameOver();
        return;
    }
    // The zero test above keeps this unsigned count from wrapping to 255.
    lives--;
    DisplayLives(0);
}

void CheckLives() {
    const int8_t before = int8_t(heroFILE.FullLives());
    const int8_t earned = heroFILE.CalculateLives();
    if (earned <= before) return;
    PlaySound_RU3(&lifeSND, NextChanRU3(), nullptr, 255, 60, 0);
    heroFILE.heroInfo.lives = uint8_t(earned);
    DisplayLives(0);
    statusBAR.livesGlow = kGlowSteps;
    gameSAVE = 1;
}

void CheckScore(uint8_t withSound) {
    const int8_t before = int8_t(heroFILE.heroInfo.score);
    if (heroFILE.CalculateScore(0) <= before) return;
    if (withSound) PlaySound_RU3(&bonusSND, NextChanRU3(), nullptr, 255, 60, 0);
    DisplayScore();
    statusBAR.scoreGlow = kGlowSteps;
    gameSAVE = 1;
}
