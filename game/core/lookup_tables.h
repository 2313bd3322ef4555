// The game's recolouring lookup tables (32,768 16-bit entries at the game's
// depth of 16), built at start-up or read from the graphics package, and the
// table of mask values that keeps shadows off floors, walls and stairs
// (maskTABLE, game/view/shadow_mode.h).
#pragma once

#include <cstdint>

extern uint16_t* noheroTABLE;  // every colour but black to near-black
extern uint16_t* swampTABLE;
extern uint16_t* henchTABLE[4];  // the henchmen's four colourings
extern uint16_t* splatTABLE;
extern uint16_t* glowTABLE;
extern uint16_t* eggTable;
extern uint16_t *fireTABLE, *shieldTABLE, *purpleTABLE, *laserTABLE, *stoneTABLE, *teleportTABLE, *dirtTABLE,
    *medusaTABLE, *bkguardTABLE, *orbTABLE, *bombMutantTABLE;
extern uint16_t* slimeTABLE[2];
extern uint16_t* bossEyeTABLE[2];
extern uint16_t* waterTABLE;
// The poisoned hero's colours, made when the game screen opens.
extern uint16_t* poisonTABLE;

// The transparent value of a depth: 0 at 8 bits, 0x7FFF at 16, else 0xFFFF.
uint16_t TransparentValue(int16_t depth);

// The computed tables, in start-up order: no-hero, swamp, the henchmen's,
// the mask table (its floors, walls and stairs 0) with maskLAYERS, splat, glow and egg.
void BuildLookupTables();
// The eleven tables of "Color Tables" (fatal when one is missing).
void LoadLookupTables();
// The slime, boss-eye and water hue tables.
void BuildMoreHueTables();
