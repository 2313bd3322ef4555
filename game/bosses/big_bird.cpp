// The big bird out of sight: its cries from ever closer once its wait has
// run out with the hero in its zone, its arrival, and its frames once it
// has fallen.
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kCryStep = 20;
constexpr int16_t kOutside = 320;  // it comes in this far beyond the view's centre, plus half its width
constexpr int16_t kFallenStep = 8;

void Come(Boss& bird) {
    StartAction(bird, action::bigbird);
    RefitCentred(bird);
    bird.SpriteBaseVT::Activate();
    const Rect& view = mainLEVEL.viewRect;
    const int16_t halfWidth = int16_t((bird.base.rect.right - bird.base.rect.left) / 2);
    CentreWithParts(bird, int16_t(CentreH(view) - bird.facing * (halfWidth + kOutside)), int16_t(view.top + 32));
    bird.base.flipH = bird.facing == -1;
    bird.animDir = 1;
    bird.byteM = 16;  // stateN
    bird.posH = CentreH(bird.base.rect) * 256;
    bird.posV = CentreV(bird.base.rect) * 256;
    bird.byteP = 1;    // alive
    bird.byteQ = 1;    // stateT: come
    bird.byte18 = 0;   // flagJ
    bird.lookup = nullptr;
    bird.byte2 = 0;    // byteB
    bird.ResetClip();
}
}  // namespace

bool MoveWaitingBigBird() {
    Boss& bird = BOSS[uint32_t(bossNum)];
    int16_t& wait = levelEXTRA.bigBirdCountdown;
    if (wait > 0) {
        // The bird's zone is the whole room.
        if (RectsOverlap(HERO.realRect, mainLEVEL.levelRect)) wait--;
        return true;
    }
    if (IsLevel("Invaders") && levelEXTRA.switchReady.Size() > 0 && levelEXTRA.switchReady[0] == 0) return false;
    CryBeyondView(&bigbirdSND, bird.facing, bird.shortB);
    wait = kCryStep;
    bird.shortB--;  // timerB: the cries still to come
    if (bird.shortB == 0) Come(bird);
    return true;
}

void AnimateFallenBigBird() {
    Boss& bird = BOSS[uint32_t(bossNum)];
    if (bird.base.step > 1) return;
    bird.base.step++;
    RefitCentred(bird);
    if (bird.base.step == 2) OffsetSprite_VT(bird, int16_t(bird.facing * kFallenStep), 0);
    bird.base.actionCount = 1;  // stepTime
}
