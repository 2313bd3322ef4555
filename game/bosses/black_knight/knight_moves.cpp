// The knight's game step: the bats, his place in front of or behind the
// hero, the stone, and his moves by action.
#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/stoning.h"
#include "game/hero/floor_tests.h"
#include "game/objects/dust.h"
#include "game/objects/effect_roles.h"
#include "game/objects/floor_fitting.h"

namespace {
constexpr int16_t kAligned = -1;
constexpr int16_t kAboveHero = 32;  // a hero this far above him is drawn behind him
constexpr int16_t kLastShakes = 20;
constexpr int16_t kFastLunge = 8;
constexpr int8_t kGlintKind = 3;
constexpr int16_t kDustSpread = 16;

SpriteVT& K() { return BKNIGHT; }

void Footstep(ALSound* sound) { PlayLevelSound_RU3(sound, NextChanRU3(), &K().base.rect, 255, 60); }

void MoveStone() {
    SpriteVT& k = K();
    MoveEnemy_Stoned(k, 0x10000);
    int16_t& left = knight::TimerD(k);
    // A negative timer is raised to 0 instead of counting further down. At 1 the stone ends in
    // this step; at 21 the count becomes 20 and TimerG is given the same 20 for the closing phase.
    left = left < 0 ? int16_t(0) : int16_t(left - 1);
    if (left == kLastShakes) knight::TimerG(k) = kLastShakes;
    if (left != 0) return;
    // He leaves the stone straight into a lunge, so the colour lookup has to go and Alive has to
    // be back before BK_Lunge takes over.
    k.lookup = nullptr;
    knight::Alive(k) = 1;
    BK_Lunge();
}

void Walk() {
    BK_CheckWalls(1, 0);
    BK_AlignFireFace();
    if (BK_CheckShake()) return;
    // The draw comes first, so the range is tested only on a hit. A hit that fails the range test
    // still falls through to the second draw, for the guard.
    if (RandomOf(30) == 0 && BK_CheckRangeV()) {
        BK_FaceHero();
    } else if (RandomOf(50) == 0 && BK_CheckRangeV()) {
        BK_Defend();
        knight::TimerD(K()) = 0;  // this guard throws a knife at once
    }
}

// The glint on his hand shows the knife about to leave it.
void StartKnifeThrow() {
    SpriteVT& k = K();
    AlignNextAction(&k, action::bkthrowknife, 0, 3, kAligned);
    k.animDir = 1;
    SpriteVT* glint = TakeEffectSlot(SPEC, specNum, action::orbshine);
    // The throw has already begun here; with no free effect slot it simply goes on without a
    // glint.
    if (!glint) return;
    AlignSprite(&glint->base, 0, &k.base, 1);
    glint->Activate();
    glint->speedH = glint->speedV = 0;
    glint->level = 0;  // shade
    glint->animDir = 1;
    effect::Kind(*glint) = kGlintKind;
    k.attached = glint;
}

void Guard() {
    SpriteVT& k = K();
    if (BK_CheckShake()) return;
    // The knife timer counts down only while he stays on guard within range. At 0 the throw starts
    // and the timer turns to -1, which marks that a new wait is due.
    int16_t& knife = knight::TimerD(k);
    if (RandomOf(100) == 0 || !BK_CheckRangeV()) {
        BK_Walk();
    } else {
        if (knife > 0) knife--;
        if (knife == 0) {
            StartKnifeThrow();
            knife = -1;
        }
    }
    // Turns the mark into a fresh wait of 2 to 4 seconds in the same step, so the next guard
    // cannot throw at once. A timer that comes in as -1 gets its wait here too, without a throw.
    if (knife == -1) knife = int16_t(RandomRange(GameSecs(2), GameSecs(4)));
}

void FollowHand() {
    SpriteVT& k = K();
    if (k.attached) AlignSprite(&k.attached->base, 0, &k.base, 1);
}

void Lunge() {
    SpriteVT& k = K();
    BK_CheckWalls(0, 1);
    if (k.speedH != 0 && DoDust(CentreH(k.base.rect), k.base.rect.bottom, 1))
        EXTRA[uint32_t(extraNum)].color.SetBright(16);
    // Friction is 2 a step above a speed of 8 and 1 below, and stops at exactly 0 without
    // reversing him: 11 runs 9, 7, 6, 5 and so on, to the left likewise.
    const int32_t slow = k.speedH < -kFastLunge || k.speedH > kFastLunge ? 2 : 1;
    if (k.speedH > 0)
        k.speedH = k.speedH > slow ? k.speedH - slow : 0;
    else if (k.speedH < 0)
        k.speedH = k.speedH < -slow ? k.speedH + slow : 0;
}

// The alert mark rides above his head while he jumps and stands.
void CarryMark() {
    SpriteVT& k = K();
    if (!k.attached) return;
    AlignSprite(&k.attached->base, 0, &k.base, 2);
    OffsetSprite_VT(*k.attached, 0, -8);
}

void Jump() {
    SpriteVT& k = K();
    // He moves before gravity is added, so a start at -3 lifts him 3, 2 and 1 pixels, 6 in all,
    // and speedV reaches 0 at the end of the third step, the top of the jump.
    OffsetSprite_VT(k, -2, int16_t(k.speedV));
    k.speedV++;
    if (k.speedV == 0) {
        knight::OnFeet(k) = 1;
        knight::InFront(k) = 1;
    }
    // A floor alone does not end the jump: his feet must also have reached posV, the landing
    // height in pixels, so floors he meets higher up are passed.
    if (CheckFloors(&k, 0, 0, 1) && k.base.rect.bottom >= k.posV) {
        AlignNextAction(&k, action::bkstand, 0, 3, kAligned);
        knight::TimerB(k) = GameSecs(1);
        // Fitted to the floor first, because the footstep and both dust puffs take their place
        // from his rectangle.
        AdjustSpriteToFloor(&k, 0, 0);
        Footstep(&bkfootstepSND[0]);
        const int16_t cx = CentreH(k.base.rect);
        DoDust(int16_t(cx - kDustSpread), k.base.rect.bottom, -1);
        DoDust(int16_t(cx + kDustSpread), k.base.rect.bottom, 1);
    }
    CarryMark();
}

// After the landing pause he fights on foot with full health.
void Stand() {
    SpriteVT& k = K();
    CarryMark();
    // Needs a positive timer, which Jump sets on landing; until it runs out he only stands and
    // carries the mark.
    if (--knight::TimerB(k) != 0) return;
    k.facing = 1;
    knight::MugInHand(k) = 0;
    knight::InFront(k) = 1;
    knight::OnFeet(k) = 1;
    knight::TimerB(k) = GameSecs(1);
    knight::Alive(k) = 1;
    k.health = knight::kFullHealth;
    BK_Walk();
}
}  // namespace

