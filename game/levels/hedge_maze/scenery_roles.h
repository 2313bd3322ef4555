// The distant giant tree TREE, seen over the hedge maze, keeps its parallax
// in the sprites' general storage; these are the names of what each role
// keeps there, the one place that names the storage. The maze that places
// it, the camera that scrolls it and the sky that draws it meet here.
#pragma once

namespace scenery {

// parallaxFactor: how much of the view's scroll the tree follows, by its
// distance (the nearer, the more).
template <class S>
constexpr auto& ParallaxFactor(S& s) { return s.real1; }
// parallaxOffset: the tree's scroll offset the camera sets each frame.
template <class S>
constexpr auto& ParallaxOffset(S& s) { return s.shortI; }

}  // namespace scenery
