// The hero's runs, jumps, steps off ledges and falls, and the landing that
// ends every fall or jump by the height of the drop.
#pragma once

#include <cstdint>

class Hero;

// Once a step while the key is held: a standing hero starts to run (at 4),
// a running one keeps full speed (9); the run build-up grows to 3.
void HeroRunRight(Hero& hero);
void HeroRunLeft(Hero& hero);
// Starts a jump by the action: the take-off crouch from a stand or a duck
// (a jump down with down held or from a duck), the running jump, or a jump
// off a swing, a rope or a bar.
void HeroJump(Hero& hero);
// The floor vanished under the hero: he slides off (running, a floor
// beside him, or `slide`) or drops straight.
void HeroMidAir(uint8_t slide);
// The fall action; `whoa` may cry out, `side` the fit (as the action entry).
void HeroFall(uint8_t whoa, int8_t side);
// The falling or jumping hero meets a floor under align point `alignPoint`.
void HeroLand(int8_t alignPoint);

// Drops over these many pixels are hard (-15 health) and deadly (-100).
constexpr int16_t kHardDrop = 35;
constexpr int16_t kDeadlyDrop = 87;
// A jump down starts its drop this many pixels lower.
constexpr int16_t kJumpDownAllowance = 44;