void MoveBlackKnight() {
    TraceCall("MoveBlackKnight");
    SpriteVT& k = K();
    if (!k.base.on) return;
    if (knight::OnFeet(k)) BK_CheckBats();
    // InFront keeps its last value while the hero jumps, so the height of a jump does not swap
    // their order. Otherwise, with the knight's feet at 300, a hero's feet at 268 give 1 and at
    // 269 give 0.
    if (HERO.base.action != action::jump && HERO.base.action != action::runjump)
        knight::InFront(k) = int8_t(HERO.base.rect.bottom <= k.base.rect.bottom - kAboveHero ? 1 : 0);
    // Stone replaces the moves by action entirely, so the timers of a guard or a landing are not
    // run by their own handlers meanwhile.
    if (IsStoned(k)) {
        MoveStone();
    } else {
        switch (k.base.action) {
            case action::bkwalk: Walk(); break;
            case action::bkdefend: Guard(); break;
            case action::bkthrowknife: FollowHand(); break;
            case action::bklunge: Lunge(); break;
            case action::bkjump: Jump(); break;
            case action::bkstand: Stand(); break;
            default: break;
        }
    }
    // Comes after every kind of move, stone included, so that it works from this step's final
    // rectangle.
    SetSpriteReal(&k, 0);
}
