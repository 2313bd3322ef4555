// The hero's roles kept in the sprites' general storage (HERO, heroSTART
// and HALVEK): the one place that names the storage for them, so that the
// hero's code and the objects that read or set his state name one field.
#pragma once

namespace hero {

// actionMode (the objects call it his mode): the control state or the
// follow-up of his current action (2 squashed, 332 seated in the catapult,
// act::teleport after a warp...).
template <class H>
constexpr auto& ActionMode(H& h) { return h.shortA; }
// actionTimer, actionTimer2 (the objects call them timer2 and timer3): the
// step counts of his current action; a struck shield flashes while
// actionTimer2 counts down, and a shake lasts as long.
template <class H>
constexpr auto& ActionTimer(H& h) { return h.shortB; }
template <class H>
constexpr auto& ActionTimer2(H& h) { return h.shortD; }
// alive (the objects call it ready): he is in normal control and can be
// hurt.
template <class H>
constexpr auto& Alive(H& h) { return h.byteP; }

}  // namespace hero
