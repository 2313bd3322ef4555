#include "game/bosses/black_knight/behaviour.h"
#include "game/hero/hero_parts.h"

#include "engine/app/random.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/chopper_engine.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/rock_throw.h"

namespace {

Hero& H = HERO;

constexpr int8_t kReleaseFrame = 2, kLowAimFrames = 9;

void AlignArm(SpritePart& arm) { AlignPart(&arm, 0, &H.base, 0); }

// The throw's sound by what leaves the hand: a fireball's or a stoneball's
// on a fresh channel, the hero's throw for a rock or an empty hand.
void PlayThrowSound() {
    const SpriteVT* held = H.attached;  // master
    const int16_t kind = held ? held->base.action : 0;
    if (kind == action::fireball)
        PlaySound_RU3(&fballSND, NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    else if (kind == action::stoneball)
        PlaySound_RU3(&stoneballSND, NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    else
        PlaySound_RU3(&throwSND, heroCHAN, &H.base.drawRect, 255, 60, 0);
}

// A walking black knight may see the throw coming and raise his guard.
void KnightSeesTheThrow() {
    if (!BKNIGHT.base.on || BKNIGHT.base.action != action::bkwalk) return;
    if (RandomOf(10) == 0 && BK_CheckRangeV()) BK_Defend();
}

void Release(SpritePart& arm) {
    if (heroFILE.heroInfo.rocks > 0) {
        PlayThrowSound();
        ThrowRock();
        KnightSeesTheThrow();
    }
    heroFILE.throwing = 0;
    arm.prevAction = arm.action;
    arm.SetFrame(frameLIST[act::armaim]);
    arm.action = act::armaim;
    arm.step = H.aimPower;  // aimStep
    arm.actionCount = 0;
    arm.partFlag = 0;
    AlignArm(arm);
}

void SwingThrowingArm() {
    SpritePart& arm = H.parts[0];
    if (!arm.on || (arm.action != act::throwrock && arm.action != act::throwempty)) {
        // A throw cut short (a blow or a stun took the arm off its throw)
        // never reaches its release: it is over, and the hero's inputs,
        // which wait for it, are read again.
        heroFILE.throwing = 0;
        return;
    }
    if (arm.step < kReleaseFrame) {
        arm.step++;
        if (arm.step == kReleaseFrame && H.aimPower < kLowAimFrames) arm.step++;
        AlignArm(arm);
        return;
    }
    Release(arm);
}

}  // namespace

void AnimateHeroParts() {
    SwingThrowingArm();
    AnimateChopperEngine();
}
