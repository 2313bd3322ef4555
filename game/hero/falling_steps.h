// The animation's steps of a hero who falls, is flung, topples or rolls:
// gravity, the hard landing (survived dizzy, deadly, or bouncing in a
// haystack), the topple that ends on his feet again or over an edge, the
// roll down to level ground, and the tube ride to the custom levels.
#pragma once

void HeroSteps_Fall();
