#include "game/hero/powers.h"

#include "engine/levels/level.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_drop.h"
#include "game/screens/help_system.h"

void HeroTeleport() {
    Hero& h = HERO;
    inMAZE = inLABY = mazeSliceCHANGE = 0;
    // Out of a custom level the hero goes home with his file as it was saved.
    if (!mainLEVEL.builtIn) heroFILE.Restore();
    if (IsAction(h.base.action, {act::stand, act::run})) {
        DropWeapon(h, 1, 0, 0);
        EnterAction(h, act::turnforw, 0, BackEdge(h), FitV::bottom);
        h.animDir = 1;
        h.base.nextAction = act::teleport;
    } else if (IsAction(h.base.action, {act::teleport, act::shake}) || h.heroByte5) {
        PlaySound_RU3(&teleportSND[0], heroCHAN, &h.base.drawRect, 255, 60, 0);
        h.byte9 = 0;  // headPose
        h.byteP = 0;  // alive
        h.speedV = h.speedH = 0;
        EnterAction(h, act::teleport, 0, 0, FitV::bottom);
        h.animDir = 1;
        helpSYST.EndTraining();
    }
}
