/*
 * Moves each active cloud of the pool one game step at a time: it sinks and grows opaque at night,
 * rises and fades by day, drifts, turns, and throws lightning when it is ready. MoveCloud runs
 * these in a fixed order: height and alpha, drift, the turning stamp, the choice of a strike, and
 * last the strike's current stage. Toggle, Count, Timer2 and Timer3 carry a strike from step to
 * step in the cloud itself, while levelEXTRA.cloudTick and the hero's charged shield are shared by
 * all clouds.
 */
#include "game/objects/storm_clouds.h"

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/spark.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr uint16_t kTurnStamp = 2312;
constexpr int8_t kOpaque = 32;
constexpr int16_t kBoltAhead = 24;  // the bolt falls this far right of the cloud's centre
constexpr int16_t kHeroStrikeFlickers = 4;
constexpr int16_t kShieldStand = 216, kShieldHold = 218;

// Night: 18:15 to 04:59.
bool IsNight() {
    // The minute test decides only hour 18: 18:10 fails it and 18:15 passes, while 19:05 is night
    // through hour > 18.
    const int8_t hour = gameTIME.hour, minute = gameTIME.minute;
    return (hour > 17 && minute > 14) || hour > 18 || hour <= 4;
}

int16_t FrameHeight(int8_t step) {
    const Frame* first = frameLIST[action::lightCloud];
    return first ? first[step].Height() : 0;
}

// Keeps the old centre and top, so a longer bolt frame grows downward and the test of the top in
// MoveCloud is not disturbed.
void FitHanging(SpriteVT& c) {
    Rect& r = c.base.rect;
    const Frame* frame = c.base.CurrentFrame();
    if (!frame) return;
    const int16_t w = frame->Width();
    r.left = int16_t(CentreH(r) - w / 2);
    r.right = int16_t(r.left + w);
    r.bottom = int16_t(r.top + frame->Height());
}

// The tick is shared, so each cloud's call counts it down: two calls take it from 2 to 0 and the
// third changes the cloud that made it. With two clouds on, those third calls alternate between
// them, and each changes every third step.
void DriftAndFade(SpriteVT& c) {
    if (levelEXTRA.cloudTick > 0) {
        levelEXTRA.cloudTick--;
        return;
    }
    levelEXTRA.cloudTick = 2;
    const int16_t levelTop = mainLEVEL.levelRect.top;
    if (!IsNight()) {
        // A cloud in mid-strike keeps its height; otherwise it climbs until it is a whole resting
        // frame above the level.
        if (!effect::Toggle(c) && c.base.rect.top > levelTop - FrameHeight(0)) OffsetSprite_VT(c, 0, -1);
        if (c.color.alpha > 0) c.color.alpha = int8_t(c.color.alpha > 2 ? c.color.alpha - 2 : 0);
    } else {
        if (c.base.rect.top < levelTop) OffsetSprite_VT(c, 0, 1);
        if (c.color.alpha <= 31) c.color.alpha++;
    }
}

void TurnAbout(SpriteVT& c) {
    c.facing = int8_t(-c.facing);
    c.speedH = -c.speedH;
}

void KeepInView(SpriteVT& c) {
    const Rect& r = c.base.rect;
    if (r.left >= viewRECT.left && r.right <= viewRECT.right) return;
    // r refers to the live rectangle, so the loops see each one-pixel move. The cap on n ends them
    // even if the cloud cannot be brought inside.
    for (int16_t n = 0; r.left < viewRECT.left && n < viewRECT.right; n++) OffsetSprite_VT(c, 1, 0);
    for (int16_t n = 0; r.right > viewRECT.right && n < viewRECT.right; n++) OffsetSprite_VT(c, -1, 0);
    TurnAbout(c);
}

void StartStrike(SpriteVT& c) {
    PlaySound_RU3(&lightningSND, NextChanRU3(), &c.base.rect, 255, 60, 0);
    // From here on the cloud stops drifting. Count and timer restart at 0, so PlayStrike, called
    // later in the same step, begins the strike at once.
    effect::Toggle(c) = 1;
    effect::Count(c) = 0;
    c.timer = 0;
}

// The hero in shield stance under the cloud draws the bolt at once: a shield
// held up catches and keeps it, a shield only standing shocks him.
bool StrikeHero(SpriteVT& c) {
    const int16_t centre = CentreH(c.base.rect);
    // He must fit wholly inside the window: with the centre at 100, his left must be above 86 and
    // his right below 126.
    if (HERO.base.rect.left <= centre - 14 || HERO.base.rect.right >= centre + 26) return false;
    StartStrike(c);
    effect::Timer3(c) = kHeroStrikeFlickers;
    if (HERO.base.action == kShieldHold) {
        PlaySound_RU3(&shieldgetSND, heroCHAN, &HERO.base.drawRect, 255, 60, 0);
        RefitStanding(HERO);
        hero::ActionTimer2(HERO) = kHeroStrikeFlickers;  // the held shield flashes
        HERO.animDir = -1;
        HERO.lookup = shieldTABLE;
        // The charge also closes the strike test in MoveCloud to the clouds still to be moved this
        // step.
        hero::ShieldCharged(HERO) = 1;
        return true;
    }
    HeroShock(0);
    return false;
}

