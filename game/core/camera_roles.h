// The camera pin (cameraPIN) keeps what it was placed with in the sprite's
// general storage; these are the names of what each role keeps there, the
// one place that names the storage.
#pragma once

namespace camera {

// pinMode: 0 holds the view horizontally, 1 vertically, 2 both.
template <class S>
constexpr auto& PinMode(S& s) { return s.byteB; }
// markerCell, markerPiece: the level cell of the marker the pin was taken
// from and its piece number.
template <class S>
constexpr auto& MarkerCell(S& s) { return s.long2; }
template <class S>
constexpr auto& MarkerPiece(S& s) { return s.long3; }

}  // namespace camera
