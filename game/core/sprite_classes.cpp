/*
 * Puts sprites back to their start values and ties weapons to their holders. Each Reset runs its
 * parent class's Reset first and then sets its own fields. A held weapon is recorded twice, in the
 * holder's weapon and in the weapon's master, and LinkWeapon and UnlinkWeapon change both
 * together.
 */
#include "game/core/sprite_classes.h"

#include "engine/sprites/level_view.h"

void SpriteBaseVT::Reset() {
    SpriteClass::Reset();
    moveDelta = Point{};
    count0 = 0;
}

void SpriteBaseVT::Activate() {
    SpriteClass::Activate();
    // Movement left from before would otherwise count as not yet drawn.
    moveDelta = Point{};
}

void SpriteVT::Reset() {
    SpriteBaseVT::Reset();
    ResetClip();
    // Comes after the parent's Reset, so the saved rectangles copy the one it leaves.
    rect3 = rect2 = rect1 = base.rect;
    byte1 = byte2 = byte3 = byte4 = byte5 = byte6 = byte7 = byte8 = 0;
    byte9 = byte10 = byte11 = 0;
    short1 = short2 = short3 = 0;
    byte12 = byte13 = 0;
    long1 = 0;
    byte14 = byte15 = 0;
    momentum.Reset();
    point1 = Point{};
    byte16 = byte17 = 0;
    short4 = short5 = 0;
    byte18 = byte19 = byte20 = byte21 = byte22 = byte23 = byte24 = 0;
    short6 = short7 = short8 = short9 = 0;
    long2 = long3 = -1;
    short10 = 0;
    real1 = real2 = 0.0f;
    byte25 = byte26 = byte27 = byte28 = 0;
    short11 = short12 = 0;
    // The weapon is let go before the link is dropped, so that it does not
    // stay tied to a sprite that no longer holds it.
    UnlinkWeapon();
    attached = nullptr;
}

void SpriteVT::ResetClip() { clipRect = LevelBounds(); }

void SpriteVT::LinkWeapon(Weapon* w) {
    // A refused weapon leaves both sides unchanged, so the sprite keeps what it held.
    if (!w || w->master) return;
    weapon = w;
    w->master = this;
}

void SpriteVT::UnlinkWeapon() {
    if (!weapon) return;
    weapon->master = nullptr;
    weapon = nullptr;
}

Weapon* SpriteVT::HasWeapon(int16_t action) const {
    if (!weapon) return nullptr;
    if (action > 0 && weapon->base.action != action) return nullptr;
    return weapon;
}

void ItemVT::Reset() {
    SpriteVT::Reset();
    noteText[0] = 0;
}

void Weapon::Reset() {
    SpriteBaseVT::Reset();
    falling = onFloor = 0;
    weapByte1 = weapByte2 = weapByte3 = 0;
    blocked = 0;
    weapLong1 = weapLong2 = -1;
    master = nullptr;
}