void StrikeGround(SpriteVT& c) {
    if (effect::Timer2(c) > 0) {
        effect::Timer2(c)--;
        return;
    }
    const int16_t h = int16_t(CentreH(c.base.rect) + kBoltAhead);
    const int16_t v = int16_t(c.base.rect.top + FrameHeight(2));
    // The floor's surface must lie between 12 and 4 pixels above the bolt's foot. Elsewhere Timer2
    // stays at 0, so the test is repeated each step as the cloud drifts.
    if (WallPixel(&mainLEVEL, h, int16_t(v - 4)) < kFloorMask || WallPixel(&mainLEVEL, h, int16_t(v - 12)) >= kFloorMask)
        return;
    StartStrike(c);
    SetCloudDelay(&c);
}

// One stage of a strike: the bolt's frames, its sparks and flash, and for a
// strike on the hero first his flicker.
void PlayStrike(SpriteVT& c) {
    if (c.timer > 0) {
        c.timer--;
        return;
    }
    if (effect::Timer3(c) > 0) {
        if (effect::Timer3(c) == kHeroStrikeFlickers) {
            const Rect& hero = HERO.base.rect;
            DoFlash(int16_t(CentreH(hero) + 2), int16_t(hero.top + 14));
            DoSparks(16, 15, 16, *QuickRGBA16(24, 31, 31, 32), CentreH(hero), int16_t(hero.top - 4), 1, -1, -1, 1);
        }
        // Timer3 runs from 4 to 0 and swaps frames 0 and 1 each time. The step that reaches 0 goes
        // on to raise Count to 1, so the last flicker takes the place of stage 0.
        c.base.step = int8_t(c.base.step == 0 ? 1 : 0);
        effect::Timer3(c)--;
    } else {
        // Stages 0 to 4 show frames 1, 2, 1, 2, 2; the next one restores the resting frame and
        // ends the strike.
        switch (effect::Count(c)) {
            case 0:
            case 2: c.base.step = 1; break;
            case 1:
            case 3:
            case 4: c.base.step = 2; break;
            default:
                c.base.step = 0;
                effect::Toggle(c) = 0;
                break;
        }
    }
    // The refit must come first, because the sparks and the flash are placed from the new frame's
    // bottom.
    FitHanging(c);
    if (effect::Timer3(c) != 0) return;
    const Rect& r = c.base.rect;
    if (effect::Count(c) == 1 && !hero::ShieldCharged(HERO))
        DoSparks(16, 15, 16, *QuickRGBA16(24, 31, 31, 32), int16_t(CentreH(r) + kBoltAhead), int16_t(r.bottom - 16), 1,
                 -1, -1, 1);
    if (effect::Count(c) == 4 && !hero::ShieldCharged(HERO)) DoFlash(int16_t(CentreH(r) + kBoltAhead), int16_t(r.bottom + 2));
    effect::Count(c)++;
}

// Returns true when a shield caught this cloud's bolt.
bool MoveCloud(SpriteVT& c) {
    DriftAndFade(c);
    if (!effect::Toggle(c)) OffsetSprite_VT(c, int16_t(c.speedH), 0);
    KeepInView(c);
    const Rect& r = c.base.rect;
    const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(CentreH(r) + c.facing * 32), int16_t(r.top + 24));
    if (cell >= 0 && cell < mainLEVEL.NumPieces() && mainLEVEL.GetPiece(8, cell) == kTurnStamp) TurnAbout(c);
    bool caught = false;
    if (r.top == viewRECT.top && IsNight() && !effect::Toggle(c) && !hero::ShieldCharged(HERO) && c.color.alpha == kOpaque) {
        // While he is in either stance StrikeGround is not called, even if he stands elsewhere, so
        // the wait for a ground strike stands still.
        if (HERO.base.action == kShieldStand || HERO.base.action == kShieldHold)
            caught = StrikeHero(c);
        else
            StrikeGround(c);
    }
    if (effect::Toggle(c)) PlayStrike(c);
    SetSpriteReal(&c, 0);
    return caught;
}
}  // namespace

void MoveClouds() {
    bool shieldCaught = false;
    for (cloudNum = int8_t(CLOUD.Size() - 1); cloudNum >= 0; cloudNum--) {
        SpriteVT& c = CLOUD[uint32_t(cloudNum)];
        if (c.base.on && MoveCloud(c)) shieldCaught = true;
    }
    if (!shieldCaught) return;
    // Added after the loop, so that each active cloud, the one that struck included, waits three
    // seconds longer exactly once.
    for (uint32_t i = 0; i < CLOUD.Size(); i++)
        if (CLOUD[i].base.on) effect::Timer2(CLOUD[i]) = int16_t(effect::Timer2(CLOUD[i]) + GameSecs(3));
}

// Each skill level takes a second off the range, from 4.5 to 5 seconds at 0 down to 1.5 to 2 at 3.
// Any other skill leaves Timer2 as it was.
void SetCloudDelay(SpriteVT* cloud) {
    switch (heroFILE.SkillLevel()) {
        case 0: effect::Timer2(*cloud) = int16_t(RandomRange(GameSecs(4.50), GameSecs(5))); break;
        case 1: effect::Timer2(*cloud) = int16_t(RandomRange(GameSecs(3.50), GameSecs(4))); break;
        case 2: effect::Timer2(*cloud) = int16_t(RandomRange(GameSecs(2.50), GameSecs(3))); break;
        case 3: effect::Timer2(*cloud) = int16_t(RandomRange(GameSecs(1.50), GameSecs(2))); break;
        default: break;
    }
}
