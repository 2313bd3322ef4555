/*
 * Advances the frames of each active bomb by one step. StepBomb counts the timer down and, once it
 * is spent, moves on the fuse, fall, blast, splash or leaves according to the action. A lying bomb
 * whose fuse runs out goes to ExplodeBomb, and its later steps run through AnimateBombExploding.
 */
#include "game/objects/bombs.h"

#include "engine/blit/blit_pixel_formats.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/objects/bomb_blast.h"
#include "game/objects/effect_roles.h"
#include "game/objects/spark.h"
#include "game/objects/splash.h"

namespace {

constexpr int8_t kFuseHold = 3;
constexpr int8_t kLastFuseFrame = 5;
constexpr int8_t kTopBlastFrame = 2;

// The new frame's size, the bottom kept; sideways the edge behind the bomb's
// facing is kept (the centre when it faces neither way).
void RefitByFacing(SpriteVT& bomb) {
    const Frame* frame = bomb.base.CurrentFrame();
    if (!frame) return;
    Rect& r = bomb.base.rect;
    const int16_t width = frame->Width();
    // With an old span of 100 to 120 and a new width of 24, facing 1 gives 100 to 124, facing -1
    // gives 96 to 120 and facing 0 gives 98 to 122.
    if (bomb.facing == 0)
        r.left = int16_t(r.left + (r.right - r.left) / 2 - width / 2);
    else if (bomb.facing < 0)
        r.left = int16_t(r.right - width);
    r.right = int16_t(r.left + width);
    r.top = int16_t(r.bottom - frame->Height());
}

bool Burning(const SpriteVT& bomb) {
    return bomb.base.action == action::bomb || bomb.base.action == action::bombfall;
}

// One spark from the fuse's tip, the frame's first align point.
void FuseSpark(const SpriteVT& bomb) {
    const Frame* frame = bomb.base.CurrentFrame();
    if (!frame) return;
    const Point tip = frame->AlignPoint(0);
    const Rect& f = frame->rect;
    const Rect& at = bomb.base.rect;
    // A flipped bomb measures the tip from the frame's right edge: in a frame from 0 to 20 a tip
    // at 15 lies 15 pixels in, or 5 when flipped.
    const auto h = int16_t(at.left + (bomb.base.flipH ? f.right - tip.h : tip.h - f.left));
    const auto v = int16_t(at.top + (tip.v - f.top));
    DoSparks(1, 3, 3, QuickRGBA16(31, 24, 12, 32), h, v, 0, -1, -1, 1);
}

void StepBomb(SpriteVT& bomb) {
    if (Burning(bomb)) {
        effect::Flame(bomb) = int16_t(!effect::Flame(bomb));
        // Runs 0, 1, 2, 3 and round again, so a lying bomb sparks on one step in four.
        effect::Angle(bomb) = effect::Angle(bomb) >= 3 ? 0 : effect::Angle(bomb) + 1;
    }
    if (bomb.timer != 0) {
        bomb.timer--;
    } else {
        switch (bomb.base.action) {
            case action::bombexpl: AnimateBombExploding(&bomb); break;
            case action::splash: AnimateSprite_Splash(&bomb); break;
            case action::hay: AnimateSprite_Leaves(&bomb); break;
            case action::bomb:
                // Each frame lasts four calls, three of the timer and one to advance. From step 0
                // with the timer at 3, frame 5 comes on call 20 and the explosion on call 24.
                if (bomb.base.step <= kLastFuseFrame - 1) {
                    bomb.base.step++;
                    RefitByFacing(bomb);
                    bomb.timer = kFuseHold;
                } else {
                    ExplodeBomb(&bomb, 4, nullptr);
                }
                break;
            case action::bombfall:
                bomb.base.step = int8_t(bomb.base.step ? 0 : 1);
                RefitByFacing(bomb);
                break;
            default: break;
        }
    }
    // Burning is asked again because the switch may have just exploded the bomb, and a blast has
    // no fuse.
    if (Burning(bomb) && (effect::Angle(bomb) == 0 || bomb.base.action == action::bombfall)) FuseSpark(bomb);
}

}  // namespace

void AnimateBombs() {
    // Counts in the shared bombNum, which is signed so that it can pass slot 0 and end at -1.
    for (bombNum = int8_t(BOMB.Size() - 1); bombNum >= 0; bombNum--) {
        SpriteVT& bomb = BOMB[uint32_t(bombNum)];
        if (bomb.base.on) StepBomb(bomb);
    }
}

void AnimateBombExploding(SpriteVT* bomb) {
    SpriteClass& s = *bomb;
    // The frames run 0, 1, 2, 1, 0 and the next call switches the sprite off. The direction turns
    // as soon as frame 2 is reached, and each change refits the sprite on its standing point.
    if (s.animDir == 1 && s.base.step < kTopBlastFrame) {
        s.base.step++;
        RefitStanding(s);
        if (s.base.step == kTopBlastFrame) s.animDir = -1;
    } else if (s.animDir == -1) {
        if (s.base.step > 0) {
            s.base.step--;
            RefitStanding(s);
        } else {
            s.base.on = 0;
        }
    }
}
