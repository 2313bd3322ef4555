// The short-lived effects (the pools EXTRA, SPEC, FIRE, BOSSPOW and EXPL,
// with the bombs of BOMB, the storm clouds of CLOUD, the moths of FLY and
// the spell sprite SPELL) keep their state in the sprites' general storage; these are the names of what
// each role keeps there, the one place that names the storage. A creator
// and the pass that reads the role meet here, so they cannot pick two
// different fields for one role.
#pragma once

namespace effect {

// kind: a shine's (0 a room's orb shine, 1 over treasure, 2 over an item,
// 3 drawn in front of the hero; 1 to 3 end after one twinkle); a splash's
// tint; a puff's variant; a fireball's (-1 aimed, 1 it stops beside the
// hero); the prize a slot machine drops; a stalactite's skill tier (0 to
// 2: of two that overlap, one whose tier is not the skill goes).
template <class S>
constexpr auto& Kind(S& s) { return s.byteJ; }
// lingering: a small flame of the bosses' pass that fades slowly.
template <class S>
constexpr auto& Lingering(S& s) { return s.byteB; }
// bounced: a knight's knife struck back or off the armour; it falls from
// then on and sticks nowhere.
template <class S>
constexpr auto& Bounced(S& s) { return s.byte8; }
// option: a puff's slow fade; a broken piece drawn at half size; a thrown
// rock that gains weight ten times faster; a moth whose tint follows its
// brightness.
template <class S>
constexpr auto& Option(S& s) { return s.byteK; }
// count: a glow's peaks or fades left (0: it pulses for ever), a smoke
// cloud's frames of sideways drift, an explosion's links still to come, an
// acid puddle's steps to live, a slot machine's switch number, the stage of
// a storm cloud's strike.
template <class S>
constexpr auto& Count(S& s) { return s.shortG; }
// fading: the special fades out and ends.
template <class S>
constexpr auto& Fading(S& s) { return s.byte8; }
// ready: an explosion's link is live.
template <class S>
constexpr auto& Ready(S& s) { return s.byteP; }
// chainPending: an explosion's request for its next link.
template <class S>
constexpr auto& ChainPending(S& s) { return s.byteT; }
// timer2: a smoke cloud's frame delay, reloaded at each frame; a rock's
// wait before it flies; the pace of a fireball's, eye fire's or puddle's
// frames; a slot machine's steps of spinning reels; the steps before a
// storm cloud may strike again.
template <class S>
constexpr auto& Timer2(S& s) { return s.shortB; }
// timer3: the wizard's zap's flicker, 0 and 1 in turn, and a broom
// divide's; a storm cloud's flicker count of a strike on the hero; the
// steps poured water falls through floors.
template <class S>
constexpr auto& Timer3(S& s) { return s.shortC; }
// setH, fallSpeed: a leaf's sway and fall speeds.
template <class S>
constexpr auto& SetH(S& s) { return s.shortD; }
template <class S>
constexpr auto& FallSpeed(S& s) { return s.shortE; }
// auxLong: a fire blast part's spare long, cleared at its start.
template <class S>
constexpr auto& AuxLong(S& s) { return s.longC; }
// stampCell, stampPiece: the level cell whose stamp a candle glow took and
// the piece to write back there.
template <class S>
constexpr auto& StampCell(S& s) { return s.long2; }
template <class S>
constexpr auto& StampPiece(S& s) { return s.long3; }
// angle: a small flame's anchor mode; a flying mug's quarter turns; the
// flight angle of an aimed fireball or a rock, in degrees; a lit bomb's fuse
// spark phase.
template <class S>
constexpr auto& Angle(S& s) { return s.longK; }
// swingLimit: the bound of a ship side's bobbing speed, its sign the
// current direction.
template <class S>
constexpr auto& SwingLimit(S& s) { return s.longB; }

// toggle: flipped at each frame change of a fire or fireball and at each
// flicker of a broom divide or a spell, the flicker of their glow; set
// while a storm cloud strikes; a pouring stream's frame, flipped as it is
// drawn.
template <class S>
constexpr auto& Toggle(S& s) { return s.byteQ; }
// stage: a slot machine's steps since its reels stopped (-1: stopped on a
// loss); poured water's stage.
template <class S>
constexpr auto& Stage(S& s) { return s.byteR; }
// cell: the level cell of a slot machine (its pieces are that cell and the
// one left of it).
template <class S>
constexpr auto& Cell(S& s) { return s.longA; }
// subKind: a broom divide's three-quarter size.
template <class S>
constexpr auto& SubKind(S& s) { return s.byteL; }
// front: a cogwheel or sparkle drawn in front of the hero.
template <class S>
constexpr auto& Front(S& s) { return s.byte2; }
// radius: how far an aimed fireball or a rock advances along its angle in a
// move.
template <class S>
constexpr auto& Radius(S& s) { return s.byteV; }
// fallAccel: a rock's gravity, added at each move and growing each step.
template <class S>
constexpr auto& FallAccel(S& s) { return s.real2; }
// held: the rock is in the hero's hand; a glow special shines at half its
// own light instead of the orb's.
template <class S>
constexpr auto& Held(S& s) { return s.byteU; }
// flame: a lit bomb's flame, 0 and 1 in turn.
template <class S>
constexpr auto& Flame(S& s) { return s.short5; }
// growing (poured water's toggle): the column still grows; lingerCount
// (its count): the steps it lingers once it stopped; doused: it fell on a
// dragon, and the bucket's water ends.
template <class S>
constexpr auto& Growing(S& s) { return s.byteT; }
template <class S>
constexpr auto& LingerCount(S& s) { return s.shortD; }
template <class S>
constexpr auto& Doused(S& s) { return s.byteS; }
// delay, bounce: a ship side's, set at its placement (1 and 0).
template <class S>
constexpr auto& Delay(S& s) { return s.shortD; }
template <class S>
constexpr auto& Bounce(S& s) { return s.real1; }
// glowStrength: a fire's glow, brighter with it.
template <class S>
constexpr auto& GlowStrength(S& s) { return s.byte5; }
// segmentsLeft, reachedTop, hasBase, extra: a pouring stream's segments
// still to draw as it is drawn, its top segment was reached, it is drawn
// with its base frame, and the segment last drawn.
template <class S>
constexpr auto& SegmentsLeft(S& s) { return s.byteK; }
template <class S>
constexpr auto& ReachedTop(S& s) { return s.byteL; }
template <class S>
constexpr auto& HasBase(S& s) { return s.byteM; }
template <class S>
constexpr auto& Extra(S& s) { return s.rect1; }

}  // namespace effect
