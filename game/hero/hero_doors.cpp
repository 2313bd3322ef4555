/*
 * Starts the hero's walk into a door: he turns, is centred on it, and heroFILE receives the stamp
 * and destination. A stamp outside the door range returns before anything changes, unless inMAZE
 * is set.
 */
#include "game/hero/hero_doors.h"

#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"

void StartDoorWalk(Hero& hero) {
    hero.base.nextAction = act::enterdoor;
    hero.animDir = 1;
    hero.speedV = hero.speedH = 0;
    hero::ActionTimer(hero) = 1;
    hero.level = 32;    // bright
    hero::ExitVolume(hero) = 255;
    hero::Exiting(hero) = 1;
    hero::Alive(hero) = 0;
}

void HeroEnterDoor(int16_t h, int32_t doorStamp) {
    Hero& hero = HERO;
    const int32_t link = doorStamp - kFirstDoorLink;
    if ((link < 0 || link > kLastDoorLink - kFirstDoorLink) && !inMAZE) return;
    EnterAction(hero, act::turnback, 0, BackEdge(hero), FitV::bottom);
    const int16_t before = CentreH(hero.base.rect);
    RecentreHero(hero, int16_t(h + 2 * hero.facing), CentreV(hero.base.rect), false);
    // Keeps the way back to his old centre: moved from 100 to 112, he gets -12.
    hero.anchorH = int16_t(before - CentreH(hero.base.rect));
    StartDoorWalk(hero);
    heroFILE.exitStamp = int16_t(doorStamp);
    // A stamp of -1 names no door link, so exitLevel keeps its value.
    if (doorStamp != -1) CopyString(DoorExitName(link), heroFILE.exitLevel);
}
