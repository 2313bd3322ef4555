// The pests against the hero: rats and bats bite (an elixir takes the bite),
// spiders and snakes poison while they touch, books and bottles fall on his
// head, the flying pests kill, the medusa's snakes turn him to stone; with
// the magic boots he stomps the small ground pests instead.
#pragma once

#include <cstdint>

// Every pest that is on and alive, from the highest slot, pestNum on it.
void HeroTouchPests();
// The hero comes down on the pest under pestNum with the boots and kills
// it: true. fromStand: the hero's stand asks, and standing counts.
bool CheckPestStomp(uint8_t fromStand);
