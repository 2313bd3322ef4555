// The sky's sprites (the stars STAR, the sun and moon SUNMOON and the giant
// tree TREE) keep their state in the sprites' general storage; these are
// the names of what each role keeps there, the one place that names the
// storage. The sky's set-up, the camera and the sky's drawing meet here.
#pragma once

namespace sky {

// pictureIndex: a star's picture in starPICT (0, 1 or 2).
template <class S>
constexpr auto& PictureIndex(S& s) { return s.byteA; }
// previousH, previousV: the sun's or moon's position before its last move
// (16.16 screen coordinates, like its position).
template <class S>
constexpr auto& PreviousH(S& s) { return s.longB; }
template <class S>
constexpr auto& PreviousV(S& s) { return s.longC; }
// parallaxFactor: how far the giant tree moves for each pixel the view
// moves; parallaxOffset: the shift of its drawn position the camera sets
// from it.
template <class S>
constexpr auto& ParallaxFactor(S& s) { return s.real1; }
template <class S>
constexpr auto& ParallaxOffset(S& s) { return s.shortI; }

}  // namespace sky
