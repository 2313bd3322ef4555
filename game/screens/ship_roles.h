// The ship of the end screen (DOOR, reused there) keeps its bob in the
// sprite's general storage; these are the names of what each role keeps
// there, the one place that names the storage.
#pragma once

namespace ship {

// stepCounter: 0 and 1 in turn, so the ship bobs every second step; a hull
// splash's steps, so it fades every third.
template <class S>
constexpr auto& StepCounter(S& s) { return s.shortA; }
// maskToggle: which of the two hull masks the water over the hull is
// drawn through; it flips at each move.
template <class S>
constexpr auto& MaskToggle(S& s) { return s.byteA; }
// centreBefore: the ship's centre before its last move.
template <class S>
constexpr auto& CentreBefore(S& s) { return s.point1; }

}  // namespace ship
