// Debris in flight: the bricks, stones, glass, wood and candles that a
// shatter scatters among the special effects. Each piece bounces off walls at
// half speed, stops against ceilings, bounces on floors by its material,
// tumbles in the air, splashes into water, slides to rest, fades out and
// ends once it leaves the area around the view.
#pragma once

#include <cstdint>

// Whether the action is one of the debris pieces.
bool IsDebris(int16_t action);
// One game step of every piece of debris; specNum is left at -1.
void MoveBricks();
