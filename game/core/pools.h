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
#include "engine/sprites/on_flag.h"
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

// Every pool of sprites keeps the bits of which of its slots are on (each
// slot's flag keeps its own bit), so that its loops and searches read a word
// instead of every slot. Set up once, as the pools are built.
void MirrorPoolFlags();

// The bits of the pool's slots, slot n at bit n % 64 of word n / 64; none
// for a pool that keeps none (one of a test): its slots are read instead.
template <class Sprite>
const uint64_t* OnBitsOf(const Array<Sprite>& pool) {
    return pool.Size() != 0 ? pool[0].base.on.MirrorWord() : nullptr;
}

// HighestSlotBelow's search where the first word of bits does not hold
// every slot below `end`: over the words, or slot by slot for a pool
// without bits.
template <class Sprite>
int32_t SearchSlotsBelow(const Array<Sprite>& pool, int32_t end, bool on) {
    if (const uint64_t* bits = OnBitsOf(pool)) return on_bits::HighestBelow(bits, end, on);
    while (--end >= 0 && (pool[uint32_t(end)].base.on != 0) != on) {
    }
    return end;
}

// The highest slot below `end` (at most the pool's size) that is on, or off;
// -1 for none. The pools' loops ask it for each object they visit: the
// answer from the first word of bits, which holds most pools whole, is
// found here inline.
template <class Sprite>
inline int32_t HighestSlotBelow(const Array<Sprite>& pool, int32_t end, bool on) {
    if (end > int32_t(pool.Size())) end = int32_t(pool.Size());
    const uint64_t* bits = OnBitsOf(pool);
    if (!bits || end > 64) return SearchSlotsBelow(pool, end, on);
    return end > 0 ? on_bits::HighestInWord(bits[0], end, on) : -1;
}

// The pool's highest free slot: true, with the cursor on it. With every
// object in play the answer is false and the cursor -1, as a scan from the
// last slot down would leave it.
template <class Sprite, class Cursor>
bool FindFreeSlot(Array<Sprite>& pool, Cursor& cursor) {
    cursor = Cursor(HighestSlotBelow(pool, int32_t(pool.Size()), false));
    return cursor >= 0;
}

// The pool's highest free slot, started clean: reset, so that nothing of the
// object that had the slot before (in this game or an earlier one) carries
// over; the cursor on it. None, the cursor -1, when every slot is in use.
// Every new object of a pool is made in a slot taken here.
template <class Sprite, class Cursor>
Sprite* TakeCleanSlot(Array<Sprite>& pool, Cursor& cursor) {
    if (!FindFreeSlot(pool, cursor)) return nullptr;
    Sprite& slot = pool[uint32_t(cursor)];
    slot.Reset();
    return &slot;
}

// A pool loop over the objects that are on, from the highest slot down:
//   for (c = FirstOn(pool); c >= 0; c = NextOn(pool, c)) { ...pool[c]... }
// visits the slots, and leaves the cursor, as
//   for (c = size - 1; c >= 0; c--) if (pool[c].base.on) { ... }
// does, also when the loop's body moves the cursor or turns objects on or
// off: the slots between are skipped unread.
template <class Sprite>
int32_t FirstOn(const Array<Sprite>& pool) {
    return HighestSlotBelow(pool, int32_t(pool.Size()), true);
}
template <class Sprite, class Cursor>
Cursor NextOn(const Array<Sprite>& pool, Cursor cursor) {
    if (cursor <= 0) return Cursor(cursor - 1);
    return Cursor(HighestSlotBelow(pool, int32_t(cursor), true));
}

// The free generator with the highest index, reset, generNum on it; none
// (generNum -1) when all are in use.
Generator* TakeGenerator();

// The engine sprite types of five pools: items 3, weapons 4, pests 2, crows
// 6, hopping buckets 7. Once, after the resources are loaded.
void AssignSpriteTypes();
