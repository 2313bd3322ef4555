// The rock (or fireball, or stoneball) leaving the hero's hand.
//
// A thrown rock's roles: its angle (effect::Angle, whole degrees, 0 to
// 359), its radius (effect::Radius, the length of each step along its
// angle) and held (effect::Held).
#pragma once

// Releases the rock the hero holds at his aim, with his speed, one rock
// less in his file; a stoneball also costs an elixir, or 30 health without
// one.
void ThrowRock();
