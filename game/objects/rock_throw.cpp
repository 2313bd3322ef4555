/*
 * Releases the held rock: it is lined up with the hero, given its angle, speed and fine position,
 * and then cut loose from him. The counts follow, and a stoneball's price comes last because it
 * can kill the hero.
 */
#include "game/objects/rock_throw.h"

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_harm.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/effect_roles.h"
#include "game/screens/status_bar.h"

namespace {

constexpr int8_t kThrowSpeed = 8;  // pixels a sub-step along the angle
constexpr int8_t kStoneballCost = 30;

// Whole degrees in 0 to 359: aim / 3 - 90, mirrored for a hero facing left.
int32_t ThrowAngle(int16_t aim, bool mirrored) {
    // Aim 300 gives 10 degrees, or 170 mirrored; aim 0 gives -90, wrapped to 270. Each wrap is
    // applied once, which is enough for results from -360 to 719.
    int32_t angle = aim / 3 - 90;
    if (mirrored) angle = 180 - angle;
    if (angle < 0) angle += 360;
    if (angle >= 360) angle -= 360;
    return angle;
}

void PayForStoneball() {
    if (heroFILE.heroInfo.elixirs > 0) {
        heroFILE.heroInfo.elixirs--;
        DisplayElixirs();
        return;
    }
    HeroHealth(-kStoneballCost);
    // Health is read after the cost is taken, so a hero with too little left dies of the throw.
    if (HERO.health > 0)
        PlayLevelSound_RU3(&owSND, NextChanRU3(), &HERO.base.rect, 255, 60);
    else
        HeroKill(int8_t(-HERO.facing));
}

}  // namespace

void ThrowRock() {
    SpriteVT* rock = HERO.attached;  // master
    if (!rock) return;
    AlignSpriteToPart(&rock->base, 0, &HERO, 0, 0);
    effect::Angle(*rock) = ThrowAngle(HERO.aimV, HERO.base.flipH != 0);
    effect::Radius(*rock) = kThrowSpeed;
    const Point centre = CentreOf(rock->base.rect);
    // Positions are kept in 256ths of a pixel: 100 becomes 25600.
    rock->posH = centre.h * 256;
    rock->posV = centre.v * 256;
    rock->base.on = 1;
    rock->speedH = HERO.speedH;
    rock->speedV = HERO.speedV - 2;
    HERO.attached = nullptr;
    effect::Held(*rock) = 0;
    if (heroFILE.heroInfo.rocks > 0) heroFILE.heroInfo.rocks--;
    DisplayRocks();
    if (rock->base.action == action::stoneball) PayForStoneball();
}
