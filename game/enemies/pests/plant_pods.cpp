/*
 * A closed pod watches a zone before it and opens when the hero enters; the mover sets StateT to
 * 1, and the animator then runs the opening frames and releases gas. A pod killed while still
 * closed falls, bounces and fades instead.
 */
#include "game/enemies/pests/plant_pods.h"

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/pests/pest_base.h"
#include "game/enemies/dragon_fire_gas.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_roles.h"
#include "platform/toolkit/rects.h"

// A pod's frames: 0 closed, 1 to 5 opening.
namespace {
constexpr int16_t kReach = 64, kReachDown = 8;
constexpr int8_t kLastOpening = 4, kFirstGas = 2;
constexpr int32_t kFallStep = 2, kFastestFall = 23;

// Uses the rectangle as drawn, where PlayPestSound takes the level one.
void PlayOnScreen(SpriteVT& pod, ALSound* sound) {
    PlaySound_RU3(sound, NextChanRU3(), &pod.base.drawRect, 255, 60, 0);
}

// Falls and bounces at half speed; it fades only once it rests.
void FallShotDown(SpriteVT& pod) {
    // Any remaining speed counts as falling, even on a floor, so fading waits for a full rest.
    if (!CheckFloors(&pod, 0, 0, 1) || pod.speedV != 0) {
        if (pod.speedV <= kFastestFall) pod.speedV += kFallStep;
    } else if (--pod.color.alpha <= 0) {
        pod.base.on = 0;
    }
    if (MoveSprite_V(&pod, 0, 1)) {
        PlayOnScreen(pod, &rockSND[0]);
        // A landing speed of 14 rebounds at -7; 1 becomes 0, which ends the bouncing.
        pod.speedV = -pod.speedV / 2;
    }
    OffsetSprite_VT(pod, int16_t(pod.speedH), int16_t(pod.speedV));
}

// The zone includes the pod: with edges 100 and 140 it spans 100 to 164 facing right, 76 to 140
// facing left and 88 to 152 facing 0.
Rect Front(const SpriteVT& pod) {
    Rect zone = pod.base.rect;
    zone.bottom = int16_t(zone.bottom + kReachDown);
    if (pod.facing == 0) zone.left = int16_t(CentreH(zone) - kReach / 2);
    else if (pod.facing < 0) zone.left = int16_t(zone.right - kReach);
    zone.right = int16_t(zone.left + kReach);
    return zone;
}
}  // namespace

void MovePlantPod() {
    SpriteVT& pod = CurrentPest();
    // An opened pod is no longer alive either; StateT keeps it from falling.
    if (!pest::Alive(pod) && pest::StateT(pod) == 0) {
        FallShotDown(pod);
    } else if (pod.base.step == 0 && pest::StateT(pod) == 0 && hero::Alive(HERO) &&
               !hero::DizzyStars(HERO)) {
        pest::Other(pod) = Front(pod);
        if (RectsOverlap(HERO.realRect, pest::Other(pod))) {
            pest::StateT(pod) = 1;
            PlayOnScreen(pod, &podOpenSND);
        }
    }
    SetSpriteReal(&pod, 1);
}

void OpenPlantPod(SpriteVT& pod) {
    if (pest::StateT(pod) != 1 || pod.base.step > kLastOpening) return;
    AlignNextStep(&pod, 0, -1);
    // Tested after the advance, so steps 3, 4 and 5 each release gas.
    if (pod.base.step <= kFirstGas) return;
    pest::Alive(pod) = 0;
    const Point centre = CentreOf(pod.base.rect);
    DoPoisonGas(centre.h, centre.v, pod.facing, 0);
}
