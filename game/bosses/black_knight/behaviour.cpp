/*
 * Puts BKNIGHT into his actions and works out his tests and moves, with the state held in that one
 * global sprite and its timers. The action starters leave facing, speedH and timers behind them,
 * which BK_CheckWalls, BK_CheckShake and the animation code use on later steps. BK_Walk and
 * BK_Lunge take the sign of the speed from the current facing, so a turn toward the hero has to
 * come before them. The timers change meaning with the action, so a starter has to set those its
 * action reads.
 */
#include "game/bosses/black_knight/behaviour.h"

#include <cstdlib>

#include "engine/app/random.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/hit_rules.h"
#include "game/enemies/pests/pest_activation.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/hero/hero_roles.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/spark.h"

namespace {
constexpr int16_t kRangeH = 96, kRangeV = 40;
constexpr int16_t kPatrolRight = 448, kPatrolLeft = 192;
constexpr int16_t kChunk = 8;
constexpr int16_t kWalkSpeed = 4, kLungeSpeed = 16, kKnifeSpeed = 20;
constexpr int16_t kBatDistance = 128;
constexpr int16_t kGargoyleNear = 20;  // a waiting gargoyle this close to coming holds the bats back
constexpr int16_t kAligned = -1;       // AlignNextAction: the new frame's point is the same as the old

SpriteVT& K() { return BKNIGHT; }

// Set an action directly: he keeps standing on the same floor line.
void SetAction(int16_t action, int8_t step = 0) { ChangeActionStanding(K(), action, step); }

// From the walk straight into the action, otherwise aligned on point 6.
void StartFromWalk(int16_t action, int8_t step) {
    if (K().base.action == action::bkwalk)
        SetAction(action, step);
    else
        AlignNextAction(&K(), action, step, 6, kAligned);
}

void TurnAbout() {
    // Facing, flip and speed have to turn together: BK_CheckWalls moves him by speedH but probes
    // for walls by facing.
    K().facing = int8_t(-K().facing);
    K().base.flipH = int16_t(K().base.flipH ? 0 : 1);
    K().speedH = -K().speedH;
}

bool IsWall(uint8_t value) { return value == 138 || value > 251; }
bool WallAt(int16_t h, int16_t v) { return IsWall(WallPixel(&mainLEVEL, h, v)); }

// The last pixel column inside his leading edge: with left 100 and right 150 it is 149 facing
// right and 100 facing left.
int16_t FrontX() {
    const Rect& r = K().base.rect;
    const int16_t half = int16_t((r.right - r.left) / 2), cx = CentreH(r);
    return K().facing > 0 ? int16_t(cx + half - 1) : int16_t(cx - half);
}
int16_t BackX() {
    const Rect& r = K().base.rect;
    const int16_t half = int16_t((r.right - r.left) / 2), cx = CentreH(r);
    return K().facing > 0 ? int16_t(cx - half + 1) : int16_t(cx + half);
}
int16_t ProbeY() { return int16_t(K().base.rect.bottom - 8); }
// The back has to be clear: with wall at both ends he does not count as having met one and is not
// pushed back.
bool MetWall() { return WallAt(FrontX(), ProbeY()) && !WallAt(BackX(), ProbeY()); }

bool GargoyleAbout() {
    for (int8_t n = int8_t(BOSS.Size() - 1); n >= 0; n--) {
        const Boss& g = BOSS[uint32_t(n)];
        if (!g.base.on) continue;
        // A waiting gargoyle has action -1 and its remaining wait in TimerD: 20 holds the bats
        // back, 21 does not yet.
        if ((g.base.action == -1 && boss::TimerD(g) <= kGargoyleNear) || g.base.action == action::gargflap ||
            g.base.action == action::gargflame)
            return true;
    }
    return false;
}

bool HeroOnRope() {
    const int16_t a = HERO.base.action;
    return a == action::ropeclimb || a == action::ropeturn || a == action::ropegrab;
}
}  // namespace

