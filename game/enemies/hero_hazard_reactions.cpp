/*
 * Decides what a touch costs the hero. HeroHitHench does its own contact tests on the henchman
 * under henchNum; the blade, eye and fire handlers take the contact as settled, the last two
 * reading the shared cursors eyeNum and fireNum, which the caller must have set. Owned armour can
 * turn a death into lost health or a stun, and a piece still showing its animation can spare him
 * the next loss too. AcidPuddle writes the surface line and the steps to live that Puddle later
 * reads.
 */
#include "game/enemies/hero_hazard_reactions.h"

#include "engine/app/random.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_roles.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/enemies/hit_rules.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_stats.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/spark.h"
#include "game/objects/weapon_drop.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kWhipHench = 0, kShovelHench = 2, kFighterHench = 3;
constexpr int8_t kBurningEye = 0, kSlimeEye = 1, kMedusaEye = 3;
constexpr int16_t kPuddleHarmless = 17;  // a puddle whose lifetime is below this is harmless
constexpr int16_t kSwingFrame = 2, kLashFrame = 7;

bool Touches(const Rect& r) { return RectsOverlap(r, HERO.realRect); }
void AtHero(ALSound* sound) { PlaySound_RU3(sound, NextChanRU3(), &HERO.base.drawRect, 255, 60, 0); }
RGBAColor16 AcidGreen() { return QuickRGBA16(8, 31, 0, 32); }

void SwitchOff(SpriteVT& s) {
    s.base.on = 0;
    s.attached = nullptr;  // master
}

// The henchman's weapon strikes on the forward swing's frame 2, once: the
// swing then runs back.
void SwingHit(Henchman& hench) {
    const int16_t a = hench.base.action;
    Weapon* weapon = hench.HasWeapon(0);
    if ((a != action::s_henchswing && a != action::b_henchswing) || hench.animDir != 1 ||
        hench.base.step != kSwingFrame || !weapon)
        return;
    // A copy, so the weapon itself stays put: facing right, a rect from 100 to 140 strikes as 96
    // to 136, two pixels higher.
    Rect blow = weapon->base.rect;
    OffsetRect(&blow, int16_t(-4 * hench.facing), -2);
    if (!Touches(blow)) return;
    // Only a hero standing or running, armed or not, is put into weaphit; in other actions he
    // takes the loss without it.
    if (IsAction(HERO.base.action, {action::stand, action::run})) {
        HeroStand();
        AlignNextAction(&HERO, action::weaphit, 0, 3, -1);
    } else if (IsAction(HERO.base.action, {action::weapstand, action::weaprun})) {
        HeroStand();
        AlignNextAction(&HERO, action::weaphit, 0, 6, -1);
    }
    AtHero(&pummelSND);
    // In a jump he keeps his speed, so the blow does not stop him in the air.
    if (!IsAction(HERO.base.action, {action::jump, action::runjump})) HERO.speedH = HERO.speedV = 0;
    if (Weapon* held = HERO.HasWeapon(0)) held->blocked = 0;
    if (OwnsArmour(kBodyArmourPiece)) {
        HeroHealth(-10);
    } else {
        HeroSound(&deathSND[1]);
        HeroHealth(-20);
    }
    if (HERO.health == 0) HeroKill(hench.facing);
    else if (OwnsArmour(kBodyArmourPiece)) StatusArmor(kBodyArmourPiece, 1, 1);
    hench.base.actionCount = 2;  // frameDelay
    // SwingHit asks for animDir 1, so turning the swing back keeps one blow from counting twice.
    hench.animDir = -1;          // stepDir
    henchman::StateT(hench) = HERO.health > 0 ? 1 : 0;  // the swing struck him
}

// Shoved out of the henchman one pixel at a time, the way he faces.
void PushOut(const Henchman& hench) {
    // The loops test realRect, so it is moved with each shift. Facing left with his left at 90 and
    // the body's right at 95, he goes five pixels right; each pass closes one pixel, so the loop
    // ends.
    Rect& hero = HERO.realRect;
    const Rect& body = hench.realRect;
    if (HERO.facing == -1) {
        while (hero.left < body.right) {
            OffsetSprite_VT(HERO, 1, 0);
            hero.left++, hero.right++;
        }
    } else if (HERO.facing == 1) {
        while (body.left < hero.right) {
            OffsetSprite_VT(HERO, -1, 0);
            hero.left--, hero.right--;
        }
    }
}

void BodyHit(Henchman& hench) {
    // In these actions his body contact does not count; SwingHit and WhipHit have no such list.
    if (IsAction(HERO.base.action, {action::swingmstar, action::weapblock, action::weapswing, action::weapduck,
                                    action::dizzy, action::bumpwall, action::hitwall}))
        return;
    const bool lashing =
        henchman::Kind(hench) == kWhipHench && hench.base.action == 0 && hench.base.step == kLashFrame;
    if (!(henchman::Alive(hench) && Touches(hench.realRect)) && !(lashing && Touches(henchman::Extra(hench))))
        return;
    const int8_t dir = AwayDirection(hench.realRect);
    // These two kinds only throw him back and out of their body; touching the others kills.
    if (henchman::Kind(hench) == kShovelHench || henchman::Kind(hench) == kFighterHench) {
        HeroBounce(dir, &hench.realRect);
        PushOut(hench);
    } else {
        HeroKill(dir);
    }
}

