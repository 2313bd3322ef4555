/*
 * Gives the henchmen their shared tools: the henchman under the cursor, refitting to the current
 * frame, sound and the fall. The side refits hold the bottom and one edge, so a frame of another
 * size keeps him on the floor. HenchFall works on henchNum and counts the lying time down in
 * TimerB, one for each call.
 */
#include "game/enemies/henchmen/henchman.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"

namespace {
constexpr int8_t kMorningStarHit = 4;
constexpr int16_t kLyingSteps = 110;
constexpr int8_t kWhipDropStep = 9, kWhipDropShift = 13;

// Width and height of the sprite's current frame; false when it has none.
bool FrameSize(const SpriteClass& s, int16_t* w, int16_t* h) {
    const Frame* frame = s.base.CurrentFrame();
    if (!frame) return false;
    *w = frame->Width();
    *h = frame->Height();
    return true;
}

// The whip follows its falling master one frame on, refitted on its bottom
// by its own facing; late in the fall it slides ahead of him.
void WhipFalls(Henchman& hench) {
    Weapon* whip = hench.HasWeapon(action::whip);
    if (!whip) return;
    whip->base.step++;
    HenchRefitByFacing(*whip, whip->facing);
    if (whip->base.step == kWhipDropStep) OffsetSprite(*whip, int16_t(kWhipDropShift * whip->facing), 0);
}
}  // namespace

// Health lost per hit, by skill: from 100, four hits kill at 30 or 25, five at 20 and eight at 14.
const uint8_t weaponDAMAGE[4] = {30, 25, 20, 14};

void Henchman::Reset() {
    SpriteVT::Reset();
    extraFlagB = extraFlagA = 0;
    bodyRect = Rect{};
}

Henchman& CurrentHench() { return HENCH[uint32_t(henchNum)]; }

void HenchRefit(SpriteClass& s) { RefitStanding(s); }

// Left 100, bottom 200 and a 40 by 60 frame give top 140 and right 140; with no frame the
// rectangle stays as it was.
void HenchRefitKeepLeft(SpriteClass& s) {
    int16_t w = 0, h = 0;
    if (!FrameSize(s, &w, &h)) return;
    Rect& r = s.base.rect;
    r.top = int16_t(r.bottom - h);
    r.right = int16_t(r.left + w);
}

void HenchRefitKeepRight(SpriteClass& s) {
    int16_t w = 0, h = 0;
    if (!FrameSize(s, &w, &h)) return;
    Rect& r = s.base.rect;
    r.top = int16_t(r.bottom - h);
    r.left = int16_t(r.right - w);
}

void HenchRefitByFacing(SpriteClass& s, int8_t facing) {
    if (facing == 0) HenchRefit(s);
    else if (facing < 0) HenchRefitKeepRight(s);
    else HenchRefitKeepLeft(s);
}

void HenchSound(ALSound* sound, Henchman& hench) {
    PlaySound_RU3(sound, NextChanRU3(), &hench.base.drawRect, 255, 60, 0);
}

void HenchFall() {
    Henchman& hench = CurrentHench();
    if (henchman::TimerB(hench) != 0) {  // lying still
        henchman::TimerB(hench)--;
        return;
    }
    // Steps 0 to 3 each move on by one: reaching 3 plays the landing, reaching 4 starts 110 ticks
    // of lying. Once those run out, the test below decides whether he gets up.
    if (hench.base.step <= 3) {
        hench.base.step++;
        hench.base.actionCount = 1;  // stepTime
        HenchRefit(hench);
        if (hench.base.step == 3) HenchSound(&hlandSND, hench);
        if (hench.base.step == 4) henchman::TimerB(hench) = kLyingSteps;
        WhipFalls(hench);
        return;
    }
    // Only the morning star's knock-down is got up from.
    if (henchman::FlagE(hench) != kMorningStarHit || hench.base.action != action::henchfall) return;
    StartAction(hench, action::henchgetup);
    HenchRefit(hench);
    // From here HitHenchmen can strike him again.
    henchman::Alive(hench) = 1;
    hench.bodyRect = Rect{};
}

// Leaves henchNum on the one found, or at -1 with the rectangle unwritten. The bottoms must be
// equal to the pixel, and Alive is not asked, so one lying down can match too.
bool CheckHenchmanPosition(Rect* out) {
    for (henchNum = int8_t(HENCH.Size() - 1); henchNum >= 0; henchNum--) {
        const Henchman& hench = HENCH[uint32_t(henchNum)];
        if (!hench.base.on || hench.base.rect.bottom != HERO.base.rect.bottom) continue;
        *out = hench.base.rect;
        return true;
    }
    return false;
}
