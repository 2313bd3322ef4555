#include "game/hero/stare_up.h"

#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"

namespace {
// The scripted pose the turn toward the player ends in.
constexpr int16_t kStareUpMode = 5;
}  // namespace

void HeroStareUp() {
    Hero& h = HERO;
    EnterAction(h, act::turnforw, 0, 0, FitV::bottom);
    hero::ActionMode(h) = kStareUpMode;
    h.base.nextAction = 0;
    h.animDir = 1;
    hero::HeadPose(h) = 0;
    h.speedV = h.speedH = 0;
    hero::Alive(h) = 0;
    hero::Immune(h) = 1;
}
