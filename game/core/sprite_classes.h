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
// The roles each family keeps here are named in its game/*/..._roles.h.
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
    // SpriteVT's reset, and no note text: a slot's text stays with the note
    // that had it.
    void Reset();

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