bool BK_CheckRangeH() { return std::abs(CentreH(HERO.realRect) - CentreH(K().realRect)) <= kRangeH; }
bool BK_CheckRangeV() { return std::abs(HERO.realRect.bottom - K().realRect.bottom) <= kRangeV; }

void BK_FaceHero() {
    SpriteVT& k = K();
    // With equal centres he faces right.
    const bool left = CentreH(HERO.realRect) < CentreH(k.realRect);
    k.facing = int8_t(left ? -1 : 1);
    k.base.flipH = int16_t(left ? 1 : 0);
    k.speedH = std::abs(k.speedH) * k.facing;
}

void BK_AlignFireFace() {
    SpriteVT* face = K().attached;
    // The attached sprite can also be a knife's glint or another mark, so the action is tested
    // before it is moved.
    if (face && face->base.on && face->base.action == action::fireface) AlignSprite(&face->base, 2, &K().base, 2);
}

void BK_Walk() {
    SetAction(action::bkwalk);
    K().animDir = 1;
    knight::TimerG(K()) = 0;
    K().speedH = K().facing * kWalkSpeed;
    BK_AlignFireFace();
}

void BK_Defend() {
    StartFromWalk(action::bkdefend, 2);
    K().animDir = 1;
    // For TimerE, -1 lets BK_CheckShake test for a shake once at its next call, before a new
    // cool-down is drawn.
    knight::TimerB(K()) = knight::TimerD(K()) = knight::TimerE(K()) = -1;
    BK_AlignFireFace();
}

void BK_Lunge() {
    StartFromWalk(action::bklunge, 0);
    K().animDir = 1;
    K().speedH = K().facing * kLungeSpeed;
    knight::TimerG(K()) = 0;
    SetSpriteReal(&K(), 0);
}

void BK_Shake() {
    StartFromWalk(action::bkshake, 0);
    knight::TimerB(K()) = GameSecs(0.5f);
    // Clears the fireball count that may have forced this shake; left above 2 it would force
    // another at the next check.
    knight::TimerG(K()) = 0;
}

void BK_Sit() {
    AlignNextAction(&K(), action::bksit, 0, 3, kAligned);
    knight::MugInHand(K()) = 0;
    knight::StepTime(K()) = GameSecs(2);
}

void BK_Laugh() {
    mainMUSIC.FadeOut(0.5f);
    PlaySound_RU3(&bkarmorSND, loopCHAN[1], nullptr, 255, 60, 0);
    SetAction(action::bklaugh);
    knight::StepTime(K()) = 1;
    K().lookup = nullptr;
    knight::TimerB(K()) = GameSecs(2);
}

void BK_Jump() {
    SpriteVT& k = K();
    SetAction(action::bkjump);
    CentreWithParts(k, knight::kRoomMiddle, CentreV(k.base.rect));
    // The floor line has to be noted before the jump moves him.
    k.posV = k.base.rect.bottom;
    k.speedV = -8;
    knight::Octant(k) = 0;
    // 150 steps still fit the byte; 18 seconds would be 270 and wrap to 14.
    levelEXTRA.batDelay = uint8_t(GameSecs(10));
}

void BK_ThrowKnife() {
    SpriteVT* knife = TakeEffectSlot(BOSSPOW, bossPowNum, action::bkknife);
    // With no free slot no knife flies and he keeps what is attached to him.
    if (!knife) return;
    SpriteVT& k = K();
    AlignSprite(&knife->base, 4, &k.base, 4);
    knife->facing = int8_t(k.base.flipH ? -1 : 1);
    knife->speedH = knife->facing * kKnifeSpeed;
    knife->base.flipH = k.base.flipH;
    knife->Activate();
    OffsetSprite_VT(*knife, 0, 8);
    // The glint changes hands: his own pointer is cleared so that only the knife carries it on.
    knife->attached = k.attached;
    k.attached = nullptr;
}

