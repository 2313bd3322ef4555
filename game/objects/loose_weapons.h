// The per-step motion of the weapons of WEAP that nobody carries: the cook's
// knives flying, spinning and bouncing off walls and barriers; crossbows,
// morning stars and the mace group falling, tumbling, bouncing, sliding to a
// stop and riding conveyor belts off their ends. It also places the morning
// star in the hero's hand by his pose, tests it against the enemies while
// his swing makes it dangerous, and then lets the hero place any other
// weapon he holds.
//
// A weapon's fields by their roles here: tumble phase / loose -> falling;
// resting on a floor -> onFloor; a knife's bounce (weapon::Bounced); the
// sign of the drop's vertical speed -> dirV; hung on a rack, a crossbow
// (weapon::StateE); dangerous, a flying knife or the swung star
// (weapon::StateT); a bounced knife's drag countdown, the swung star's hit
// count (weapon::TimerB); the landing sound's channel -> count0; the lift
// it stands on -> lift; its rectangle in the view -> base.drawRect; quarter
// turns -> base.turns.
#pragma once

#include <cstdint>

// Speeds of loose objects that slow down: a positive value lowered by 1, a
// negative one raised by 1, never past 0.
int32_t TowardZeroBy1(int32_t v);

// One game step of every weapon of WEAP, from slot 9 down (weapNum the
// cursor), then the hero's own weapon placed.
void MoveWeapons();
