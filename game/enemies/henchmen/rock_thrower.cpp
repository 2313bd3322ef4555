/*
 * Lets a henchman beside a pile lift an object, turn round and throw it to the other side.
 * HenchCheckThrowType() finds the pile in the level map, AnimateStanding() waits for the cooldown
 * and a free boulder, and AnimateThrowing() carries the load in hench.attached through the wind-up
 * until HenchThrowBoulder() gives it speed and lets go. animDir is 1 on the way to the throw and
 * -1 on the way out of it. HenchDropBoulder() serves a henchman killed with a load in hand.
 */
#include "game/enemies/henchmen/rock_thrower.h"

#include "engine/app/random.h"
#include "engine/core/errors.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/henchmen/henchman_fighting.h"
#include "game/herofile/hero_file.h"
#include "game/objects/boulders.h"
#include "game/objects/trap_roles.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kPileReach = 40, kPileHeight = 16;
constexpr int16_t kObjectPoint = 0, kHandPoint = 4;
constexpr int8_t kLastWindUpStep = 3;
constexpr int32_t kThrowSpeed = 2560, kDropSpeed = 1024, kLobSlowing = 1280;

struct Pile {
    uint16_t piece;
    int16_t object;
};
constexpr Pile kPiles[] = {
    {3092, action::boulder}, {3348, action::barrel},  {1940, action::barrel}, {3094, action::steelball},
    {3606, action::logroll}, {3609, action::logroll}, {3604, action::drum},
};

int16_t ObjectOfPile(uint16_t piece) {
    for (const Pile& pile : kPiles)
        if (pile.piece == piece) return pile.object;
    return -1;
}

int Skill() { return heroFILE.SkillLevel(); }

