// The per-level record of the current level: side and door exits, switch
// combinations, wall bits and general-purpose flags, shorts, longs and points
// that the level flow and the level's objects fill and read.
//
// Names other parts of the game use for the general-purpose fields:
//   invadersLevel (the room is "Invaders") -> levelFlag1;  coin,
//   trappedKeyhole (0 or 1, drawn at each restart: which keyholes drop
//   their weight) -> levelFlag2;  bucketPouring -> levelFlag7;
//   parachuteRate (in "Airborne")
//   -> levelFlag4;  rockThrow (shared by the game loop and the rocks) ->
//   levelFlag5;  dragonTrigger -> levelFlag6;  outdoorAmbience ->
//   ambientSounds;  forestForeground -> scrollForeground.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "platform/types.h"

class LevelExtra {
public:
    LevelExtra() { Reset(); }

    // Every field to its start value: the six named arrays made anew at their
    // sizes (8, 8, 3, 3, 9, 8), all zero; wallBits, the random door
    // choice and the backdrop strip (stripRect, sceneryKind, stripLoaded)
    // are kept: the strip stays loaded until a level loads another.
    void Reset();

    Array<int16_t> sideExits;  // "sideExit"
    Array<int16_t> doorExits;  // "doorExit"
    Str255 levelText{};
    uint8_t levelFlag1{}, levelFlag2{};
    uint8_t exitDelay{};  // steps the level change waits before the hero leaves
    uint8_t levelFlag4{}, levelFlag5{}, levelFlag6{}, levelFlag7{}, levelFlag8{}, levelFlag9{}, levelFlag10{},
        levelFlag11{}, levelFlag12{};
    int16_t levelShort1{}, levelShort2{}, levelShort3{}, levelShort4{}, levelShort5{}, levelShort6{};
    int32_t levelLong1{}, levelLong2{}, levelLong3{}, levelLong4{};
    uint8_t levelFlag13{}, levelFlag14{}, levelFlag15{};
    uint8_t airborne{};  // the level "Airborne": side exits do not count, no shield
    uint8_t levelFlag17{}, levelFlag18{}, levelFlag19{}, levelFlag20{};
    Array<int8_t> comboMatch;    // "comboMatch"
    Array<int8_t> comboSwitch;   // "comboSwitch"
    Array<uint8_t> switchReady;  // "switchReady"
    Array<uint8_t> startSwitch;  // "startSwitch"
    uint8_t levelFlag21{};
    uint8_t heroCarried{};  // a gargoyle or a banshee carries the hero off
    uint8_t liftHandle{};   // the lift handle has been pulled
    uint8_t levelFlag24{}, levelFlag25{}, levelFlag26{};
    Point levelPoint1{}, levelPoint2{};
    int8_t fireCount{};       // the fireplace's fire counter
    uint8_t fireDelay{};      // the fire's cooling delay
    Rect fireRect{};          // the fireplace, level coordinates
    int16_t fireCell{};       // the fireplace's cell
    Array<uint8_t> wallBits;  // sized and filled by the wall builders
    int16_t levelShort8{}, levelShort9{};
    Point levelPoint5{}, levelPoint6{};
    uint8_t levelFlag29{}, levelFlag30{};
    // The level's own stair pieces, from the first step pair of its piece
    // sets (0: none): the piece before the property-249 piece, and that one.
    uint16_t customStair1{}, customStair2{};
    uint8_t laboratory{};  // the level is "Laboratory"
    uint8_t hasWater{};    // a piece set of the level is "Water"
    uint8_t hasRoots{};    // a piece set of the level is "Tangled Roots"
    // The three-switch puzzle: comboMatch holds the combination, an
    // ordering of 0, 1 and 2; comboSwitch the channels of the last untied
    // pulls, comboCount how many, comboSolved set once it is solved.
    uint8_t comboCount{};
    uint8_t comboSolved{};
    // Outdoor rooms: crickets and the owl at night, the rooster at dawn, the
    // steps before the rooster may crow again.
    uint8_t ambientSounds{};
    uint8_t roosterDelay{};
    uint8_t scrollForeground{};  // the forest foreground scrolls in front of the room
    uint32_t labelBright[4]{};   // the laboratory labels' green, by custom-level slot
    // The scenery behind the room: the strip picture's rectangle in
    // backStripPMAP, its kind (0 none, 2 mountains, 3 giant tree, 4 end-scene
    // water) and whether the mountain strip is loaded.
    Rect stripRect{};
    uint8_t sceneryKind{};
    uint8_t stripLoaded{};
    // The random doors: how many choices the room's stamps offer, and the
    // one that opens now (kept over room changes).
    uint8_t randCount{};
    uint8_t randChoice{};
    // Set by the room's stamps when its objects are placed: the room the
    // hero falls into out of its bottom (empty: none), its echo, the swarms
    // and birds of the view activation and the zone the swarms keep to (the
    // big bird waits for the hero in it too).
    Str31 fallLevel{};
    uint8_t echoHall{}, echoCave{};
    uint8_t mosquitoSwarms{}, birdFlocks{}, dayBirds{};
    Rect swarmZone{};
    // Steps before a rat or snake hole may release another pest, and before
    // another swarm may cross the view.
    int16_t pestHoleDelay{}, swarmDelay{};
    // The big bird's waiting: set once in a room, kept over its restarts.
    uint8_t bigBirdTimersSet{};
    int16_t bigBirdDelay{}, bigBirdCountdown{};
    // Steps before the storm clouds drift or fade again, shared by both.
    uint8_t cloudTick{};
    // Steps before the black knight's next bat may come.
    uint8_t batDelay{};
};
