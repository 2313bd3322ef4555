// Creatures leaving play: a creature made by a generator gives its place back
// and re-arms the generator, by the generator's type and the skill level.
#pragma once

#include <cstdint>

class SpriteClass;
struct Generator;

// The sprite leaves play (goes off): its generator, if any, counts one
// fewer and is re-armed, a kill when the sprite was dead or stoned. A
// vulture leaving play outside the maze and "Invaders", not stoned, comes
// back on at once to wait for its return.
void EnemyOff(SpriteClass* sprite);
// The creature dies: no longer alive, then off.
void EnemyKill(SpriteClass* sprite);
// Re-arms the countdown of the sprite's generator; nothing without one. A
// type with no rule (a parachute or bottle generator) keeps its countdown.
void ResetGenerator(SpriteClass* sprite, uint8_t killed);
// A rat generator's wait after a kill: longer at lower skills.
void SetRatRespawnTime(Generator* gener);
