/*
 * Sets up one sliding platform in a slot of the LIFT pool and leaves its movement to the lift
 * code. The rectangle is built in order: centred on the cell by the frame's width, passed to the
 * stamp check, shifted by dx, then narrowed if the timing tags ask for it.
 */
#include "game/objects/sliding_platform.h"

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lifts.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"

namespace {
constexpr int8_t kRetracted = 0, kExtended = 6;
constexpr int16_t kNarrowing = 16;
}  // namespace

void SlidePlatform(int32_t cell, Rect r, int8_t kind, uint8_t reversed, int16_t dx) {
    SpriteVT* found = TakeEffectSlot(LIFT, liftNum, action::slideplat, reversed ? kExtended : kRetracted);
    if (!found) return;
    SpriteVT& platform = *found;
    // Matches the starting frame: forwards from 0, backwards from 6.
    platform.animDir = reversed ? -1 : 1;
    Rect& main = platform.base.rect;
    main = r;
    if (const Frame* frame = platform.base.CurrentFrame()) {
        const int16_t width = frame->Width();
        // A cell from 100 to 132 with a 64-pixel frame gives 100 + 16 - 32 = 84, so the platform
        // spans 84 to 148.
        main.left = int16_t(r.left + (r.right - r.left) / 2 - width / 2);
        main.right = int16_t(main.left + width);
        main.bottom = int16_t(r.top + frame->Height());
    }
    CheckOffsetStamp(cell, -1, &main);
    main.left = int16_t(main.left + dx);
    main.right = int16_t(main.right + dx);
    platform.Activate();
    platform.speedH = platform.speedV = 0;
    lift::Cell(platform) = cell;
    platform.base.actionCount = 0;
    // The waits stay in single precision: in double, 2.3 and 4.6 seconds
    // would give 68 and 20 steps at the ends of the skill range.
    const float skill = float(heroFILE.SkillLevel() - 1);
    // Skill level 1 gives waits of 2 and 4 seconds, level 3 gives 1.4 and 2.8. Both are set before
    // the tag check, which may replace them.
    lift::Timer1(platform) = GameSecs(2.0f - 0.3f * skill);
    lift::Timer2(platform) = GameSecs(4.0f - 0.6f * skill);
    uint8_t narrow = 0;
    CheckTiming3Tags(cell, &platform.base.actionCount, &lift::Timer1(platform), &lift::Timer2(platform), &narrow);
    if (narrow) {
        // Each case takes 16 pixels in all, so a width of 64 becomes 48; without a shift, 8 come
        // off either side and the centre stays.
        if (dx < 0) main.left = int16_t(main.left + kNarrowing);
        if (dx == 0) {
            main.left = int16_t(main.left + kNarrowing / 2);
            main.right = int16_t(main.right - kNarrowing / 2);
        }
        if (dx > 0) main.right = int16_t(main.right - kNarrowing);
    }
    SetSpriteReal(&platform, 0);
    lift::Variant(platform) = kind;
}
