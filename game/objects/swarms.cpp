/*
 * Sends a small group of mosquitoes or birds into the view when the room allows them, the hero is
 * in the swarm zone and a random draw hits. SwarmStep picks kind, side, height and size in turn,
 * then creates the members one by one and starts the wait for the next group.
 */
#include "game/objects/swarms.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/pests/mosquitoes_and_birds.h"
#include "game/herofile/hero_file.h"

namespace {
constexpr int8_t kMosquitoes = 3, kMosquitoBirds = 6;
constexpr int16_t kViewWidth = 640;
constexpr int16_t kSideMargin = 192;  // the hero this near a side: the swarm enters from the other
// The wait after a swarm by skill, in seconds.
constexpr float kSwarmDelays[4] = {4, 3, 2.5f, 2};

bool Hit(uint32_t draw) { return draw == 0; }

// Returns 1 for the left side and -1 for the right. With the view's left at 0, a hero beyond 448
// gives 1, one before 192 gives -1, and between them the side is drawn.
int8_t EntrySide(int16_t viewLeft) {
    const int16_t hero = CentreH(HERO.base.rect);
    if (hero > viewLeft + kViewWidth - kSideMargin) return 1;
    if (hero < viewLeft + kSideMargin) return -1;
    return RandomOf(2) & 1 ? -1 : 1;
}

// The flock's size: each later hit overrides the earlier.
int8_t FlockSize(int8_t skill) {
    // The order matters: at skill 3, hits on the first and last draws give 5, not 1.
    int8_t count = skill == 0 ? 2 : 3;
    if (Hit(RandomOf(4))) count = 1;
    if (Hit(RandomOf(3))) count = 2;
    if (Hit(RandomOf(3)) && skill >= 2) count = 4;
    if (Hit(RandomOf(4)) && skill >= 3) count = 5;
    return count;
}
}  // namespace

void SwarmStep() {
    int16_t x = 0, y = 0;
    mainLEVEL.GetXY(&x, &y);
    LevelExtra& extra = levelEXTRA;
    if (!extra.mosquitoSwarms && !extra.birdFlocks && !extra.dayBirds) return;
    if (!RectsOverlap(HERO.realRect, extra.swarmZone)) return;
    // The wait runs down only while he is in the zone, since the test above returns first.
    if (extra.swarmDelay > 0) {
        extra.swarmDelay--;
        return;
    }
    const bool allowed = !extra.dayBirds || (gameTIME.hour >= 7 && gameTIME.hour <= 16);
    // A missed draw sets no wait, so the next step draws again.
    if (!Hit(RandomOf(extra.dayBirds ? 50 : 30)) || !allowed) return;
    const int8_t skill = heroFILE.SkillLevel();
    int8_t kind = extra.mosquitoSwarms ? kMosquitoes : kMosquitoBirds;
    if (extra.mosquitoSwarms && extra.birdFlocks) kind = RandomOf(2) & 1 ? kMosquitoBirds : kMosquitoes;
    const int8_t side = EntrySide(x);
    const auto y0 = int16_t(y + 24 + (extra.dayBirds ? RandomOf(200) % 200 : RandomOf(288) % 288));
    const int8_t count = FlockSize(skill);
    // Just outside the view on the entry side, d pixels out.
    auto at = [&](int16_t d) { return int16_t(side == 1 ? x - d : x + kViewWidth + d); };
    // The arrowhead: the leader at (16, 16), the wings behind it.
    struct Member {
        int8_t minCount;
        int16_t out, down;
    };
    // Listed from top to bottom, with the sizes that include each member: a count of 3 takes the
    // rows of 3, 1 and 2, the leader in the middle.
    static constexpr Member kFlock[] = {{5, 48, -16}, {3, 32, 0}, {1, 16, 16}, {2, 32, 32}, {4, 48, 48}};
    Rect last{};
    bool made = false;
    for (const Member& m : kFlock)
        if (count >= m.minCount && NewMosquitoBird(kind, at(m.out), int16_t(y0 + m.down), &last)) made = true;
    if (made) {
        if (kind == kMosquitoes)
            PlayLevelSound_RU3(&mosquitoSND, NextChanRU3(), &last, 255, 60);
        else if (!extra.dayBirds)
            PlayLevelSound_RU3(&birdSND[0], NextChanRU3(), &last, 255, 60);
    }
    // Set even if no member could be created; the clamp keeps the table index within 0 to 3.
    extra.swarmDelay = GameSecs(kSwarmDelays[skill < 0 ? 0 : skill > 3 ? 3 : skill]);
}
