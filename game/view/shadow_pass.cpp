/*
 * Runs the ordinary object drawers once with the global shadowMode raised, so that the same code
 * lays down shadows instead of frames. When the pass is skipped, the flag is not touched.
 */
#include "game/view/shadow_pass.h"

#include "engine/core/call_trace.h"
#include "game/view/black_knight.h"
#include "game/core/globals.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_drawing.h"
#include "game/screens/preferences.h"
#include "game/view/rotating_objects.h"
#include "game/view/shadow_mode.h"
#include "game/view/boss_drawers.h"
#include "game/view/enemy_drawers.h"
#include "game/view/item_drawers.h"
#include "game/view/projectile_drawers.h"
#include "game/view/trap_drawers.h"
#include "game/view/weapon_drawers.h"

void DrawShadows() {
    TraceCall("DrawShadows");
    if (!PREFS.spriteShadows || levelEXTRA.levelFlag1) return;  // levelFlag1: the room is "Invaders"
    shadowMode = 1;
    DrawDoor();
    DrawRopeWinch();
    DrawSwitch();
    DrawTraps(0);
    DrawTraps(1);
    DrawBlackKnight_Sitting();
    DrawBlackKnight_Back();
    DrawBlackKnight();
    DrawHalvek();
    DrawMugs();
    DrawItems(0);
    DrawLifts();
    DrawRopes();
    DrawChandelier();
    DrawWeaponsA();
    DrawWeaponsB();
    DrawRocks();
    DrawBoulders();
    DrawHero();
    DrawHenchmen();
    DrawSkullJaw();
    DrawEnemies();
    DrawGuards();
    DrawMutants();
    DrawGargoyle();
    // Lowered only here, so a return added between the raising and this line would leave the
    // wrappers painting silhouettes in the normal pass that follows.
    shadowMode = 0;
}
