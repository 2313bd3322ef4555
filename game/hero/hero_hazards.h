// What the moving hero falls into or catches, tested by the motion step
// after each stretch of his fall: a haystack that breaks the fall, deep
// water and lava that drown him, a tree that kills on contact; and after
// the motion a hang bar caught at the top of a jump.
#pragma once

void HeroInHaystack();
// Tumbling sideways into a low haystack's half that faces him, he sinks into
// it: true when he did.
bool HeroSlideIntoHay();
void HeroInDeepWater();
void HeroAgainstTree();
void HeroCatchBar();
// The flying pack's propeller breaking on what it strikes, then the hazard
// strips; each stretch of the fall while the pack is worn.
void HeroChopperCollisions();
// A hero falling with the pack onto the ground crashes with it; true when
// he did (the fall ends for this step).
bool HeroChopperCrash();
