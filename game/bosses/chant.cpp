/*
 * Prepares a chant by freezing the hero in a pose facing the viewer, and hands out the single
 * SPELL sprite once it is free. The orb rule is a separate flag kept on the boss.
 */
#include "game/bosses/chant.h"

#include <cstdint>

#include "engine/core/errors.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/orbs.h"
#include "game/herofile/hero_file.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int kOrbPower = 3;
constexpr int16_t kTurnedForwardHold = 5;  // the hero's turn steps keep him facing the viewer
constexpr int8_t kArmsUp = -1;             // the arm pose 255
}  // namespace

void ApplyOrbRule(Boss& boss) {
    if (OrbInLevel() && heroFILE.powers[kOrbPower] == 0) boss::StateT(boss) = 1;
}

void HoldHeroForChant(const Boss& boss, ChantHold hold) {
    HeroStand();
    Rect& r = HERO.base.rect;
    // Touching the second rectangle is enough to leave him in place. Otherwise he moves sideways
    // only, as his own vertical centre is passed back.
    if (!hold.keepInOther || !RectsOverlap(r, boss::Other(boss)))
        CentreWithParts(HERO, CentreH(boss.zone), CentreV(r));
    HERO.facing = hold.facing;
    HERO.base.flipH = hold.facing == -1;
    StartAction(HERO, action::turnforw);
    // The turning frame may differ in size from the last one, so his bottom and one side stay put:
    // facing -1 with right at 200, a frame 30 wide puts left at 170.
    if (const Frame* frame = HERO.base.CurrentFrame()) {
        if (hold.facing == -1)
            r.left = int16_t(r.right - frame->Width());
        else
            r.right = int16_t(r.left + frame->Width());
        r.top = int16_t(r.bottom - frame->Height());
    }
    hero::ActionMode(HERO) = kTurnedForwardHold;
    HERO.animDir = 1;
    hero::HeadPose(HERO) = kArmsUp;
    HERO.speedV = HERO.speedH = 0;
    hero::Alive(HERO) = 0;
    hero::Scripted(HERO) = 1;  // fireballs pass through him
    DisableEyes();
}

SpriteVT& TakeSpell() {
    if (SPELL.base.on) ErrorDialog("spell unavailable!", "", 0, 1);
    SPELL.Reset();
    return SPELL;
}