void WhipHit(const Henchman& hench) {
    const Weapon* whip = hench.HasWeapon(0);
    if (!whip || whip->base.action != action::whip || whip->base.step != kLashFrame || !Touches(whip->base.rect))
        return;
    const int8_t dir = AwayDirection(hench.realRect);
    if (!OwnsArmour(kBodyArmourPiece)) return HeroKill(dir);
    // Armour already showing means the lash does nothing; clearing stunned keeps this stun from
    // making TestBlackKnight's lunge deadly.
    if (!ArmourShowing(kBodyArmourPiece) && HeroStun(dir, -45)) {
        StatusArmor(kBodyArmourPiece, 1, 1);
        HERO.stunned = 0;
    }
}

// Boots let the hero stand on a puddle at the cost of health once a boots
// animation; sunk into it, or without them, he burns.
void Puddle(SpriteVT& puddle) {
    if (effect::Count(puddle) < kPuddleHarmless) return;  // its steps to live
    // He must stand more than 4 pixels above the puddle's bottom: with that at 200, a hero bottom
    // of 195 is on it and 196 is sunk in.
    if (OwnsArmour(kBootsPiece) && HERO.realRect.bottom + 4 < puddle.base.rect.bottom) {
        if (ArmourShowing(kBootsPiece)) return;
        HeroHealth(-20);
        if (HERO.health == 0) {
            HeroKill(AwayDirection(puddle.base.rect));
        } else {
            StatusArmor(kBootsPiece, 1, 1);
            AtHero(&owSND);
        }
        DoSmokePuff(CentreH(HERO.realRect), int16_t(puddle.posV));  // posV: surface line
        return;
    }
    // The 0 leaves the puddle on, unlike a drop, which is used up by its splash.
    HeroShock(3);
    AcidSplash(&puddle, 0);
}

void Fireball(SpriteVT& fireball) {
    if (hero::Immune(HERO) || hero::ShieldCharged(HERO)) {
        DoSmokePuff(CentreH(fireball.base.rect), CentreV(fireball.base.rect));
    } else {
        // The boss eye's fireballs are known by their lookup pointer. The null test comes first so
        // that a fireball with none cannot match an empty table entry.
        const bool bossEye = fireball.lookup != nullptr &&
                             (fireball.lookup == bossEyeTABLE[0] || fireball.lookup == bossEyeTABLE[1]);
        HeroShock(bossEye ? 2 : 1);
    }
    SwitchOff(fireball);
}
}  // namespace

void HeroHitHench() {
    Henchman& hench = HENCH[uint32_t(henchNum)];
    // Each test runs whatever the one before did, so one call can strike him more than once.
    SwingHit(hench);
    BodyHit(hench);
    WhipHit(hench);
}

void HeroHitSwingBlade() {
    DropWeapon(&HERO, 1, 0, 0);
    HeroSound(&tripSND);
    ChangeActionCentred(HERO, action::bladehang);
    const bool leftOfBlade = CentreH(HERO.realRect) < CentreH(swingBLADE.hitRect);
    HERO.base.flipH = leftOfBlade ? 0 : 1;
    HERO.facing = leftOfBlade ? 1 : -1;
    HeroDeath();
    // Cleared last, so no speed that HeroDeath might give him is left.
    HERO.speedH = HERO.speedV = 0;
}

void HeroTouchEye() {
    SpriteVT& eye = EYE[uint32_t(eyeNum)];
    switch (enemy::Kind(eye)) {
        case kBurningEye:
            HeroShock(1);
            break;
        case kSlimeEye:
            AcidSplash(&eye, 0);
            HeroShock(3);
            break;
        case kMedusaEye:
            HeroStone();
            break;
        default:
            break;
    }
}

void HeroTouchFireball() {
    SpriteVT& fire = FIRE[uint32_t(fireNum)];
    switch (fire.base.action) {
    case action::acidpuddle: Puddle(fire); break;
    case action::aciddrop:
        HeroShock(3);
        AcidSplash(&fire, 1);
        break;
    case action::rock:
        HeroKill(0);
        SwitchOff(fire);
        break;
    case action::eyefire:
    case action::fireball: Fireball(fire); break;
    default: break;
    }
}

void AcidSplash(SpriteVT* sprite, uint8_t switchOff) {
    SoundAtMain(&acidSND, *sprite);
    const int16_t h = CentreH(sprite->base.rect), v = CentreV(sprite->base.rect);
    DoSmokeCloud(h, v);
    DoSparks(20, 5, 7, AcidGreen(), h, v, 0, -1, -1, 1);
    if (switchOff) SwitchOff(*sprite);
}

void AcidPuddle(SpriteVT* drop) {
    // Kept because the new action and StandOnFrame refit the rect; r below is the live one.
    const Rect old = drop->base.rect;
    StartAction(*drop, action::acidpuddle, int8_t(RandomOf(4) & 3));
    Rect& r = drop->base.rect;
    StandOnFrame(*drop, CentreH(old), old.bottom);
    OffsetRect(&r, 0, 8);
    SoundAtMain(&acidSND, *drop);
    // A drop landing with its bottom at 300 gives a puddle bottom of 308 and a surface at 302,
    // which is where Puddle puts its smoke.
    drop->posV = r.bottom - 6;  // the surface line
    DoSmokePuff(CentreH(r), int16_t(drop->posV));
    DoSparks(20, 5, 7, AcidGreen(), CentreH(r), int16_t(CentreV(r) - 9), 0, -1, -1, 1);
    effect::Count(*drop) = GameSecs(3);  // its steps to live
    effect::AuxLong(*drop) = 0;
}
