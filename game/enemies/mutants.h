// Mutants: small walking enemies (pool MUTANT, cursor mutantNum). They walk
// along floors and turn at walls, ledges and the level's sides, come in from
// generators walking, sliding or falling, climb down ropes, wave and hop now
// and then, throw rocks at the hero, die when they land after a hit, leave
// by exit stamps, and in "Airborne" come down by parachute carrying bombs.
//
// Mutant fields by their names here: directionV -> dirV;  stepDir (the
// phase of a hop, throw or sway) -> animDir;  inLevel -> inBounds;
// ridingOn -> lift;  soundChannel -> count0;  master (the reserved rock) ->
// attached.  Its roles, as enemy_roles.h names them: kind (hops to do);
// alive;  waitMode (10: the hovering mutant);  countdown (throw cooldown);
// delay (slide countdown);  counter (waves left);  cell (the last cell of
// the rope scan);  burnt;  ropeGuide;  exitReached;  leafSplashDone;
// ropesToPass, ropesPassed;  spawnH, spawnV;  and originCell, originPiece
// (marked_roles.h).
#pragma once

#include <cstdint>

class SpriteVT;


// A mutant of `type` (81 walker, 85 slider, 125 parachutist) at (h, v) in
// the free MUTANT slot with the highest index, mutantNum on it; a generator
// index 0 to 15 links it (live count + 1, its spawn point kept), -1 none.
// onFloor: the spawn point has a floor near below it. False, with mutantNum
// -1 and nothing made, when the pool is full or a walker finds no floor.
bool NewMutant(int16_t h, int16_t v, int8_t generator, int16_t type, uint8_t onFloor);
// One game step of every mutant, the last slot first.
void MoveMutants();
// One animation step of every mutant that is not stoned.
void AnimateMutants();
// The mutant MUTANT[mutantNum] starts falling, or takes one falling step.
void MutantFall();
void MutantFalling();
// The mutant MUTANT[mutantNum] starts walking where it stands.
void MutantLand();
// Sets the mutant's exit flag once it stands on the middle of an exit stamp;
// returns the flag.
bool CheckMutantExit(SpriteVT* mutant);
// A bomb mutant died: its generator drops it and speeds up; the airborne
// wave ends when none is left to drop and the last is gone.
void UpdateGenerator_MutantParachute();
// The mutant is a bomb carrier.
bool IsBombMutant(const SpriteVT& mutant);
