// The pools of game objects: fixed arrays of one class each, built before
// main and never grown. Each pool has a cursor named after it.
//
// Pool loops run from the highest index down to 0 through the pool's cursor
// and test each object's base.on first; a function called inside such a loop
// acts on the object under the cursor. A new object takes the free slot with
// the highest index (FindFreeSlot).
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "game/bosses/boss.h"
#include "game/core/free_sprite.h"
#include "game/core/game_records.h"
#include "game/core/sprite_classes.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/objects/spark.h"

extern Array<SpriteVT> PEST;     // small pests
extern Array<ItemVT> ITEM;       // pickup items, notes and treasure
extern Array<Weapon> WEAP;       // weapons, held or lying
extern Array<SpriteVT> MUG;      // the black knight's mugs
extern Array<Spark> SPARK;       // spark particles
extern Array<Henchman> HENCH;    // henchmen
extern Array<SpriteVT> CROW;     // crows
extern Array<SpriteVT> SPEC;     // special effects
extern Array<SpriteVT> CLOUD;    // storm clouds
extern Array<SpriteVT> EXTRA;    // short-lived extras
extern Array<SpriteVT> TRAP;     // traps and mechanisms
extern Array<SpriteVT> GUARD;    // guards
extern Array<SpriteVT> ARROW;    // guards' arrows, one a guard
extern Array<SpriteVT> GDOOR;    // guard doors, one a guard
extern Array<SpriteVT> ENEMY;    // hopping buckets
extern Array<SpriteVT> BOULD;    // boulders and rolling logs
extern Array<SpriteVT> BROOM;    // walking brooms
extern Array<SpriteVT> MUTANT;   // mutants
extern Array<SpriteVT> EYE;      // wall eyes
extern Array<SpriteVT> LIFT;     // lifts and moving platforms
extern Array<SpriteVT> STALAC;   // falling stalactites
extern Array<SpriteVT> EXPL;     // explosions
extern Array<SpriteVT> LASER;    // lasers
extern Array<SpriteVT> ROCK;     // the hero's projectiles
extern Array<SpriteVT> FIRE;     // fires
extern Array<SpriteVT> BOMB;     // bombs
extern Array<SpriteVT> FLY;      // moths
extern Array<Boss> BOSS;         // bosses
extern Array<SpriteVT> BOSSPOW;  // boss projectiles and effects
extern Array<SpriteVT> STAR;     // stars of the night sky
extern Array<SpriteVT> TORCH;    // torches
extern Array<FreeSprite> ROPE;   // swinging ropes
extern Array<Generator> GENER;   // enemy generators

// The cursors; ARROW and GDOOR share guardNum.
extern int8_t pestNum, itemNum, weapNum, mugNum;
extern int16_t sparkNum;
extern int8_t henchNum, crowNum, specNum, cloudNum, extraNum, trapNum, guardNum, enemyNum, bouldNum, broomNum,
    mutantNum, eyeNum, liftNum, stalacNum, explNum, laserNum, rockNum, fireNum, bombNum, flyNum, bossNum,
    bossPowNum, starNum, torchNum, ropeNum, generNum;
// The weapon of WEAP drawn after every other weapon in front; none for none.
extern Weapon* topWEAP;

// Scans the pool with its cursor from the last slot down and stops on the
// first object that is off: true, with the cursor on it. With every object
// in play the scan ends with the cursor at -1 and the answer false.
template <class Sprite, class Cursor>
bool FindFreeSlot(Array<Sprite>& pool, Cursor& cursor) {
    // The scan runs on a local copy: the cursor, a byte the pool's reads may
    // alias, would be stored and read back on every turn.
    Cursor i = Cursor(pool.Size() - 1);
    while (i >= 0 && pool[uint32_t(i)].base.on) i--;
    cursor = i;
    return i >= 0;
}

// The free generator with the highest index, reset, generNum on it; none
// (generNum -1) when all are in use.
Generator* TakeGenerator();

// The engine sprite types of five pools: items 3, weapons 4, pests 2, crows
// 6, hopping buckets 7. Once, after the resources are loaded.
void AssignSpriteTypes();
