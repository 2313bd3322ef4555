// The game's sprite classes on the engine sprite: SpriteBaseVT adds the move
// not yet drawn (for the half-step drawing of "Enhanced FPS") and a counter;
// SpriteVT adds the general-purpose fields most kinds of object fill in their
// own way ("game use"), the sprite it carries and the weapon it holds. Items
// and weapons add their own few fields; the hero is in hero_sprite.h.
//
// Every object of these classes is a global built before main, in a pool or
// alone, and lives until the process ends. Their constructors reset nothing:
// the storage starts zeroed.
//
// The room's objects (lifts, traps, effects, enemies, items) and their
// drawers know fields of SpriteData and SpriteVT by their roles; the names
// here hold. Role -> field:
//   dirH (facing) -> facing;  light, glowLevel (glows and shines) -> level;
//   variant (a pest's or eye's kind, a splash's or puff's variant) -> byteJ;
//   segmentsLeft, reachedTop, hasBase, toggle (the pouring stream) ->
//   byteK, byteL, byteM, byteQ;  held (a glow held by the hero; a rock in
//   his hand) -> byteU;  timer1, timer2, timer3 (the timer word, a broom's
//   flicker timer; the toggle word, the wizard's) -> shortA, shortB, shortC;
//   channel (a stream's segment count) -> shortD;  waterLine -> shortE;
//   placement (the piece a weapon is mounted on, 1564) -> shortF;  cell ->
//   longA;  table, second table -> lookup, lookup2;  tint -> color;
//   glowColour -> color16;  alphaMap -> base.mask;  extra, other (the
//   first and second saved rectangles: a pupil, claw, clip or mask; the
//   chain lift's and pounder's clip, the gate's rest top) -> rect1, rect2;
//   hideRect (a snake's, level pixels) -> rect3;  solid -> byte1;  inFront
//   (an item's, shine's or extra's draw layer; the orb carried in front) ->
//   byte2;  bobOffset -> byte3;  pictureNumber -> byte4;
//   glowStrength -> byte5;  flicker -> byte6;  hitFlag (a broom's),
//   hideFlag (a snake's) -> byte7;  lookState (an eye's) -> byte10;
//   gazeColumn, gazeRow (an eye's) -> byte12, byte13;  brightness,
//   reverse (a laser's) -> byte18, byte19;  growth (a laser's, a step) ->
//   long1;  threadAnchor (a spider's, two longs) -> long2, long3;  state
//   (a mutant's) -> short2;  spin (an egg's quarter turns) -> short4;
//   flame (a lit bomb's) -> short5.
// The short-lived effects name their roles in game/objects/effect_roles.h;
// beside them: linkAction -> base.prevAction;  hPos, vPos -> posH, posV;
// hSpeed, vSpeed -> speedH, speedV;  vFacing -> dirV;  bright -> level;
// toggle (a fire's flicker) -> byteQ;  glowColor -> color16;  stage (a
// slot machine's) -> byteR;  subKind (a broom divide's) -> byteL;  front ->
// byte2;  soundChannel -> count0;  master (the black knight's alert) ->
// attached;  edgeTurn (a broom's) -> byteR.
// Items: option (fading in, floating) -> byteK;  kind -> byteJ;  bobSpeed,
// bobTarget, bobDelay -> byte11, byte14, byte15.
// The bosses name their roles in game/bosses/boss_roles.h.
// The placers and activators of a room's objects (vultures, machinery,
// props, henchmen, guards, the Halvek figure) by their roles:
// frame -> base.step;  frameDelay -> base.actionCount;  prevMain ->
// oldRect;  real -> realRect;  directionV -> dirV;  mode -> byteA;  state
// -> byteB;  targetH, targetV -> byteC, byteD;  glow -> level;  stepDir ->
// animDir;  kind -> byteJ;  subState -> byteM;  phase -> byteN;  alive ->
// byteP;  engaged -> byteQ;  waitMode -> shortA;  countdown -> shortB;
// interval -> shortC;  delay -> shortD;  waterLevel -> shortE;
// linkedPiece -> shortF;  counter -> shortG;  arrivalDelay -> shortH;
// cell -> longA;  speedTargetV -> longB;  angle -> longK;  lookupTable -> lookup;  tint ->
// color;  centreDeltaH, centreDeltaV -> anchorH, anchorV;  extra, other ->
// rect1, rect2;  diveReady -> byte2;  originCell, originPiece -> long2,
// long3;  bounce -> real1;  itemFlag -> byte25;  spawnH, spawnV ->
// short11, short12;  master -> attached.  A lift's state, counter and
// stepDir are its held flag, channel and animDir (lifts.h).
#pragma once

#include <cstdint>

#include "engine/math/momentum.h"
#include "engine/sprites/sprite_class.h"
#include "platform/types.h"

class Weapon;

class SpriteBaseVT : public SpriteClass {
public:
    void Reset();
    void Activate();

    Point moveDelta{};  // movement since the sprite was last drawn
    int32_t count0{};   // game use (the hero: a sound channel)
};

class SpriteVT : public SpriteBaseVT {
public:
    // Back to the start values, the clip the whole level; a held weapon is
    // let go.
    void Reset();
    // clipRect = the level's bounds.
    void ResetClip();

    // Takes the weapon unless another sprite holds it already.
    void LinkWeapon(Weapon* w);
    // Lets go of the held weapon, which then lies loose.
    void UnlinkWeapon();
    // The held weapon; none when there is none, or when action > 0 and the
    // weapon's action is another.
    Weapon* HasWeapon(int16_t action) const;

    Rect rect1{}, rect2{}, rect3{};  // game use: saved rectangles
    int8_t byte1{}, byte2{}, byte3{}, byte4{}, byte5{}, byte6{}, byte7{}, byte8{};
    int8_t byte9{};
    int8_t byte10{}, byte11{};
    int16_t short1{};
    int16_t short2{}, short3{};
    int8_t byte12{}, byte13{};
    int32_t long1{};
    int8_t byte14{}, byte15{};
    MomentumPoint momentum;  // a point easing toward a target
    Point point1{};
    int8_t byte16{}, byte17{};
    int16_t short4{}, short5{};
    int8_t byte18{}, byte19{}, byte20{}, byte21{}, byte22{}, byte23{}, byte24{};
    int16_t short6{}, short7{}, short8{}, short9{};
    int32_t long2{}, long3{};
    int16_t short10{};
    float real1{}, real2{};
    int8_t byte25{}, byte26{}, byte27{}, byte28{};
    int16_t short11{}, short12{};
    SpriteVT* attached{};  // what the sprite carries or is tied to
    Weapon* weapon{};      // the weapon it holds
};

// A pickup item; a note item keeps its text.
class ItemVT : public SpriteVT {
public:
    Str255 noteText{};
};

class Weapon : public SpriteBaseVT {
public:
    void Reset();
    SpriteVT* MasterSprite() const { return master; }

    int8_t falling{};  // dropped or knocked away
    int8_t onFloor{};
    int8_t weapByte1{};  // a thrown knife has bounced off a wall
    int8_t weapByte2{};  // the hero lost it without meaning to: a room restart keeps it
    int8_t weapByte3{};  // drawn in front of the hero
    int8_t blocked{};    // a henchman blocks the hero's swing with it; a whip henchman's whip
    int32_t weapLong1{}, weapLong2{};
    SpriteVT* master{};  // the holder; none while it lies loose
};
