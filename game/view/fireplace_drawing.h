// The fireplace of "Ante Room ll": a glow behind the fire that flickers on
// for two steps and off for two, and the fire's heat shimmer in front of the
// room's front pieces. The fire picture is stored turned a quarter turn, so
// the ripple's horizontal offsets become a vertical shimmer on the screen.
//
// Field names of FPLACE: active -> present; flicker counter -> count; fire
// rectangle (screen) -> destRect; glow picture -> backRect; mask column ->
// maskRect; source column -> sourceRect; work column -> rippleRect; all
// pictures in tempPMAP.
#pragma once

// The glow, before the shadow pass, on flicker 2 and 3.
void DrawFireplace_A();
// The shimmering fire, after the front pieces, every frame.
void DrawFireplace_B();