bool BK_CheckShake() {
    SpriteVT& k = K();
    bool shook = false;
    int16_t& cooldown = knight::TimerE(k);
    // A third fireball to the head cancels the cool-down and passes the test below without luck or
    // range, provided the hero is alive and not stunned.
    if (knight::TimerG(k) > 2) cooldown = 0;
    if (cooldown > 0) {
        cooldown--;
    } else if (hero::Alive(HERO) && !HERO.stunned) {
        if (RandomOf(100) == 0 || knight::TimerG(k) > 2 || (BK_CheckRangeH() && BK_CheckRangeV())) {
            BK_Shake();
            shook = true;
            cooldown = -1;
        }
    }
    // Reached after a shake, or with the -1 set by BK_Defend; a cool-down that has run down to 0
    // stays there, so the test repeats until he shakes.
    if (cooldown == -1) cooldown = int16_t(RandomRange(GameSecs(2), GameSecs(4)));
    return shook;
}

bool BK_CheckWalls(uint8_t reverse, uint8_t sparks) {
    SpriteVT& k = K();
    // Read before the patrol turn, so the step that turns him still carries him the old way.
    const auto move = int16_t(k.speedH);
    const int16_t cx = CentreH(k.base.rect);
    // The patrol's ends count only while the hero is off his level; otherwise he walks on past
    // them.
    if (k.base.action == action::bkwalk && !BK_CheckRangeV() &&
        ((cx > kPatrolRight && k.facing > 0) || (cx < kPatrolLeft && k.facing < 0)))
        TurnAbout();
    bool met = false;
    // A lunge of 16 goes as 8 and 8 with a wall test after each, so a wall thinner than the whole
    // move is not skipped; a walk of 4 is one chunk.
    for (int16_t left = move; left != 0 && !met;) {
        const int16_t chunk = left > kChunk ? kChunk : left < -kChunk ? int16_t(-kChunk) : left;
        OffsetSprite_VT(k, chunk, 0);
        left = int16_t(left - chunk);
        met = MetWall();
    }
    if (!met) return false;
    const Rect& bounds = mainLEVEL.levelRect;
    // Backs him out a pixel at a time until his front is clear; the level's bounds end the loop if
    // it never is.
    while (WallAt(FrontX(), ProbeY()) && k.base.rect.right > bounds.left && k.base.rect.left < bounds.right)
        OffsetSprite_VT(k, int16_t(-k.facing), 0);
    if (sparks) {
        DoSparks(16, 1, 4, QuickRGBA16(31, 31, 31, 32), FrontX(), CentreV(k.base.rect), 0, -1, -1, 1);
        PlayLevelSound_RU3(&weapdropSND[1], NextChanRU3(), &k.base.rect, 256, 48);
    }
    // Turning comes last, because the backing out and the sparks need the side that touched the
    // wall.
    if (reverse) TurnAbout();
    return true;
}

void BK_CheckBats() {
    if (GargoyleAbout()) return;
    if (std::abs(HERO.realRect.bottom - K().realRect.bottom) < kBatDistance || HeroOnRope()) return;
    // The delay runs only while the tests above pass; otherwise it stands still.
    if (levelEXTRA.batDelay != 0) {
        levelEXTRA.batDelay--;
        return;
    }
    const auto row = int32_t(RandomOf(4));
    const auto r = int32_t(RandomOf(3));
    // Row 2 with r 1 gives 12: the draw picks 1 to 3 within a row of five. pestNum is read only
    // after success, when it is the new bat's slot.
    if (ActivateBat(r + 1 + 5 * row, 0))
        pest::TimerB(PEST[uint32_t(pestNum)]) = int16_t(RandomRange(GameSecs(1), GameSecs(3)));
    levelEXTRA.batDelay = uint8_t(GameSecs(1));
}
