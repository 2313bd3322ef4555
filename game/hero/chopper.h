// The chopper pack on the hero: its parts placed for flight, the pack
// breaking, the engine running out of gas, the fall with the pack, the
// hazard strips that kill a flying hero, and the landing with the pack.
// The flight's steps are chopper_steps, its engine chopper_engine.
#pragma once

#include <cstdint>

class Hero;

// Up and down change a flying hero's vertical speed by 3 a step, to 10.
constexpr int32_t kChopperClimb = 3, kChopperClimbSpeed = 10;

struct ALSound;

// The engine's sound becomes `sound`, looping on the hero's loop channel.
void LoopChopperEngine(ALSound* sound);
// The propeller (part 2) becomes a 28 by 8 box at (centre + dh - 14, top +
// dv - 4) of the hero, switched on.
void PlacePropeller(Hero& hero, int16_t dh, int16_t dv);
// Both arms on the levers (armlever, frame 1) and the propeller over the
// head, for a hero sprite in flight.
void AlignChopperParts_Fly(Hero* hero);
// Sparks fly, the break sounds, the propeller stops and the hero drops at 4
// pixels a step; the pack is broken from then on. Once only.
void HeroBreakChopper();
// The gas has run out: three sputters are left; a hero waiting to lift off
// has his engine fall back to its low note and its failure countdown start.
void ChopperNoGas();
// The flying hero falls with the pack.
void HeroFall_Chopper();
// A flying hero anywhere over a hazard strip (wall value 3, on an 8-pixel
// grid over his solid rectangle) dies; true when he did.
bool CheckChopperHazard();
// The chopper's landing, HeroLand's branch for a flying hero: the engine
// idles, the pack stands and gas under his feet is taken, which restarts a
// stopped engine.
void HeroLandChopper();
