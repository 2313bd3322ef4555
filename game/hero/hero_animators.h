// The action animators shared by the player's hero and the ending's old
// prince: running, jumping and landing, the dizzy cycle, the shake, the end
// of a turn toward the viewer and rope climbing. Each steps the given
// sprite's action once; sounds, standing and turning differ by IsHero.
#pragma once

#include <cstdint>

#include "game/hero/action_entry.h"

class Hero;

void AnimateHero_Run(Hero& sprite);
void AnimateHero_Jump(Hero& sprite);
void AnimateHero_Dizzy(Hero& sprite);
void AnimateHero_Shake(Hero& sprite);
void AnimateHero_TurnForw(Hero& sprite);
void AnimateHero_RopeClimb(Hero& sprite);

// Frame `step` of the current action, the rectangle fitted to it.
void StepTo(Hero& sprite, int8_t step, int8_t side, FitV v);
