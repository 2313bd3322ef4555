// The short-lived effects (the pools EXTRA, SPEC, FIRE and BOSSPOW) keep
// their state in the sprites' general storage; these are the names of what
// each role keeps there, the one place that names the storage. A creator
// and the pass that reads the role meet here, so they cannot pick two
// different fields for one role.
#pragma once

namespace effect {

// kind: a shine's (0 a room's orb shine, 1 over treasure, 2 over an item,
// 3 drawn in front of the hero; 1 to 3 end after one twinkle); a splash's
// tint; a puff's variant.
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// lingering: a small flame of the bosses' pass that fades slowly.
template <class S>
constexpr auto& Lingering(S& s) { return s.byteB; }
// bounced: a knight's knife struck back or off the armour; it falls from
// then on and sticks nowhere.
template <class S>
constexpr auto& Bounced(S& s) { return s.byte8; }
// swingLimit: the bound of a ship side's bobbing speed, its sign the
// current direction.
template <class S>
constexpr auto& SwingLimit(S& s) { return s.longB; }

}  // namespace effect
