/*
 * Places spikes at a map cell and runs them out and in on timers. Placement stores the two hold
 * times in the sprite, and each animation call either counts down the current wait or moves the
 * spikes by up to two frames. The animation works on TRAP[trapNum], so trapNum must name a spikes
 * sprite when it is called.
 */
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/machinery.h"
#include "game/objects/piece_params.h"
#include "game/objects/stamps.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"

namespace {
constexpr int8_t kUp = 7, kFrameStep = 2;

// How long the spikes stay in, by skill.
int16_t WaitIn(int8_t skill) {
    switch (skill) {
        case 0:
            return int16_t(RandomRange(GameSecs(5), GameSecs(7)));
        case 1:
            return int16_t(RandomRange(GameSecs(4), GameSecs(6)));
        case 2:
            return int16_t(RandomRange(GameSecs(4), GameSecs(5)));
        // Skill 3 and any value not listed get the shortest waits.
        default:
            return int16_t(RandomRange(GameSecs(3), GameSecs(4)));
    }
}
}  // namespace

void PlaceSpikes(const Rect& cell, int32_t index) {
    SpriteVT* spikes = TakeEffectSlot(TRAP, trapNum, action::spikes);
    if (!spikes) return;
    StandOnFrame(*spikes, CentreH(cell), cell.bottom);
    // The offset is applied before the sprite settles, so the search for floor starts from the
    // shifted place.
    CheckOffsetStamp(index, -1, &spikes->base.rect);
    spikes->Activate();
    // These are defaults: the tag check receives their addresses and may change them, so they are
    // stored only afterwards.
    int16_t firstWait = int16_t(RandomRange(GameSecs(1), GameSecs(3)));
    int16_t out = GameSecs(0.5f);
    int16_t in = WaitIn(heroFILE.SkillLevel());
    CheckTiming3Tags(index, &firstWait, &out, &in, nullptr);
    spikes->base.actionCount = firstWait;  // frameDelay
    trap::Timer2(*spikes) = out;
    trap::Timer4(*spikes) = in;
    trap::Cell(*spikes) = index;
    spikes->animDir = 1;                   // stepDir: next they come out
    // The result is ignored: if no floor is found within the level, the spikes stay where they
    // were placed.
    AdjustSpriteToFloor(spikes, 0, 0);
}

void AnimateSpikes() {
    SpriteVT& spikes = TRAP[uint32_t(trapNum)];
    // A wait of 30 lets 30 calls pass, and the next one moves the spikes.
    int16_t& wait = spikes.base.actionCount;  // timer
    if (wait > 0) {
        wait--;
        return;
    }
    int8_t& step = spikes.base.step;
    if (spikes.animDir == 1) {
        if (step <= kUp - 1) {
            // Clamping makes the frames run 2, 4, 6, 7 from 0, so the test for equality below is
            // met.
            step = int8_t(step + kFrameStep > kUp ? kUp : step + kFrameStep);
            RefitStanding(spikes);
        }
        if (step == kUp) {
            wait = trap::Timer2(spikes);  // held up
            spikes.animDir = -1;
        }
    } else if (spikes.animDir == -1) {
        if (step > 0) {
            // The way in runs 5, 3, 1, 0 from 7, clamped for the same reason.
            step = int8_t(step - kFrameStep < 0 ? 0 : step - kFrameStep);
            RefitStanding(spikes);
        }
        if (step == 0) {
            wait = trap::Timer4(spikes);  // held down
            spikes.animDir = 1;
        }
    }
}
