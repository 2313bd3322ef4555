#include "game/hero/aiming.h"

#include "game/core/globals.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/player_input.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"

namespace {

// Kneeling (the duck's third frame) or crawling: the poses a bomb is laid from.
bool LaysBombs(const Hero& h) {
    return (h.base.action == act::duck && h.base.step == 2) || h.base.action == act::crawl;
}

}  // namespace

void HeroAimMouse() {
    Hero& h = HERO;
    if (!PlayerInput(shoot)) {
        h.heroByte26 = 0;  // shootUsed
        return;
    }
    if (h.heroByte26) return;
    if (helpSYST.controls.canBomb && heroFILE.heroInfo.bombs > 0 && LaysBombs(h) && FreeBomb() != -1)
        HeroPlaceBomb();
    h.heroByte26 = 1;
}

void ToggleWeapon() {}
