// Whatever touches the hero hurts him: once a game step, right after his hot
// rectangle was set, his real is tested against every hazard of the room in
// one fixed order, and each touch gets its reaction.
#pragma once

void HeroCheckHits();
