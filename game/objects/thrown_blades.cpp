/*
 * Changes the motion of thrown blades when they hit something or their thrower falls. The knight's
 * knife is reached through the cursor bossPowNum, while loose weapons are passed in by pointer. A
 * soft bounce sets the Bounced flag, and AnimateKnife spins only a knife that carries it. In the
 * bounce functions sparks are placed from the old facing before it is reversed, so they appear on
 * the side that was hit.
 */
#include "game/objects/thrown_blades.h"

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/objects/effect_roles.h"
#include "game/objects/spark.h"
#include "game/objects/weapon_roles.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kKnifeDragCount = 10;

// Eight white sparks thrown every way, falling.
void BladeSparks(int16_t h, int16_t v) {
    RGBAColor16 white;
    white.red = white.green = white.blue = 31;
    white.alpha = 32;
    DoSparks(8, 1, 4, white, h, v, 0, 0, 0, 1);
}

void Clink(ALSound* sound, Rect* where) { PlayLevelSound_RU3(sound, NextChanRU3(), where, 256, 72); }

// Pushes the weapon out of the rectangle one pixel at a time against its
// motion; never past the level's edge.
void PushOutOf(Weapon& w, const Rect& r) {
    // Works from the sign of speedH, so it must run before the speed is reversed. A weapon moving
    // right with its edge at 110 against a barrier starting at 100 is moved ten pixels left, or
    // fewer if it reaches the level's edge. With no horizontal speed it is not moved.
    const Rect bounds = LevelBounds();
    Rect& m = w.base.rect;
    if (w.speedH > 0) {
        while (m.right > r.left && m.left > bounds.left) OffsetSprite_VT(w, -1, 0);
    } else if (w.speedH < 0) {
        while (m.left < r.right && m.right < bounds.right) OffsetSprite_VT(w, 1, 0);
    }
}
}  // namespace

void BounceKnife(uint8_t hard) {
    SpriteVT& knife = BOSSPOW[uint32_t(bossPowNum)];
    const Point centre = CentreOf(knife.base.rect);
    BladeSparks(int16_t(centre.h + 6 * knife.facing), centre.v);
    Clink(&weapdropSND[0], &knife.base.rect);
    if (hard) {
        knife.speedH = -knife.speedH;
    } else {
        knife.speedH = -knife.speedH / 4;
        effect::Bounced(knife) = 1;  // it falls from now on
    }
    knife.facing = int8_t(-knife.facing);
    // After a hard bounce this does nothing unless an earlier soft bounce had already set the
    // flag.
    AnimateKnife();
}

void StickKnife() {
    SpriteVT& knife = BOSSPOW[uint32_t(bossPowNum)];
    Rect& r = knife.base.rect;
    const Point centre = CentreOf(r);
    const auto halfWidth = int16_t((r.right - r.left) / 2);
    auto pointH = int16_t(centre.h + halfWidth * knife.facing);
    // The right edge lies just outside the rectangle, so one pixel is taken off: a knife from 100
    // to 140 facing right sparks at 139, one facing left at 100.
    if (knife.facing == 1) pointH--;
    BladeSparks(pointH, centre.v);
    Clink(&weapdropSND[1], &r);
    // The centre and spark point are measured before this call, because the new frame has another
    // size and the rectangle is rebuilt around them. For a frame 24 wide, that knife facing right
    // then spans 116 to 140.
    StartAction(knife, action::knifestick, 0);
    const Frame* frame = knife.base.CurrentFrame();
    const int16_t width = frame->Width(), height = frame->Height();
    // The point stays in the wall: the edge on the wall's side is kept.
    if (knife.facing == -1) {
        r.right = int16_t(r.left + width);
    } else if (knife.facing == 1) {
        r.left = int16_t(r.right - width);
    } else {
        r.left = int16_t(centre.h - width / 2);
        r.right = int16_t(r.left + width);
    }
    r.top = int16_t(centre.v - height / 2);
    r.bottom = int16_t(r.top + height);
    knife.base.actionCount = GameSecs(1);
}

void AnimateKnife() {
    SpriteVT& knife = BOSSPOW[uint32_t(bossPowNum)];
    if (effect::Bounced(knife) != 1 || knife.animDir != 1) return;
    if (knife.base.step != 0) {
        AlignNextStep(&knife, 0, 0);
        // The turn count wraps from 3 to 0, and since only every second call adds one, a full turn
        // takes eight calls.
        knife.base.turns = int16_t((knife.base.turns + 1) % 4);
    } else {
        AlignNextStep(&knife, 0, int16_t(knife.base.step + knife.animDir));
    }
}

Weapon* BounceCleaver(Weapon* w, Rect* r, uint8_t sound) {
    // Uses the speed from before the bounce, so it has to come ahead of the reversal below.
    if (r && !EmptyRect(r)) PushOutOf(*w, *r);
    const Point centre = CentreOf(w->base.rect);
    BladeSparks(int16_t(centre.h + 6 * w->facing), centre.v);
    if (sound) Clink(&weapdropSND[0], &w->base.rect);
    w->speedH = -w->speedH / 4;
    weapon::Bounced(*w) = 1;
    weapon::TimerB(*w) = kKnifeDragCount;
    w->speedV = -8;
    w->facing = int8_t(-w->facing);
    return w;
}

void DropKnife(Weapon* w) {
    // Facing 1 gives a speed of -4, facing -1 gives 4. The cursor henchNum must still point at the
    // struck henchman.
    const Henchman& hench = HENCH[uint32_t(henchNum)];
    w->speedH = -4 * hench.facing;
    w->speedV = -4;
    weapon::StateT(*w) = 1;  // dangerous
    weapon::Bounced(*w) = 1;
    weapon::TimerB(*w) = kKnifeDragCount;
}
