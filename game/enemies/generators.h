// The level's generators (GENER): each counts down at its spawn point and,
// when its countdown runs out, puts a creature, an item, a boulder or a
// floating log into play by its type, up to its limit of living creatures;
// a generator whose spawn point leaves the range rectangle switches off and
// hands its marker back to its cell. Creatures leaving play give their place
// back and re-arm the generator (enemy_off.h).
//
// Generator fields by the names used here (game_records.h holds the map):
// type -> kind;  liveCount -> live;  maxCount -> maximum;  countdown ->
// timer;  direction -> param;  delay -> delay1;  minDelay, maxDelay ->
// delay2, delay3;  onFloor -> genByte3;  speed -> genLong2;  doorTable ->
// data;  originCell, originPiece -> genLong3, genLong4;  on -> active.
#pragma once

#include <cstdint>

struct Generator;

// The generator types: the action number of what they make, or an item kind.
namespace generator_type {
constexpr int16_t kFirstItem = 1, kLastItem = 7, kElixir = 18, kGuardDoor = 78, kBoulder = 79, kWalkingMutant = 81,
                  kSlidingMutant = 85, kSnake = 96, kRat = 109, kParachuteMutant = 125, kBottle = 139, kGrub = 151,
                  kMoth = 267, kFloatingLog = 272;
}

// Runs every generator once, the last first (generNum on it, -1 after).
void CheckGenerators();
// The parachute generator's wait after an attempt: shorter the more of its
// mutants it has lost (speed 0 to 256); at 256 no draw and 0.
int16_t ParachuteDelay(const Generator& generator);
