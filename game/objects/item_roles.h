// The pickup items of the pool ITEM (armour pieces, treasure, trophies,
// notes and the prizes) keep their state in the sprites' general storage;
// these are the names of what each role keeps there, the one place that
// names the storage. An item's placer, its step and its drawer meet here,
// so they cannot pick two different fields for one role.
#pragma once

namespace item {

// kind: the item's kind (the prize it gives).
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// cell: the level cell it was placed in; a note's hint number.
template <class S>
constexpr auto& Cell(S& s) { return s.longA; }
// state: a trophy rests on its stand; the hero has turned to take the item.
template <class S>
constexpr auto& State(S& s) { return s.byteB; }
// option: the item is held up instead of falling: it fades in, floats, or
// (an armour piece) rests on the throne; the throne's break clears it and
// the armour falls.
template <class S>
constexpr auto& Option(S& s) { return s.byteK; }
// itemFlag: an armour piece's -1.
template <class S>
constexpr auto& ItemFlag(S& s) { return s.byte25; }
// counter: a trophy's number.
template <class S>
constexpr auto& Counter(S& s) { return s.shortG; }
// inFront: drawn in front of the hero. The orb (ORB) keeps it too: the
// hero's lift handles the orb and the items he lifts alike, and the orb is
// in front while he carries or throws it, or when it bursts at him.
template <class S>
constexpr auto& InFront(S& s) { return s.byte2; }
// bobSpeed, bobTarget, bobOffset, bobDelay: a floating item's bobbing: its
// speed, the speed it eases toward (its sign flips when reached; 0 no
// bobbing), the offset it is drawn at, and the steps to its next change.
template <class S>
constexpr auto& BobSpeed(S& s) { return s.byte11; }
template <class S>
constexpr auto& BobTarget(S& s) { return s.byte14; }
template <class S>
constexpr auto& BobOffset(S& s) { return s.byte3; }
template <class S>
constexpr auto& BobDelay(S& s) { return s.byte15; }

}  // namespace item
