// The two bobbing arrows (the training marker trainMARK and the exit marker
// exitMARK) keep their state in the sprites' general storage; these are the
// names of what each role keeps there, the one place that names the
// storage.
#pragma once

namespace marker {

// home: the point the training marker was placed at.
template <class S>
constexpr auto& Home(S& s) { return s.point1; }
// bobLimit: the training marker's vertical bob speed swings between it
// and its negation.
template <class S>
constexpr auto& BobLimit(S& s) { return s.byteC; }
// hit: the spot under the training marker where the hero stands to reach it.
template <class S>
constexpr auto& Hit(S& s) { return s.rect1; }
// swingLimit: the exit marker's sideways swing speed, likewise.
template <class S>
constexpr auto& SwingLimit(S& s) { return s.byteC; }

}  // namespace marker
