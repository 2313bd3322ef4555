// The lifts of the pool LIFT (and the rope winch WINCH, which borrows their
// names) keep their state in the sprites' general storage; these are the
// names of what each role keeps there, the one place that names the storage.
// A lift's placer, its rules and the switches that release it meet here, so
// they cannot pick two different fields for one role.
#pragma once

namespace lift {

// solid: sprites can stand on the lift, and it collides with walls,
// stoppers and other solid lifts.
template <class S>
constexpr auto& Solid(S& s) { return s.byteA; }
// targetSpeed: the vertical speed a chain lift or the boat eases toward.
template <class S>
constexpr auto& TargetSpeed(S& s) { return s.byte1; }
// hitsLeft: a platform's hits left before it breaks (-1 never).
template <class S>
constexpr auto& HitsLeft(S& s) { return s.byte2; }
// variant: a platform's type (0 small, 1 large); a sliding platform's 0 runs
// once, 1 cycles.
template <class S>
constexpr auto& Variant(S& s) { return s.byte3; }
// floating: set on the rowing boat by its placer.
template <class S>
constexpr auto& Floating(S& s) { return s.byte4; }
// held: the lift waits for its switch channel and does not move; the winch
// has reached its last frame once.
template <class S>
constexpr auto& Held(S& s) { return s.byteU; }
// channel: the switch channel, 1 to 9, that releases a held lift.
template <class S>
constexpr auto& Channel(S& s) { return s.short1; }
// timer1, timer2, timer3: a chain lift's countdown and its reload; a sliding
// platform's waits retracted and extended; a tombstone's countdown to the
// crumble; the boat's pause between vertical moves.
template <class S>
constexpr auto& Timer1(S& s) { return s.short2; }
template <class S>
constexpr auto& Timer2(S& s) { return s.short3; }
template <class S>
constexpr auto& Timer3(S& s) { return s.short4; }
// waterLine: the level v of the water a log floats on; the winch's
// countdown before its hook may stop on a floor.
template <class S>
constexpr auto& WaterLine(S& s) { return s.short5; }
// cell: the level cell a sliding platform or the winch belongs to.
template <class S>
constexpr auto& Cell(S& s) { return s.long1; }
// other: the window a chain lift's picture is clipped to.
template <class S>
constexpr auto& Other(S& s) { return s.rect2; }

}  // namespace lift
