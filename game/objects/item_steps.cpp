/*
 * Advances pickup items by one step. AnimateItem plays out splashes and fades new items in, while
 * MoveItem bobs the item, adds sparkles to treasure and trophies and lets loose items fall. The
 * two meet in item::Option: a value of 1 keeps MoveItem from calling Fall, and the end of the fade
 * clears it, which lets the item drop.
 */
#include "game/objects/item_steps.h"

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/hero/floor_tests.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/belts.h"
#include "game/objects/effect_roles.h"
#include "game/objects/item_roles.h"
#include "game/objects/splash.h"

namespace {

constexpr int8_t kBombItem = 5;
constexpr int32_t kFastestFall = 24;
constexpr int16_t kInvadersSurface = 415;
constexpr int8_t kSparkleDelay = 4;
constexpr int32_t kHalfSize = 0x8000;

// The bob offset eases up and down, an update every third step.
void Bob(ItemVT& item) {
    int8_t &speed = item::BobSpeed(item), &target = item::BobTarget(item), &delay = item::BobDelay(item);
    if (delay != 0) {
        delay--;
        return;
    }
    // When the speed reaches the target it is held for one update while the target flips. From
    // speed 0, target -1 and offset 0, the offsets run -1, -2, -2, -1, 0, 0 and then repeat.
    if (speed == target)
        target = int8_t(-target);
    else
        speed = int8_t(speed + (speed < target ? 1 : -1));
    delay = 2;
    item::BobOffset(item) = int8_t(item::BobOffset(item) + speed);
}

// The highest free special becomes a half-size sparkle near the item's
// centre; with none free the item tries again next step.
void Sparkle(ItemVT& item) {
    if (item.timer != 0) {
        item.timer--;
        return;
    }
    SpriteVT* s = TakeEffectSlot(SPEC, specNum, action::orbshine);
    if (!s) return;
    const Point centre = RectCentre(item.base.rect);
    const auto dv = int16_t(RandomOf(18));
    const auto dh = int16_t(RandomOf(20));
    CentreOnFrame(*s, int16_t(centre.h - dh + 10), int16_t(centre.v - dv + 16));
    if (item.base.action == action::treasure) {
        s->color.red = 32, s->color.green = 24, s->color.blue = 12;
    } else {
        s->color.SetBright(32);
        effect::Front(*s) = item::InFront(item);
    }
    effect::Kind(*s) = 1;  // a one-shot sparkle over treasure or a trophy
    s->SpriteBaseVT::Activate();
    s->scale = kHalfSize;
    s->speedH = s->speedV = 0;
    s->level = 0;  // level: bright
    s->animDir = 1;
    item.timer = kSparkleDelay;
}

// A bomb item landing at full speed blows up in a free bomb's place.
void LandBombItem(ItemVT& item) {
    SpriteVT* slot = TakeCleanSlot(BOMB, bombNum);
    // With no free bomb slot the item stays on, and Fall simply brings it to rest.
    if (!slot) return;
    SpriteVT& bomb = *slot;
    item.base.on = 0;
    bomb.base.rect = item.base.rect;
    bomb.count0 = int32_t(NextChanRU3());  // count0: soundChannel
    ExplodeBomb(&bomb, 4, nullptr);
}

void Fall(ItemVT& item) {
    // A speed of 22 plus 4 gives 26, which the next line cuts back to 24.
    if (item.speedV <= kFastestFall - 1) item.speedV += item.base.action == action::armor ? 2 : 4;
    if (item.speedV > kFastestFall) item.speedV = kFastestFall;
    if (item.speedH < 0) item.speedH++;
    if (item.speedH > 0) item.speedH--;
    OffsetSprite_VT(item, int16_t(item.speedH), 0);
    if (levelEXTRA.levelFlag1) {  // levelFlag1: the room is "Invaders"
        OffsetSprite_VT(item, 0, int16_t(item.speedV));
        // Lifts the item pixel by pixel until its bottom is back at 415, with n limiting the
        // number of tries. While Option stays 1, MoveItem no longer calls Fall, and the target of
        // -1 starts Bob.
        for (int32_t n = mainLEVEL.levelRect.bottom; n > 0 && item.base.rect.bottom > kInvadersSurface; n--) {
            OffsetSprite(item, 0, -1);
            item.moveDelta = Point{};
            item::Option(item) = 1;  // it floats
            item::BobTarget(item) = -1;
        }
        return;
    }
    if (!MoveSprite_V(&item, 0, 1)) return;
    // The bomb test needs the landing speed, so it must come before speedV is cleared; only a fall
    // at the full 24 passes it.
    if (item::Kind(item) == kBombItem && item.speedV > kFastestFall - 1) LandBombItem(item);
    item.speedV = 0;
}

}  // namespace

void AnimateItem(ItemVT& item) {
    if (item.base.action == action::splash) {
        AnimateSprite_Splash(&item);
        return;
    }
    if (item::Option(item) != 1 || item.level > 31) return;
    item.level = int8_t(item.level + 1);
    // The brightness climbs by 1 a step up to 23, and the next step jumps from 24 straight to 32,
    // which ends the fade.
    if (item.level > 23) item.level = 32;
    item.color.SetBright(item.level);
    if (item.level == 32) item::Option(item) = 0;
}

void MoveItem(ItemVT& item) {
    if (item::BobTarget(item) != 0) Bob(item);
    if (item.base.action == action::treasure || item.base.action == action::trophy) Sparkle(item);
    CheckBeltRoll(&item, 1);
    // Standing on a floor is not enough to rest: an item with vertical speed left still goes
    // through Fall, where landing clears that speed.
    const bool rests = CheckFloors(&item, 0, 0, 1) && item.speedV == 0;
    if (!rests && item::Option(item) != 1) Fall(item);
}