// A cooldown drawn between two times in seconds, traced as the throwing
// tick's draw.
#define THROW_COOLDOWN(lo, hi)                                                                             \
    int16_t(RandomRange_Trace(GameSecs(lo##f), GameSecs(hi##f), __FILE__, __LINE__, "AnimateHenchmen_Throwing", \
                              "RandomRange( GameSecs( " #lo " ), GameSecs( " #hi " ) )"))

// Steps until the next throw may start, by kind and skill.
int16_t ThrowCooldown(int8_t kind) {
    if (kind == kBreweryHench) {
        switch (Skill()) {
        case 0: return GameSecs(8.5f);
        case 1: return GameSecs(6.5f);
        // The macro pastes an f onto each bound and also turns it into text for the trace, so the
        // bounds must be literals with a decimal point, not variables.
        case 2: return THROW_COOLDOWN(5.15, 5.40);
        default: return THROW_COOLDOWN(4.0, 4.30);
        }
    }
    switch (Skill()) {
    case 0: return THROW_COOLDOWN(4.30, 6.30);
    case 1: return THROW_COOLDOWN(3.30, 5.30);
    case 2: return THROW_COOLDOWN(2.45, 4.45);
    default: return THROW_COOLDOWN(2.0, 4.0);
    }
}
#undef THROW_COOLDOWN

int16_t CentreX(const Rect& r) { return int16_t(r.left + (r.right - r.left) / 2); }

void AlignLoad(Henchman& hench) {
    if (hench.attached) AlignSprite(&hench.attached->base, kObjectPoint, &hench.base, kHandPoint);
}

void Move(Henchman& hench, int f, int by) { OffsetSprite(hench, int16_t(f * by), 0); }

void SetFlipByFacing(Henchman& hench) { hench.base.flipH = int16_t(hench.facing == -1 ? 1 : 0); }

// Keeps the right edge when facing right and the left edge when facing
// left: the throw turns him around that edge.
void RefitAgainstFacing(Henchman& hench) { HenchRefitByFacing(hench, int8_t(-hench.facing)); }

// Bends over the pile, lifts the object and starts the wind-up.
void LiftObject(Henchman& hench) {
    StartAction(hench, action::henchthrow);
    HenchRefitByFacing(hench, hench.facing);
    Move(hench, hench.facing, 1);
    hench.animDir = 1;
    // AnimateStanding() has just asked FreeBoulder(), so a failure is reported as an error. He
    // then winds up empty-handed, which AlignLoad() and HenchThrowBoulder() allow for.
    hench.attached = NewBoulder(0, 0);  // master
    if (!hench.attached) {
        ErrorDialog("NewBoulder() couldn't find a boulder to throw!", "MoveHenchmen()", 0, 1);
        return;
    }
    AlignLoad(hench);
    if (henchman::Kind(hench) == kBreweryHench) {
        char side = 0;
        short object = -1;
        // A rock thrower keeps what NewBoulder() gave, whatever the pile; a brewery henchman's
        // load becomes the pile's object. side goes unused, as he already faces the pile.
        HenchCheckThrowType(&hench, &side, &object);
        if (object != -1 && object != action::boulder) {
            const int16_t kept = hench.attached->base.prevAction;
            StartAction(*hench.attached, object);
            hench.attached->base.prevAction = kept;
        }
    }
    hench.base.actionCount = 1;  // stepTime
}

void AnimateStanding(Henchman& hench) {
    if (hench.animDir == 1) {
        // Zero stands for no pile: the search writes the side straight into facing and leaves it
        // alone when it finds none.
        hench.facing = 0;
        short object = -1;
        HenchCheckThrowType(&hench, reinterpret_cast<char*>(&hench.facing), &object);
        if (!FreeBoulder() || hench.facing == 0) return;
        if (hench.base.step <= 0) {
            if (henchman::CountJ(hench) != 0) return;  // cooling down
            hench.base.step = 1;
            HenchRefit(hench);
            SetFlipByFacing(hench);
            // The cooldown starts as he bends, not at the release, so the lift and the throw use
            // up part of it.
            henchman::CountJ(hench) = ThrowCooldown(henchman::Kind(hench));
            hench.base.actionCount = 1;  // stepTime
            return;
        }
        return LiftObject(hench);
    }
    if (hench.animDir != -1) return;
    if (hench.base.step > 0) {
        hench.base.step--;
        HenchRefit(hench);
        if (hench.base.step == 0) hench.base.flipH = 0;
        hench.base.actionCount = 1;  // stepTime
        return;
    }
    RefitAgainstFacing(hench);
    hench.animDir = 1;
}

void AnimateThrowing(Henchman& hench) {
    // This is the facing at the start of the tick. At step 3 it is still the old one, so the move
    // there reads hench.facing; from step 4 on it points away from the pile.
    const int f = hench.facing;
    // Steps 1 to 4 wind up, the next tick swings the load over and the one after releases it. With
    // the pile on his right the four moves are +5, -5, -5 and -8 pixels.
    if (hench.animDir == 1 && hench.base.step <= kLastWindUpStep) {
        hench.base.step++;
        HenchRefit(hench);
        switch (hench.base.step) {
        case 1:
            Move(hench, f, 5);
            HenchSound(&hthrowSND, hench);
            break;
        case 2: Move(hench, f, -5); break;
        case 3:
            hench.facing = int8_t(-hench.facing);  // he turns around
            hench.base.flipH = 0;
            Move(hench, hench.facing, 5);
            break;
        default:
            SetFlipByFacing(hench);
            Move(hench, f, 8);
            break;
        }
        AlignLoad(hench);
    } else if (hench.animDir == 1) {
        hench.animDir = -1;
        SetFlipByFacing(hench);
        hench.base.step = 1;
        RefitAgainstFacing(hench);
        Move(hench, f, 1);
        if (SpriteVT* load = hench.attached) {
            // AlignLoad() is not called on this tick, so the load is shifted by hand; only a
            // barrel keeps its height.
            const int16_t down = load->base.action == action::barrel ? 0 : 20;
            OffsetSprite(*load, int16_t(16 * f), down);
        }
    } else if (hench.animDir == -1) {
        StartAction(hench, action::henchstand, 1);
        RefitAgainstFacing(hench);
        Move(hench, f, -15);
        hench.animDir = -1;
        HenchThrowBoulder(&hench);
    }
    hench.base.actionCount = 1;  // stepTime
}
}  // namespace

void HenchCheckThrowType(SpriteVT* h, char* side, short* object) {
    *object = -1;
    const Rect& r = h->base.rect;
    // Left is tried first and wins when both sides have a pile. A centre of 120 and a bottom of
    // 200 probe 80, 184 and then 160, 184.
    for (int s = -1; s <= 1; s += 2) {
        const int32_t cell =
            mainLEVEL.GetPieceNumber(int16_t(CentreX(r) + kPileReach * s), int16_t(r.bottom - kPileHeight));
        if (cell >= 0 && cell < mainLEVEL.NumPieces()) *object = ObjectOfPile(mainLEVEL.GetPiece(4, cell));
        if (*object != -1) {
            *side = char(s);
            return;
        }
    }
}

void AnimateHenchmen_Throwing() {
    Henchman& hench = CurrentHench();
    // Tested first, since the request leaves him in henchstand and AnimateStanding() would go on
    // throwing.
    if (hench.base.action == action::henchstand && hench.base.nextAction == action::b_henchgrab)
        return HenchGrabWeapon();  // told to take up a weapon: he throws no more
    if (hench.base.action == action::henchstand) AnimateStanding(hench);
    else AnimateThrowing(hench);
}

void HenchThrowBoulder(Henchman* h) {
    SpriteVT* o = h->attached;
    if (!o) return;
    const int f = h->facing;
    o->facing = int8_t(f);
    o->speedH = kThrowSpeed * f;
    const int16_t kind = o->base.action;
    float& gravity = trap::FallAccel(*o);
    float& bounce = trap::BounceFactor(*o);
    if (kind == action::steelball) {
        gravity = 256.0f, bounce = 0.8f, o->speedV = -2048, o->speedH = 1280 * f;
        // The draw stands before the skill test, so random numbers are used up at low skills too;
        // swapping the two would change the sequence.
        if (RandomOf(3) == 0 && Skill() >= 2) o->speedH = 1036 * f;
        else if (RandomOf(3) == 0 && Skill() == 3) o->speedH = 1536 * f;
    } else {
        if (kind == action::barrel || kind == action::drum) {
            o->speedV = -1024, gravity = 170.0f, bounce = 0.65f, o->speedH = int32_t(2611.2f * float(f));
            if (RandomOf(3) == 0 && Skill() >= 2)
                gravity = 170.0f, bounce = 0.65f, o->speedH = int32_t(3123.2f * float(f));
            // A separate test, not an else: at skill 3 both draws can succeed, and this one then
            // replaces the values set before it.
            if (RandomOf(3) == 0 && Skill() == 3)
                gravity = 155.0f, bounce = 0.57f, o->speedH = int32_t(2355.2f * float(f));
        } else {
            o->speedV = -512, gravity = 200.0f, bounce = 0.65f;
            if (RandomOf(2) == 0) o->speedH = 2432 * f;
            else if (RandomOf(3) == 0 && Skill() >= 2) o->speedH = 2112 * f, bounce = 0.62f;
            else if (RandomOf(3) == 0 && Skill() == 3) o->speedH = 2816 * f, o->speedV = -256, bounce = 0.62f;
        }
        // Subtracting along f slows both directions alike: -2560 to the left becomes -2560 + 1280
        // = -1280. Steel balls are never lobbed.
        if (h->extraFlagA) o->speedH -= kLobSlowing * f, gravity = 200.0f, bounce = 0.74f;  // lob
    }
    trap::Option(*o) = int8_t(h->extraFlagB ? 1 : 0);  // passes through floors
    // Positions are held in 256ths of a pixel: a centre at 100 is stored as 25600.
    o->posH = int32_t(CentreX(o->base.rect)) * 256;
    o->posV = int32_t(o->base.rect.top + (o->base.rect.bottom - o->base.rect.top) / 2) * 256;
    h->attached = nullptr;
}

void HenchDropBoulder(Henchman* h) {
    SpriteVT* o = h->attached;
    if (!o) return;
    const int16_t kind = o->base.action;
    if (kind != action::boulder && kind != action::barrel && kind != action::drum && kind != action::logroll) return;
    // The throw sets vertical speed, gravity and bounce and clears attached, which is why the
    // object is kept in o; only its horizontal speed is then replaced by the slower one.
    HenchThrowBoulder(h);
    o->speedH = kDropSpeed * h->facing;
    o->facing = h->facing;
}
